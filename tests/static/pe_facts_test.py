"""Facts of a Windows build that need no Windows to check: read from the
built files on the host, so they hold on machines that cannot run the build.

    pe_facts_test.py --machine i386|amd64 --program parvane.exe
                     --skin-library SkinH_EL.dll --version MAJOR.MINOR.PATCH
                     --build-folder DIR...   (folders no image may name)
                     [--compiler CXX --source DIR]   (i386 builds: the
                      WINAPI check on entries bound by name must bite)
"""
import argparse
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from pe_image import RT_MANIFEST, PeImage

MACHINES = {"i386": 0x14C, "amd64": 0x8664}
# Libraries every Windows from 7 on has in its system folder. A static
# program imports nothing else: no MinGW runtime DLL (libgcc, libstdc++,
# libwinpthread) and nothing a user would have to fetch.
SYSTEM_LIBRARIES = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "msvcrt.dll", "advapi32.dll",
                    "ole32.dll", "oleaut32.dll", "shell32.dll", "shlwapi.dll", "wininet.dll", "gdiplus.dll",
                    "ws2_32.dll"}
ASSEMBLY = "{urn:schemas-microsoft-com:asm.v1}"

OPTIONS = None


class ReproducibleImage:
    """What every image of a build must hold for two builds of the same
    sources to give the same bytes."""

    def test_has_no_link_time(self):
        self.assertEqual(self.pe.timestamp, 0)

    def test_names_no_build_folder(self):
        for folder in OPTIONS.build_folder:
            for encoding in ("utf-8", "utf-16-le"):
                self.assertFalse(folder.encode(encoding) in self.pe.data, "%s (%s)" % (folder, encoding))

    def test_imports_only_system_libraries(self):
        self.assertTrue(self.pe.imports)
        self.assertLessEqual(set(self.pe.imports), SYSTEM_LIBRARIES)


class ProgramImage(ReproducibleImage, unittest.TestCase):
    def setUp(self):
        self.pe = PeImage(OPTIONS.program)

    def test_machine_is_the_builds_architecture(self):
        self.assertEqual(self.pe.machine, MACHINES[OPTIONS.machine])

    def test_version_resource_is_the_version(self):
        numbers = tuple(int(n) for n in OPTIONS.version.split(".")) + (0,)
        file_version, product_version, strings = self.pe.version_info()
        self.assertEqual(file_version, numbers)
        self.assertEqual(product_version, numbers)
        self.assertEqual(strings.get("FileVersion"), OPTIONS.version)
        self.assertEqual(strings.get("ProductVersion"), OPTIONS.version)

    def test_manifest_names_the_version(self):
        manifest = self.pe.resource(RT_MANIFEST, 1)
        self.assertIsNotNone(manifest, "no manifest")
        identity = ElementTree.fromstring(manifest).find(ASSEMBLY + "assemblyIdentity")
        self.assertEqual(identity.get("name"), "Parvane")
        self.assertEqual(identity.get("version"), OPTIONS.version + ".0")


class SkinLibraryImage(ReproducibleImage, unittest.TestCase):
    def setUp(self):
        self.pe = PeImage(OPTIONS.skin_library)

    def test_is_a_dll_of_the_builds_architecture(self):
        self.assertEqual(self.pe.machine, MACHINES[OPTIONS.machine])
        self.assertTrue(self.pe.characteristics & 0x2000, "not a DLL")

    def test_exports_the_two_entries_undecorated(self):
        self.assertEqual(self.pe.export_name, "SkinH_EL.dll")
        self.assertEqual(self.pe.export_names, ["SkinH_AttachEx", "SkinH_Detach"])


# An entry bound by name with a cdecl prototype unbalances the stack only in
# the 32-bit program; the build refuses it. Both sides are compiled here, so
# the check is seen to pass the right prototype and to stop the wrong one.
BINDING_SOURCE = """
#include "holders/bound_entry_win32.h"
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
    parser.add_argument("--version", required=True)
    parser.add_argument("--build-folder", action="append", default=[])
    parser.add_argument("--compiler")
    parser.add_argument("--source")
    OPTIONS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
