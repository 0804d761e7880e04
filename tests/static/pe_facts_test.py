"""Facts of a Windows build that need no Windows to check: read from the
built files on the host, so they hold on machines that cannot run the build.

    pe_facts_test.py --machine i386|amd64 --program parvane.exe
                     --skin-library SkinH_EL.dll
                     [--compiler CXX --source DIR]   (i386 builds: the
                      WINAPI check on entries bound by name must bite)
"""
import argparse
import os
import struct
import subprocess
import sys
import tempfile
import unittest

MACHINES = {"i386": 0x14C, "amd64": 0x8664}
# MinGW's own runtime libraries: a static program carries none of them.
MINGW_RUNTIME_PREFIXES = ("libgcc", "libstdc++", "libwinpthread", "libssp", "libgomp", "libatomic", "libquadmath")

OPTIONS = None


class PeImage:
    """The few parts of a PE image the checks read: machine, DLL flag,
    export names and imported library names."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        d = self.data
        if d[:2] != b"MZ":
            raise ValueError("%s: no DOS header" % path)
        nt = struct.unpack_from("<I", d, 0x3C)[0]
        if d[nt:nt + 4] != b"PE\0\0":
            raise ValueError("%s: no PE signature" % path)
        self.machine, sections, _, _, _, optional_size, self.characteristics = struct.unpack_from("<HHIIIHH", d, nt + 4)
        optional = nt + 24
        magic = struct.unpack_from("<H", d, optional)[0]
        directories = optional + {0x10B: 96, 0x20B: 112}[magic]
        self.sections = []
        at = optional + optional_size
        for i in range(sections):
            vsize, vaddr, rsize, rptr = struct.unpack_from("<IIII", d, at + 40 * i + 8)
            self.sections.append((vaddr, max(vsize, rsize), rptr))
        export_rva = struct.unpack_from("<I", d, directories)[0]
        import_rva = struct.unpack_from("<I", d, directories + 8)[0]
        self.export_name, self.export_names = None, []
        if export_rva:
            e = self.offset(export_rva)
            name_rva, _, _, names, _, names_rva = struct.unpack_from("<IIIIII", d, e + 12)
            self.export_name = self.text(name_rva)
            self.export_names = [self.text(struct.unpack_from("<I", d, self.offset(names_rva) + 4 * i)[0])
                                 for i in range(names)]
        self.imports = []
        if import_rva:
            at = self.offset(import_rva)
            while True:
                name_rva = struct.unpack_from("<I", d, at + 12)[0]
                if not name_rva:
                    break
                self.imports.append(self.text(name_rva).lower())
                at += 20

    def offset(self, rva):
        for vaddr, size, rptr in self.sections:
            if vaddr <= rva < vaddr + size:
                return rva - vaddr + rptr
        raise ValueError("address %#x outside every section" % rva)

    def text(self, rva):
        at = self.offset(rva)
        return self.data[at:self.data.index(b"\0", at)].decode("ascii")


class ProgramImage(unittest.TestCase):
    def setUp(self):
        self.pe = PeImage(OPTIONS.program)

    def test_machine_is_the_builds_architecture(self):
        self.assertEqual(self.pe.machine, MACHINES[OPTIONS.machine])

    def test_imports_no_mingw_runtime_library(self):
        self.assertIn("kernel32.dll", self.pe.imports)
        for name in self.pe.imports:
            self.assertFalse(name.startswith(MINGW_RUNTIME_PREFIXES), name)


class SkinLibraryImage(unittest.TestCase):
    def setUp(self):
        self.pe = PeImage(OPTIONS.skin_library)

    def test_is_a_dll_of_the_builds_architecture(self):
        self.assertEqual(self.pe.machine, MACHINES[OPTIONS.machine])
        self.assertTrue(self.pe.characteristics & 0x2000, "not a DLL")

    def test_exports_the_two_entries_undecorated(self):
        self.assertEqual(self.pe.export_name, "SkinH_EL.dll")
        self.assertEqual(self.pe.export_names, ["SkinH_AttachEx", "SkinH_Detach"])

    def test_imports_no_mingw_runtime_library(self):
        for name in self.pe.imports:
            self.assertFalse(name.startswith(MINGW_RUNTIME_PREFIXES), name)


# An entry bound by name with a cdecl prototype unbalances the stack only in
# the 32-bit program; the build refuses it. Both sides are compiled here, so
# the check is seen to pass the right prototype and to stop the wrong one.
BINDING_SOURCE = """
#include "text/bound_entry_win32.h"
extern "C" int %s BoundByNameEntry(int);
int Call() {
  static const auto entry = PARVANE_BIND("kernel32.dll", BoundByNameEntry);
  return entry(1);
}
"""


class CallingConventionAtBoundEntries(unittest.TestCase):
    def compile(self, convention):
        with tempfile.TemporaryDirectory() as work:
            source = os.path.join(work, "binding.cpp")
            with open(source, "w") as f:
                f.write(BINDING_SOURCE % convention)
            return subprocess.run([OPTIONS.compiler, "-std=c++20", "-fsyntax-only", "-DNOMINMAX",
                                   "-I", os.path.join(OPTIONS.source, "src"), source],
                                  capture_output=True, text=True)

    def setUp(self):
        if not OPTIONS.compiler:
            self.skipTest("only where the calling conventions differ (32-bit builds)")

    def test_winapi_prototype_compiles(self):
        result = self.compile("WINAPI")
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_cdecl_prototype_is_refused(self):
        result = self.compile("__cdecl")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("must be declared WINAPI", result.stderr)


def main():
    global OPTIONS
    parser = argparse.ArgumentParser()
    parser.add_argument("--machine", choices=sorted(MACHINES), required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--skin-library", required=True)
    parser.add_argument("--compiler")
    parser.add_argument("--source")
    OPTIONS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
