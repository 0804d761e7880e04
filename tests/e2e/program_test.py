"""The real program under Wine against the stand-in service
(tools/prize_service.py): the rows after start, the request on the wire, a
refresh chosen from the popup menu as a person would, and first replies that
carry no prizes."""
import unittest

from e2e_harness import (FIRST_BATCH, SERVICE_PORT, Program, StandIn, batch, choose_refresh_from_menu, refresh,
                         state, wait_for_rows, wait_shown)

SERVICE_PATH = "/cola/lotteryquery?component_id=1690,1680,1681,1682,1686,1688,1689,1690&callback"
AGENT = ("Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727; .NET CLR 3.0.04506.648; "
         ".NET CLR 3.5.21022)")
ACCEPT = ("Accept: image/gif, image/bmp, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
          "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*")


def log_of(rows):
    return "".join("%s %s %s\r\n" % row for row in rows)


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
        shown = self.start_program()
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

    def test_first_reply_without_prizes_leaves_the_list_empty_and_the_window_usable(self):
        for mode in ["nomarkers", "empty", "error", "refused"]:
            with self.subTest(mode=mode):
                service = None if mode == "refused" else self.stand_in("--mode", mode)
                self.start_program()
                s = state()
                self.assertEqual((s.count, s.rows, s.log), (0, [], ""))
                if service:
                    self.assertEqual(len(service.requests()), 1)
                    service.stop()
                # The service comes back: the next refresh fills the list.
                self.stand_in()
                s = refresh()
                self.assertEqual(s.rows, FIRST_BATCH)
                self.close_cleanly()
                self.program = None
                for started in self.services:
                    started.stop()
                self.services = []


if __name__ == "__main__":
    unittest.main()
