"""`make run` as a user without a display runs it: a fresh Wine prefix, no
DISPLAY, then once more right after with the prefix warm. Each run must end
by itself with exit code 0 and its screenshots: the window showing the
stand-in's rows, the window with the list's popup menu, and the history and
the overview each beside the window, the overview after the stand-in's
paces replies."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

TOP = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RUN_BOUND_S = 240  # a fresh prefix takes about half a minute; the program's own time-out is 60 s
STAND_IN_ROWS = 8
# At 100 %: the main window's size, the gap beside it and the outer sizes of
# the history and the overview (client areas of 440 x 420 and 640 x 400 in
# a sizing frame), and a list row's height.
MAIN_WINDOW = (628, 507)
GAP = 8
HISTORY_WINDOW = (448, 447)
OVERVIEW_WINDOW = (648, 427)
ROW_HEIGHT = 15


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


def pixel_lines(picture, left, right, bottom):
    """The pixel rows of a part of the picture, down to bottom, each as
    (r, g, b) tuples from left to right."""
    width, _, pixels = picture
    for y in range(bottom):
        line = pixels[(y * width + left) * 3:(y * width + right) * 3]
        yield list(zip(line[0::3], line[1::3], line[2::3]))


def red_rows(path, left=0, right=None, height=None):
    """The picture's size, and how many pixel rows of the upper part of a
    window in it (the list), from left to right, hold red text; the window
    is as high as the picture unless told."""
    picture = read_ppm(path)
    width = right or picture[0]
    bottom = (height or picture[1]) * 3 // 4
    rows = sum(1 for line in pixel_lines(picture, left, width, bottom)
               if any(r > 200 and g < 70 and b < 70 for r, g, b in line))
    return picture[0], picture[1], rows


def marked_rows(path, left, right, height):
    """How many pixel rows of a window's list, from left to right, lie on
    light yellow: the rows the newest query changed."""
    picture = read_ppm(path)
    return sum(1 for line in pixel_lines(picture, left, right, height)
               if sum(1 for r, g, b in line if r > 245 and 230 < g < 250 and 135 < b < 165) >= 50)


def new_grey_text_rows(path, before):
    """How many pixel rows of the window's upper part hold grey or black
    glyph pixels that the picture before does not: a popup menu's entries
    over the list, whose own text is red and white."""
    after, earlier = read_ppm(path), read_ppm(before)
    width, bottom = earlier[0], earlier[1] * 3 // 4
    rows = 0
    for now, then in zip(pixel_lines(after, 0, width, bottom), pixel_lines(earlier, 0, width, bottom)):
        grey = [max(p) < 128 and max(p) - min(p) < 16 for p in now]
        was = [max(p) < 128 and max(p) - min(p) < 16 for p in then]
        if sum(1 for g, w in zip(grey, was) if g and not w) >= 3:
            rows += 1
    return rows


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
        docs = self.env["PARVANE_RUN_DOCS_DIR"]
        shot, menu, history, overview = (os.path.join(docs, name + ".png") for name in (
            "main-window", "main-window-menu", "prize-history", "prize-overview"))
        for old in (shot, menu, history, overview):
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
        self.assertEqual((width, height), MAIN_WINDOW, "%s run: the screenshot is not the window" % which)
        # Each of the eight rows is about 13 pixel rows of red glyphs.
        self.assertGreaterEqual(rows, STAND_IN_ROWS * 6, "%s run: the list in the screenshot holds no rows" % which)

        # The window with the popup menu over its list: its three entries,
        # each about 10 pixel rows of grey glyphs, where the window had none.
        self.assertIn("run: the list's popup menu shows over the window", output, output[-3000:])
        self.assertTrue(os.path.isfile(menu), "%s run left no popup menu screenshot" % which)
        width, height, rows = red_rows(menu, right=MAIN_WINDOW[0], height=MAIN_WINDOW[1])
        self.assertGreaterEqual((width, height), MAIN_WINDOW, "%s run: the popup menu screenshot" % which)
        self.assertGreaterEqual(rows, STAND_IN_ROWS * 6, "%s run: the list under the popup menu" % which)
        self.assertGreaterEqual(new_grey_text_rows(menu, shot), 3 * 6, "%s run: no popup menu shows" % which)

        # The history beside the window: the window's rows, and the
        # history's four queries in its list.
        self.assertIn("run: a prize's history shows its 4 queries beside the window", output, output[-3000:])
        self.assertTrue(os.path.isfile(history), "%s run left no history screenshot" % which)
        left = MAIN_WINDOW[0] + GAP
        width, height, rows = red_rows(history, right=MAIN_WINDOW[0])
        self.assertEqual((width, height), (left + HISTORY_WINDOW[0], MAIN_WINDOW[1]),
                         "%s run: the history does not stand beside the window" % which)
        self.assertGreaterEqual(rows, STAND_IN_ROWS * 6, "%s run: the window beside the history" % which)
        _, _, rows = red_rows(history, left=left, height=HISTORY_WINDOW[1])
        self.assertGreaterEqual(rows, 4 * 6, "%s run: the history holds no queries" % which)

        # The overview beside the window, with a row for every prize; after
        # the paces replies the newest query changed only some of them.
        self.assertIn("run: the prize overview ranks the %d prizes beside the window" % STAND_IN_ROWS, output,
                      output[-3000:])
        self.assertTrue(os.path.isfile(overview), "%s run left no overview screenshot" % which)
        width, height, rows = red_rows(overview, left=left, height=OVERVIEW_WINDOW[1])
        self.assertEqual((width, height), (left + OVERVIEW_WINDOW[0], MAIN_WINDOW[1]),
                         "%s run: the overview does not stand beside the window" % which)
        self.assertGreaterEqual(rows, STAND_IN_ROWS * 6, "%s run: the overview holds no rows" % which)
        marked = marked_rows(overview, left, width, OVERVIEW_WINDOW[1])
        self.assertGreater(marked, 0, "%s run: the overview marks no change" % which)
        self.assertLessEqual(marked, STAND_IN_ROWS * ROW_HEIGHT // 2,
                             "%s run: the overview's prizes all changed alike" % which)

    def test_make_run_without_display_cold_then_warm(self):
        self.run_once("first (fresh prefix)")
        self.run_once("second (warm prefix)")


if __name__ == "__main__":
    unittest.main()
