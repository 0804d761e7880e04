#!/usr/bin/env python3
"""Runs one end-to-end suite against the real program under Wine.

  run_e2e.py program|faults|codepages|scales|keyboard [-k NAME ...] [--exe parvane.exe --probe probe.exe
             --source SRC --wine-run scripts/wine-run.sh --work DIR
             --skin-library SkinH_EL.dll --foreign-library SkinH_EL.dll]

Without the paths it takes the windows preset's build (build/windows, built
with its parvane and parvane_e2e_probe targets); the two libraries (the skin
library the program carries, and the foreign one of the skin tests'
fixtures) default to their places in the program's build. -k keeps only the
tests whose name holds NAME.

Starts a private Xvfb display (its own, so no other window lies over the
program and a person's clicks land where the test means them), uses a Wine
prefix of its own under DIR (so the probe finds only this program's window),
runs the suite with unittest and stops the display by its PID. The suites use
the fixed port 18631, the one the windows preset builds into the program.
"""
import argparse
import os
import subprocess
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import e2e_harness  # noqa: E402

SUITES = {"program": "program_test", "faults": "fault_test", "codepages": "codepage_test",
          "scales": "display_scale_test", "keyboard": "keyboard_test"}


def start_xvfb():
    for n in range(150, 190):
        if os.path.exists("/tmp/.X%d-lock" % n) or os.path.exists("/tmp/.X11-unix/X%d" % n):
            continue
        xvfb = subprocess.Popen(["Xvfb", ":%d" % n, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        end = time.monotonic() + 10
        while time.monotonic() < end and xvfb.poll() is None:
            if os.path.exists("/tmp/.X11-unix/X%d" % n):
                return xvfb, ":%d" % n
            time.sleep(0.05)
        if xvfb.poll() is None:
            xvfb.terminate()
            xvfb.wait()
    raise RuntimeError("could not start Xvfb")


class ShowingWineOutput(unittest.TextTestResult):
    """Shows what Wine printed for the programs of a test that failed."""

    def startTest(self, test):
        e2e_harness.begin_test(test.id())
        super().startTest(test)

    def addFailure(self, test, err):
        super().addFailure(test, err)
        self.show(test)

    def addError(self, test, err):
        super().addError(test, err)
        self.show(test)

    def addSubTest(self, test, subtest, err):
        super().addSubTest(test, subtest, err)
        if err is not None:
            self.show(subtest)

    def show(self, test):
        for path in e2e_harness.program_logs():
            with open(path, encoding="utf-8", errors="replace") as f:
                lines = f.readlines()
            self.stream.writeln("---- Wine output of a program of %s (%s, last 150 of %d lines)"
                                % (test.id(), path, len(lines)))
            self.stream.write("".join(lines[-150:]))
        self.stream.writeln("---- (time now %.3f)" % time.monotonic())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("suite", choices=sorted(SUITES))
    source = os.path.normpath(os.path.join(HERE, "..", ".."))
    build = os.path.join(source, "build", "windows")
    parser.add_argument("--exe", default=os.path.join(build, "parvane.exe"))
    parser.add_argument("--probe", default=os.path.join(build, "e2e", "probe.exe"))
    parser.add_argument("--source", default=source)
    parser.add_argument("--wine-run", default=os.path.join(source, "scripts", "wine-run.sh"))
    parser.add_argument("--work", default=os.path.join(build, "e2e"))
    parser.add_argument("--skin-library")
    parser.add_argument("--foreign-library")
    parser.add_argument("-k", action="append", default=[], help="only tests whose name holds this")
    options = parser.parse_args()

    options.work = os.path.abspath(options.work)
    built = os.path.dirname(os.path.abspath(options.exe))
    options.skin_library = options.skin_library or os.path.join(built, "skinlib", "SkinH_EL.dll")
    options.foreign_library = options.foreign_library or os.path.join(built, "fixtures", "foreign", "SkinH_EL.dll")
    os.makedirs(options.work, exist_ok=True)
    xvfb, display = start_xvfb()
    # PARVANE_E2E_WINEPREFIX names a ready prefix elsewhere (the emulated machine keeps one on its own disk).
    prefix = os.environ.get("PARVANE_E2E_WINEPREFIX") or os.path.join(options.work, "wineprefix")
    env = dict(os.environ, DISPLAY=display, PARVANE_WINEPREFIX=prefix)
    try:
        e2e_harness.configure(os.path.abspath(options.exe), os.path.abspath(options.probe),
                              os.path.abspath(options.source), os.path.abspath(options.wine_run),
                              os.path.abspath(options.work), env, os.path.abspath(options.skin_library),
                              os.path.abspath(options.foreign_library))
        # The first Wine start of a fresh prefix takes a while; do it outside any test's bound.
        subprocess.run([options.wine_run, options.probe, "state"], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=e2e_harness.scaled(300))
        # Every run starts at 100 %, whatever an interrupted run left behind.
        e2e_harness.set_dpi(96)
        loader = unittest.TestLoader()
        if options.k:
            loader.testNamePatterns = ["*%s*" % k for k in options.k]
        tests = loader.loadTestsFromName(SUITES[options.suite])
        result = unittest.TextTestRunner(verbosity=2, resultclass=ShowingWineOutput).run(tests)
        # A failing subtest fails its test once.
        failed = {getattr(test, "test_case", test).id() for test, _ in result.failures + result.errors}
        print("%d passed, %d failed" % (result.testsRun - len(failed), len(failed)))
        return 0 if result.wasSuccessful() and result.testsRun > 0 else 1
    finally:
        # The prefix's Wine server (wine-run.sh keeps it warm) drew on this
        # run's display: it ends with it, so the next run starts on its own.
        subprocess.run(["bash", "-c", '. "$1/scripts/wine-env.sh" && parvane_wine_env && "$WINESERVER" -k',
                        "end-wineserver", os.path.abspath(options.source)], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=e2e_harness.scaled(60))
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
