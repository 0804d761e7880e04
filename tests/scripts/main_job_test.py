"""`make run` as a user without a display runs it: a fresh Wine prefix, no
DISPLAY, then once more right after with the prefix warm. Each run must end
by itself with exit code 0 and a screenshot of the window showing the
stand-in's rows."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

TOP = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RUN_BOUND_S = 240  # a fresh prefix takes about half a minute; the program's own time-out is 60 s
STAND_IN_ROWS = 8


def runnable_arch():
    result = subprocess.run(["bash", "-c", '. scripts/wine-arches.sh && parvane_pick_arch'], cwd=TOP,
                            capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else None


def read_ppm(path):
    """The picture as (width, height, RGB bytes), through ImageMagick."""
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    width, height = int(fields.group(1)), int(fields.group(2))
    return width, height, data[fields.end():]


def red_rows(path):
    """How many pixel rows of the window's upper part (the list) hold red text."""
    width, height, pixels = read_ppm(path)
    rows = 0
    for y in range(height * 3 // 4):
        line = pixels[y * width * 3:(y + 1) * width * 3]
        if any(line[i] > 200 and line[i + 1] < 70 and line[i + 2] < 70 for i in range(0, len(line), 3)):
            rows += 1
    return width, height, rows


class MainJobWithoutDisplay(unittest.TestCase):
    def setUp(self):
        self.arch = runnable_arch()
        if not self.arch:
            self.skipTest("no Windows architecture runs under Wine here")
        self.work = tempfile.mkdtemp(prefix="parvane-run-test-")
        self.env = dict(os.environ, PARVANE_WINEPREFIX=os.path.join(self.work, "prefix"),
                        PARVANE_RUN_DOCS_DIR=os.path.join(self.work, "docs"))
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "PARVANE_RUN_DPI", "PARVANE_SERVICE_DELAY", "PARVANE_BUILD_DIR",
                     "WINEPREFIX", "WINESERVER", "WINELOADER"):
            self.env.pop(name, None)
        os.makedirs(self.env["PARVANE_RUN_DOCS_DIR"])
        self.addCleanup(self.stop_server_and_remove)

    def stop_server_and_remove(self):
        subprocess.run(["bash", "-c", '. scripts/wine-env.sh && parvane_wine_env "$0" && "$WINESERVER" -k', self.arch],
                       cwd=TOP, env=self.env, capture_output=True)
        shutil.rmtree(self.work, ignore_errors=True)

    def run_once(self, which):
        shot = os.path.join(self.env["PARVANE_RUN_DOCS_DIR"], "main-window.png")
        overview = os.path.join(self.env["PARVANE_RUN_DOCS_DIR"], "prize-overview.png")
        for old in (shot, overview):
            if os.path.exists(old):
                os.remove(old)
        result = subprocess.run(["make", "-s", "run"], cwd=TOP, env=self.env, stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=RUN_BOUND_S)
        output = result.stdout + result.stderr
        self.assertEqual(result.returncode, 0, "%s run failed:\n%s" % (which, output[-3000:]))
        shown = re.search(r"run: the window shows (\d+) rows", output)
        self.assertIsNotNone(shown, "%s run: %s" % (which, output[-3000:]))
        self.assertGreaterEqual(int(shown.group(1)), STAND_IN_ROWS, output[-3000:])
        self.assertTrue(os.path.isfile(shot), "%s run left no screenshot" % which)
        width, height, rows = red_rows(shot)
        self.assertEqual((width, height), (628, 507), "%s run: the screenshot is not the window" % which)
        # Each of the eight rows is about 13 pixel rows of red glyphs.
        self.assertGreaterEqual(rows, STAND_IN_ROWS * 6, "%s run: the list in the screenshot holds no rows" % which)
        # The overview, with a row for every prize.
        self.assertIn("run: the prize overview ranks the %d prizes" % STAND_IN_ROWS, output, output[-3000:])
        self.assertTrue(os.path.isfile(overview), "%s run left no overview screenshot" % which)
        overview_width, overview_height, overview_rows = red_rows(overview)
        # Its client area of 640 x 400 in a sizing frame.
        self.assertEqual((overview_width, overview_height), (648, 427), "%s run: the overview screenshot" % which)
        self.assertGreaterEqual(overview_rows, STAND_IN_ROWS * 6, "%s run: the overview holds no rows" % which)

    def test_make_run_without_display_cold_then_warm(self):
        self.run_once("first (fresh prefix)")
        self.run_once("second (warm prefix)")


if __name__ == "__main__":
    unittest.main()
