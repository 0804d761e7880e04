"""The real program under Wine against the stand-in service
(tools/prize_service.py): the rows and the query status after start, the
request on the wire, a refresh chosen from the popup menu or with F5 as a
person would, Ctrl+C on the list, first replies that carry no prizes, the
same rows on a Windows without VBScript, what a refresh changed (the newest
rows in view, the changed ones marked), and a skin library beside the
program that is not the program's own."""
import os
import shutil
import subprocess
import tempfile
import unittest

import e2e_harness
from e2e_harness import (BINDING_FAILURE, ERROR_CAPTION, FIRST_BATCH, NO_PRIZES, NO_REPLY, NO_VBSCRIPT, SERVICE_PORT,
                         VARIED_ROWS, Program, StandIn, batch, choose_refresh_from_menu, click, clipboard_text, clock_now, clock_within,
                         message_box, poll, prizes, refresh, server_returned, state, switch_stand_in, wait_for_rows,
                         wait_shown, xdotool)

SERVICE_PATH = "/cola/lotteryquery?component_id=1690,1680,1681,1682,1686,1688,1689,1690&callback"
AGENT = ("Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727; .NET CLR 3.0.04506.648; "
         ".NET CLR 3.5.21022)")
ACCEPT = ("Accept: image/gif, image/bmp, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
          "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*")


# Control ids (src/app/main_window_win32.h) and the banner box in client coordinates.
PRIZE_LIST_ID = 101
SITE_ADDRESS_BOX_ID = 103
BANNER_BOX = [8, 416, 8 + 616, 416 + 56]


def log_of(rows):
    return "".join("%s %s %s\r\n" % row for row in rows)


# The stand-in's "changed" reply against its first one: 蓝牙耳机's remaining
# and 帆布袋's total changed, 电影票 gone, 游戏手柄 new (rows 1, 4 and 7).
CHANGED_ROWS = [
    ("智能手表", "50", "31"),
    ("蓝牙耳机", "200", "139"),
    ("Kindle 阅读器", "20", "7"),
    ("保温杯", "500", "412"),
    ("帆布袋", "900", "655"),
    ("充电宝", "120", "66"),
    ("机械键盘", "30", "12"),
    ("游戏手柄", "40", "40"),
]
WHITE = (255, 255, 255)
YELLOW = (255, 240, 150)


def row_backgrounds(s):
    """{row: (r, g, b)} for each row the list's view holds whole, as the
    display shows it (read by the probe): the colour right of the name in the
    first column and right of the number in the second."""
    top, per_page, row_height = s.data["top"], s.data["per_page"], s.row_height
    left, first_top = s.data["top_row"][0], s.data["top_row"][1]
    spots = [left + s.columns[0] - 8, left + s.columns[0] + s.columns[1] - 6]
    rows = list(range(top, min(top + per_page, s.count)))
    places = [(x, first_top + (row - top) * row_height + row_height // 2) for row in rows for x in spots]
    pixels = e2e_harness.probe("pixels", *[str(v) for place in places for v in place]).data["pixels"]
    seen = {}
    for n, row in enumerate(rows):
        colours = {tuple(pixel) for pixel in pixels[n * len(spots):(n + 1) * len(spots)]}
        seen[row] = colours.pop() if len(colours) == 1 else tuple(sorted(colours))
    return seen


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.services = []
        self.program = None

    def tearDown(self):
        if self.program:
            self.program.kill()
        for service in self.services:
            service.stop()

    def stand_in(self, *options):
        service = StandIn(*options)
        self.services.append(service)
        return service

    def start_program(self):
        self.program = Program()
        return wait_shown()

    def close_cleanly(self):
        self.assertEqual(self.program.close_and_wait(30), 0)

    def test_start_shows_the_eight_prizes_of_the_reply(self):
        self.stand_in()
        before = clock_now()
        shown = self.start_program()
        # The first query's outcome is in place by the time the window shows,
        # in a control that lies inside the banner box and shows too.
        self.assertEqual(shown.status, prizes(8))
        self.assertTrue(clock_within(shown.status_clock, before, clock_now()), shown.status_clock)
        self.assertEqual(shown.banner_place, BANNER_BOX)
        left, top, right, bottom = shown.status_place
        self.assertTrue(BANNER_BOX[0] <= left < right <= BANNER_BOX[2], shown.status_place)
        self.assertTrue(BANNER_BOX[1] <= top < bottom <= BANNER_BOX[3], shown.status_place)
        self.assertTrue(shown.status_visible)
        s = wait_for_rows(8)
        self.assertEqual(s.rows, FIRST_BATCH)
        # The rows come from the report log: one line per prize, as extracted.
        self.assertEqual(s.log, log_of(FIRST_BATCH))
        self.assertEqual(shown.window[2] - shown.window[0], 628)
        self.assertEqual(shown.window[3] - shown.window[1], 507)
        self.close_cleanly()

    def test_request_on_the_wire_is_the_fixed_query_with_the_default_lines(self):
        service = self.stand_in()
        self.start_program()
        wait_for_rows(8)
        requests = service.requests()
        self.assertEqual(len(requests), 1)
        self.assertEqual(requests[0].split("\r\n"), [
            "GET %s HTTP/1.1" % SERVICE_PATH,
            "Host: 127.0.0.1:%d" % SERVICE_PORT,
            "User-Agent: " + AGENT,
            ACCEPT,
            "Referer: http://127.0.0.1:%d%s" % (SERVICE_PORT, SERVICE_PATH),
            "Accept-Language: zh-cn",
            "",
        ])
        self.close_cleanly()

    def test_refresh_chosen_from_the_popup_menu_adds_the_rows_again(self):
        service = self.stand_in()
        self.start_program()
        s = wait_for_rows(8)
        # On the empty area below the rows: the menu opens 3 px right of and below the cursor.
        cursor, menu = choose_refresh_from_menu()
        self.assertEqual(menu[:2], [cursor[0] + 3, cursor[1] + 3])
        s = wait_for_rows(16)
        self.assertEqual(s.rows, batch(0) + batch(1))
        # On a row (the first one) it works the same.
        left, top = s.list_rect[:2]
        choose_refresh_from_menu((left + 60, top + 30))
        s = wait_for_rows(24)
        self.assertEqual(s.rows, batch(0) + batch(1) + batch(2))
        self.assertEqual(s.log, log_of(batch(0) + batch(1) + batch(2)))
        self.assertEqual(len(service.requests()), 3)
        self.close_cleanly()

    def test_f5_refreshes_wherever_the_focus_is(self):
        service = self.stand_in()
        self.start_program()
        s = wait_for_rows(8)
        left, top = s.list_rect[:2]
        client = (left - 8, top - 8)  # the list lies at 8, 8 of the client area
        spots = [
            ("the list, on its first row", PRIZE_LIST_ID, (left + 60, top + 30)),
            ("the site address box", SITE_ADDRESS_BOX_ID, (client[0] + 136 + 192, client[1] + 392 + 12)),
        ]
        for queries, (where, focus, at) in enumerate(spots, start=2):
            with self.subTest(focus=where):
                click(at)
                poll(lambda: state().focus == focus, 15, what="the focus on " + where)
                xdotool("key", "F5")
                s = wait_for_rows(8 * queries)
                self.assertEqual(s.rows, sum((batch(query) for query in range(queries)), []))
                self.assertEqual(s.status, prizes(8, 8))
        self.assertEqual(len(service.requests()), 3)
        self.close_cleanly()

    def test_ctrl_c_on_the_list_copies_the_selected_row(self):
        self.stand_in()
        self.start_program()
        s = wait_for_rows(8)
        left, top = s.list_rect[:2]
        click((left + 60, top + 30))  # selects the first row
        poll(lambda: state().focus == PRIZE_LIST_ID, 15, what="the focus on the list")
        xdotool("key", "ctrl+c")
        copied = poll(clipboard_text, 15, what="text on the clipboard")
        self.assertEqual(copied, "\t".join(FIRST_BATCH[0]))
        self.close_cleanly()

    def test_first_reply_without_prizes_leaves_the_list_empty_and_the_window_usable(self):
        outcomes = {"nomarkers": NO_PRIZES, "empty": NO_PRIZES, "error": server_returned(500), "refused": NO_REPLY}
        for mode, outcome in outcomes.items():
            with self.subTest(mode=mode):
                service = None if mode == "refused" else self.stand_in("--mode", mode)
                shown = self.start_program()
                self.assertEqual(shown.status, outcome)
                s = state()
                self.assertEqual((s.count, s.rows, s.log), (0, [], ""))
                if service:
                    self.assertEqual(len(service.requests()), 1)
                    service.stop()
                # The service comes back: the next refresh fills the list.
                self.stand_in()
                s = refresh()
                self.assertEqual(s.rows, FIRST_BATCH)
                self.assertEqual(s.status, prizes(8))
                self.close_cleanly()
                self.program = None
                for started in self.services:
                    started.stop()
                self.services = []

    def test_without_vbscript_the_list_holds_the_same_rows(self):
        # The platform's regular-expression object lives in vbscript.dll;
        # switched off, the program's own matcher cuts the values out.
        for mode, rows in (("normal", FIRST_BATCH), ("varied", VARIED_ROWS)):
            for scripting in ("on", "off"):
                with self.subTest(mode=mode, vbscript=scripting):
                    try:
                        self.stand_in("--mode", mode)
                        env = e2e_harness.ENV if scripting == "on" else dict(e2e_harness.ENV, **NO_VBSCRIPT)
                        self.program = Program(env=env)
                        shown = wait_shown()
                        self.assertEqual(shown.status, prizes(len(rows)))
                        s = wait_for_rows(len(rows))
                        self.assertEqual(s.rows, rows)
                        self.assertEqual(s.log, log_of(rows))
                        if mode == "normal":
                            s = refresh()
                            self.assertEqual(s.rows, batch(0) + batch(1))
                            self.assertEqual(s.status, prizes(8, 8))
                        self.close_cleanly()
                    finally:
                        self.tearDown()
                        self.setUp()

    # ---- what a refresh changed

    def check_newest_in_view(self, s, first):
        """The newest query's rows, first on, are all in the list's view."""
        top, per_page = s.data["top"], s.data["per_page"]
        self.assertTrue(top <= first and s.count <= top + per_page,
                        "rows %d to %d, the view shows %d to %d" % (first, s.count - 1, top, top + per_page - 1))

    def check_marks(self, marked):
        """The picture of the list shows the rows in `marked` on yellow and
        every other row in view on white (polled: the list paints after the
        refresh has returned)."""
        s = state()
        expected = lambda seen: {row: YELLOW if row in marked else WHITE for row in seen}
        seen = {}

        def painted():
            seen.clear()
            seen.update(row_backgrounds(s))
            return seen and seen == expected(seen)
        try:
            poll(painted, 15, what="the marks painted")
        except AssertionError:
            self.assertEqual(seen, expected(seen))
        self.assertTrue(marked <= set(seen), "marked rows out of view: %s, in view: %s" % (marked, sorted(seen)))

    def test_refresh_scrolls_to_the_newest_rows_and_marks_what_changed(self):
        # The stand-in's normal reply lowers every remaining quantity at each
        # query; here it gives its first reply every time until switched.
        self.stand_in("--mode", "steady")
        self.start_program()
        wait_for_rows(8)
        for queries in range(2, 7):
            s = refresh()
        self.assertEqual(s.rows, FIRST_BATCH * 6)
        self.assertEqual(s.status, prizes(8, 0))

        switch_stand_in("changed")
        s = refresh()
        self.assertEqual(s.rows, FIRST_BATCH * 6 + CHANGED_ROWS)
        self.check_newest_in_view(s, 48)
        self.check_marks({48 + 1, 48 + 4, 48 + 7})
        self.assertEqual(s.status, prizes(8, 3, 1))
        self.assertIn("3 项有变化", s.status)
        self.assertIn("1 项不再出现", s.status)

        # The same reply once more: nothing changed, nothing marked.
        s = refresh()
        self.assertEqual(s.count, 64)
        self.check_newest_in_view(s, 56)
        self.check_marks(set())
        self.assertEqual(s.status, prizes(8, 0))
        self.assertIn("无变化", s.status)
        self.close_cleanly()

# Wine keeps a file's DOS attributes in this extended attribute; 0x2 is hidden.
DOS_ATTRIBUTES = "user.DOSATTRIB"


class ForeignSkinLibraryTest(unittest.TestCase):
    """A copy of the program in a folder where a hidden SkinH_EL.dll lies that
    is not the program's own: an older release's, or one planted there. The
    foreign library (the skin tests' fixture) logs its load and every call of
    its entry in foreign-library.log beside itself."""

    def setUp(self):
        self.program = None
        self.service = StandIn()
        # On the machine's own disk: the emulated machine's shared folder (9p)
        # keeps no immutable flag, /var/tmp (the guest's ext4 disk there) does.
        self.folder = tempfile.mkdtemp(prefix="foreign-library-",
                                       dir="/var/tmp" if os.path.isdir("/var/tmp") else e2e_harness.WORK)
        # A cleanup, so that it runs after the one that makes the file changeable again.
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.exe = os.path.join(self.folder, "parvane.exe")
        shutil.copyfile(e2e_harness.EXE, self.exe)
        self.library = os.path.join(self.folder, "SkinH_EL.dll")
        self.log = os.path.join(self.folder, "foreign-library.log")
        with open(e2e_harness.FOREIGN_LIBRARY, "rb") as f:
            self.foreign = f.read()
        with open(e2e_harness.SKIN_LIBRARY, "rb") as f:
            self.own = f.read()
        self.assertNotEqual(self.foreign, self.own)
        with open(self.library, "wb") as f:
            f.write(self.foreign)
        os.setxattr(self.library, DOS_ATTRIBUTES, b"0x2")

    def tearDown(self):
        if self.program:
            self.program.kill()
        self.service.stop()

    def foreign_log(self):
        if not os.path.exists(self.log):
            return None
        with open(self.log, "rb") as f:
            return f.read().decode("latin-1")

    def test_a_foreign_library_that_can_be_replaced_is_replaced_and_hidden(self):
        self.program = Program(exe=self.exe)
        wait_shown()
        self.assertEqual(wait_for_rows(8).rows, FIRST_BATCH)
        self.assertIsNone(self.foreign_log(), "the foreign library was loaded")
        self.assertEqual(self.program.close_and_wait(30), 0)
        with open(self.library, "rb") as f:
            self.assertTrue(f.read() == self.own, "the file does not hold the program's library")
        self.assertEqual(os.getxattr(self.library, DOS_ATTRIBUTES).rstrip(b"\0"), b"0x2")
        self.assertIsNone(self.foreign_log())

    def test_a_foreign_library_that_cannot_be_replaced_ends_with_the_binding_message(self):
        # Unchangeable as `chattr +i` makes a file (root only): no write,
        # rename or attribute change reaches it, whatever the platform.
        made = subprocess.run(["chattr", "+i", self.library], capture_output=True, text=True)
        if made.returncode != 0:
            self.skipTest("cannot make the file unchangeable (chattr +i needs root and ext2-like file systems): "
                          + (made.stderr.strip() or "exit code %d" % made.returncode))
        self.addCleanup(subprocess.run, ["chattr", "-i", self.library], capture_output=True)
        self.program = Program(exe=self.exe)
        # Either the box comes, or the foreign library ran: both end the wait.
        box = poll(lambda: message_box() or self.foreign_log(), 60, what="the binding message box")
        self.assertIsNone(self.foreign_log(), "the foreign library was loaded")
        self.assertEqual(box, (ERROR_CAPTION, BINDING_FAILURE))
        message_box(press=True)
        self.assertEqual(self.program.wait_exit(30), 255)
        self.assertIsNone(self.foreign_log())
        with open(self.library, "rb") as f:
            self.assertTrue(f.read() == self.foreign)


if __name__ == "__main__":
    unittest.main()
