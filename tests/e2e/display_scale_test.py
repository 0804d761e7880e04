"""The real program at the display scales of today's laptops: 100, 125, 150
and 200 % (LogPixels 96, 120, 144 and 192 in the test prefix, read by each
program at its start). At each, the window, its controls, the list's columns
and rows, the caption, the popup menu's offset and the loading window follow
the scale within a pixel or two of rounding, the rows are the same, and the
close button works where the system's metrics at that scale put it.
The prefix goes back to 96 DPI after each test."""
import unittest

import e2e_harness
from e2e_harness import (FIRST_BATCH, Program, StandIn, batch, choose_refresh_from_menu, click, poll, set_dpi,
                         state, wait_for_rows, wait_shown)

DPIS = (96, 120, 144, 192)

# Control ids (src/app/main_window_win32.h) and their places at 96 DPI:
# left, top, right, bottom in client coordinates. The report log and the
# query button lie outside the client area, the others show.
CONTROLS_AT_96 = {
    101: (8, 8, 624, 392),      # the prize list
    102: (8, 392, 136, 416),    # the left site label
    103: (136, 392, 520, 416),  # the site address box
    104: (520, 392, 624, 416),  # the right site label
    105: (8, 416, 624, 472),    # the banner
    106: (776, 224, 1192, 352),  # the report log
    107: (736, 192, 800, 240),  # the query button
    108: (256, 444, 616, 464),  # the query status over the banner
}
COLUMNS_AT_96 = (400, 98, 98)
WINDOW_AT_96 = (628, 507)
POPUP_OFFSET_AT_96 = 3
LOADING_CLIENT_AT_96 = (260, 150)


def at(pixels, dpi):
    return pixels * dpi / 96


class DisplayScaleTest(unittest.TestCase):
    def setUp(self):
        self.program = None
        self.service = None

    def tearDown(self):
        self.end_run()
        set_dpi(96)

    def end_run(self):
        if self.program:
            self.program.kill()
            self.program = None
        if self.service:
            self.service.stop()
            self.service = None

    def assertScaled(self, seen, at96, dpi, slack=1, what=""):
        self.assertLessEqual(abs(seen - at(at96, dpi)), slack + 0.5,
                             "%s: %s at %d DPI, %s expected" % (what, seen, dpi, at(at96, dpi)))

    def run_at(self, dpi):
        set_dpi(dpi)
        # Slow replies, so the loading window shows while the list fills; on a
        # slower machine for longer, so the probe (a Wine start of its own
        # each time) still finds it there.
        self.service = StandIn("--delay", "%g" % e2e_harness.scaled(4))
        self.program = Program()
        loading = poll(lambda: (lambda s: s if s.found and s.loading else None)(state()), 30,
                       what="the loading window")
        self.assertEqual(loading.dpi, dpi, "the test prefix's scale")
        for seen, at96, what in zip(loading.loading, LOADING_CLIENT_AT_96, ("width", "height")):
            self.assertScaled(seen, at96, dpi, what="loading window " + what)
        wait_shown()
        s = wait_for_rows(8)

        # The window: its outer size at scale, centred on the screen.
        left, top, right, bottom = s.window
        width, height = right - left, bottom - top
        self.assertScaled(width, WINDOW_AT_96[0], dpi, what="outer width")
        self.assertScaled(height, WINDOW_AT_96[1], dpi, what="outer height")
        self.assertLessEqual(abs(left - (s.screen[0] - width) // 2), 1, s.window)
        self.assertLessEqual(abs(top - (s.screen[1] - height) // 2), 1, s.window)

        # Every control where its 96-DPI place puts it at this scale.
        for id, place in CONTROLS_AT_96.items():
            for seen, at96, edge in zip(s.controls[id], place, ("left", "top", "right", "bottom")):
                self.assertScaled(seen, at96, dpi, what="control %d %s" % (id, edge))
        for column, (seen, at96) in enumerate(zip(s.columns, COLUMNS_AT_96)):
            self.assertScaled(seen, at96, dpi, what="column %d" % column)

        # The same rows; the caption's text has room in its bar.
        self.assertEqual(s.rows, FIRST_BATCH)
        self.assertLessEqual(s.caption_width, s.caption_room, "the caption text is cut")

        # The popup menu opens at the scaled offset from the cursor.
        cursor, menu = choose_refresh_from_menu()
        offset = (menu[0] - cursor[0], menu[1] - cursor[1])
        for seen in offset:
            self.assertScaled(seen, POPUP_OFFSET_AT_96, dpi, what="popup offset")
        s = wait_for_rows(16)
        self.assertEqual(s.rows, batch(0) + batch(1))

        # The skinned close button, clicked where the system's metrics at
        # this scale put it, closes the window.
        left, top, right, bottom = s.close_button
        click(((left + right) // 2, (top + bottom) // 2))
        self.assertEqual(self.program.wait_exit(30), 0)
        self.program = None
        return s

    def test_window_controls_fonts_and_popup_follow_the_display_scale(self):
        row_height_at_96 = None
        for dpi in DPIS:
            with self.subTest(dpi=dpi):
                try:
                    s = self.run_at(dpi)
                finally:
                    self.end_run()
                # The list's font at scale: its rows grow with it (from the
                # outside, the row height shows the font's height).
                if dpi == 96:
                    row_height_at_96 = s.row_height
                elif row_height_at_96:
                    self.assertScaled(s.row_height, row_height_at_96, dpi, slack=2, what="row height")


if __name__ == "__main__":
    unittest.main()
