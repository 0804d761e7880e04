"""Which Windows architectures the test run and `make run` choose
(scripts/wine-arches.sh), against fake Wine loaders and binfmt_misc entries."""
import os
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "wine-arches.sh")

QEMU_I386 = """enabled
interpreter /usr/libexec/qemu-binfmt/i386-binfmt-P
flags: POCF
offset 0
magic 7f454c4601010100000000000000000002000300
mask fffffffffffefefcfffffffffffffffffeffffff
"""
QEMU_ARM = QEMU_I386.replace("i386", "arm").replace("02000300", "02002800")


class WineArches(unittest.TestCase):
    def machine(self, wine32="runs", wine64="runs", binfmt=None):
        """A fake machine: each loader runs, fails ("fails") or is missing (None)."""
        root = tempfile.mkdtemp()
        self.addCleanup(subprocess.run, ["rm", "-rf", root])
        lib = os.path.join(root, "wine")
        formats = os.path.join(root, "binfmt_misc")
        os.makedirs(lib)
        os.makedirs(formats)
        for name, state in (("wine", wine32), ("wine64", wine64)):
            if state:
                path = os.path.join(lib, name)
                with open(path, "w") as f:
                    f.write("#!/bin/sh\nexit %d\n" % (0 if state == "runs" else 126))
                os.chmod(path, 0o755)
        for name, text in (binfmt or {}).items():
            with open(os.path.join(formats, name), "w") as f:
                f.write(text)
        with open(os.path.join(formats, "status"), "w") as f:
            f.write("enabled\n")
        return {"PARVANE_WINE_LIB": lib, "PARVANE_BINFMT_DIR": formats}

    def call(self, env, command, override=None, emulation=None):
        full = dict(os.environ, **env)
        full.pop("PARVANE_WINDOWS_ARCHES", None)
        full.pop("PARVANE_EMULATION", None)
        if override is not None:
            full["PARVANE_WINDOWS_ARCHES"] = override
        if emulation is not None:
            full["PARVANE_EMULATION"] = emulation
        result = subprocess.run(["bash", "-c", '. "$0"; ' + command, SCRIPT], env=full,
                                capture_output=True, text=True)
        return result.returncode, result.stdout.strip(), result.stderr.strip()

    def test_choice_by_machine(self):
        cases = [
            # (wine32, wine64, binfmt entries, arches, picked, reason for no win32)
            ("runs", "runs", {}, "win32 win64", "win32", ""),
            ("fails", "runs", {}, "win64", "win64", "cannot execute 32-bit x86 code"),
            (None, "runs", {}, "win64", "win64", "is not installed"),
            ("runs", "runs", {"qemu-i386": QEMU_I386}, "win64", "win64", "emulator registered in"),
            ("runs", "runs", {"qemu-i386": QEMU_I386.replace("enabled", "disabled", 1)}, "win32 win64", "win32", ""),
            ("runs", "runs", {"qemu-arm": QEMU_ARM}, "win32 win64", "win32", ""),
            ("runs", "fails", {}, "win32", "win32", ""),
        ]
        for wine32, wine64, binfmt, arches, picked, reason in cases:
            with self.subTest(wine32=wine32, wine64=wine64, binfmt=sorted(binfmt)):
                env = self.machine(wine32, wine64, binfmt)
                self.assertEqual(self.call(env, "parvane_wine_arches")[1], arches)
                self.assertEqual(self.call(env, "parvane_pick_arch")[:2], (0, picked))
                found = self.call(env, "parvane_win32_reason")[1]
                if reason:
                    self.assertIn(reason, found)
                else:
                    self.assertEqual(found, "")

    def test_neither_wine_runs(self):
        env = self.machine("fails", None)
        status, out, err = self.call(env, "parvane_pick_arch")
        self.assertEqual((status, out), (1, ""))
        self.assertIn("cannot execute 32-bit x86 code", err)
        self.assertIn("is not installed", err)

    def test_override(self):
        env = self.machine("runs", "runs")
        self.assertEqual(self.call(env, "parvane_wine_arches", "win64")[1], "win64")
        self.assertEqual(self.call(env, "parvane_pick_arch", "win64")[1], "win64")
        self.assertEqual(self.call(env, "parvane_wine_arches", "win32 win64")[1], "win32 win64")
        status, _, err = self.call(env, "parvane_wine_arches", "win16")
        self.assertEqual(status, 1)
        self.assertIn("win16", err)


    def test_road_per_architecture(self):
        cases = [
            # (wine32, wine64, PARVANE_WINDOWS_ARCHES, PARVANE_EMULATION, win32 road, win64 road, tidy's build)
            ("runs", "runs", None, None, "native", "native", "win32"),
            ("fails", "runs", None, None, "emulated", "native", "win32"),
            ("fails", "runs", None, "auto", "emulated", "native", "win32"),
            (None, "runs", None, None, "emulated", "native", "win32"),
            ("runs", "runs", None, "force", "emulated", "native", "win32"),
            ("fails", "runs", None, "off", "skipped: this machine cannot execute 32-bit x86 code, "
             "and PARVANE_EMULATION=off leaves out the emulated machine", "native", "win64"),
            ("fails", "runs", "win64", None, "skipped: PARVANE_WINDOWS_ARCHES leaves it out", "native", "win64"),
            ("runs", "runs", "win64", None, "skipped: PARVANE_WINDOWS_ARCHES leaves it out", "native", "win64"),
            ("fails", "runs", "win32", None, "emulated", "skipped: PARVANE_WINDOWS_ARCHES leaves it out", "win32"),
            ("runs", "fails", None, None, "native", "skipped: 64-bit Wine does not start here", "win32"),
            ("runs", None, "win32 win64", "force", "emulated", "skipped: 64-bit Wine (%s) is not installed", "win32"),
            ("fails", None, None, "off", "skipped: this machine cannot execute 32-bit x86 code, "
             "and PARVANE_EMULATION=off leaves out the emulated machine",
             "skipped: 64-bit Wine (%s) is not installed", "win32"),
        ]
        for wine32, wine64, arches, emulation, road32, road64, tidy in cases:
            with self.subTest(wine32=wine32, wine64=wine64, arches=arches, emulation=emulation):
                env = self.machine(wine32, wine64)
                roads = [self.call(env, "parvane_arch_road " + arch, arches, emulation) for arch in ("win32", "win64")]
                road64 = road64.replace("%s", os.path.join(env["PARVANE_WINE_LIB"], "wine64"))
                self.assertEqual(roads, [(0, road32, ""), (0, road64, "")])
                self.assertEqual(self.call(env, "parvane_tidy_arch", arches, emulation), (0, tidy, ""))

    def test_road_refuses_unknown_settings(self):
        env = self.machine("runs", "runs")
        for arches, emulation, word in (("win16", None, "win16"), (None, "sometimes", "sometimes")):
            with self.subTest(arches=arches, emulation=emulation):
                status, out, err = self.call(env, "parvane_arch_road win32", arches, emulation)
                self.assertEqual((status, out), (1, ""))
                self.assertIn(word, err)


if __name__ == "__main__":
    unittest.main(verbosity=2)
