"""The real program under Wine, driven by the keyboard alone (xdotool), and
heard as a screen reader hears it: the focus on the prize list once the
window shows, Tab and Shift+Tab between the list and the address box only,
Shift+F10 and the context-menu key opening the popup menu at the focused
row, Down and Enter choosing its refresh command, and the live-region event
a screen reader gets from the query status after F5 (an out-of-context
WinEvent hook in another process: the probe). And a prize's history window,
opened from the list after four queries, following a fifth and closed by
Esc; and the prize overview, opened by Ctrl+O after four queries in which
prizes fall at different paces, one stays, one sells out and one drops out
of the reply, following a fifth, refreshed by F5 in it (its summary ending
with that query's time) and then by one that fails (its summary saying so),
and closed by Esc."""
import json
import os
import re
import subprocess
import tempfile
import time
import unittest

import e2e_harness
from e2e_harness import (FIRST_BATCH, WAITING, Program, StandIn, batch, clock_now, clock_within, history_state,
                         overview_state, poll, prizes, refresh, scaled, seconds_of_day, server_returned, state,
                         switch_stand_in, wait_for_rows, wait_shown, xdotool)

# Control ids (src/app/main_window_win32.h).
PRIZE_LIST_ID = 101
SITE_ADDRESS_BOX_ID = 103
QUERY_STATUS_ID = 108
# The overview's list (src/history/prize_overview_window_win32.h).
OVERVIEW_LIST_ID = 302
OBJID_CLIENT = -4
CHILDID_SELF = 0


class LiveRegionListener:
    """The probe listening for the program's live-region events from its own
    Wine process, as a screen reader does; `count` events, or `bound`
    seconds (scaled), whichever comes first."""

    def __init__(self, count, bound=30):
        self.dir = tempfile.mkdtemp(prefix="live-", dir=e2e_harness.WORK)
        self.ready = os.path.join(self.dir, "ready")
        self.out = open(os.path.join(self.dir, "report"), "w+b")
        self.bound = scaled(bound)
        self.process = subprocess.Popen(
            [e2e_harness.WINE_RUN, e2e_harness.PROBE, "live-regions", e2e_harness.windows_path(self.ready),
             str(int(self.bound * 1000)), str(count)],
            env=e2e_harness.ENV, stdin=subprocess.DEVNULL, stdout=self.out, stderr=subprocess.STDOUT)
        poll(lambda: os.path.exists(self.ready) or self.process.poll() is not None, 60, 0.05,
             "the probe to listen")

    def events(self):
        """[(control id, object id, child id, text)] as heard."""
        try:
            self.process.wait(timeout=self.bound + scaled(30))
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise AssertionError("the listening probe did not end")
        self.out.seek(0)
        text = self.out.read().decode("utf-8", "replace")
        self.out.close()
        lines = [line for line in text.splitlines() if line.startswith("{")]
        if not lines:
            raise AssertionError("the listening probe gave no report: %r" % text)
        report = json.loads(lines[-1])
        if not report.get("hooked"):
            raise AssertionError("the probe could not listen: %r" % report)
        return [(e["id"], e["object"], e["child"], bytes.fromhex(e["text"]).decode("gbk", "replace"))
                for e in report["events"]]


def wording(status):
    """The status text without its "HH:MM:SS " clock."""
    return status.partition(" ")[2]


class ProgramAgainstStandIn(unittest.TestCase):
    """The program started against the stand-in, run with service_options."""
    service_options = ()

    def setUp(self):
        self.service = StandIn(*self.service_options)
        self.started = clock_now()
        self.program = Program()

    def tearDown(self):
        self.program.kill()
        self.service.stop()


class KeyboardTest(ProgramAgainstStandIn):
    def wait_for_focus(self, control_id, what):
        return poll(lambda: (lambda s: s if s.focus == control_id else None)(state()), 15,
                    what="the focus on " + what)

    def test_keys_alone_reach_every_control_and_the_menu(self):
        wait_shown()
        wait_for_rows(8)
        # At start, the keys go to the list.
        self.wait_for_focus(PRIZE_LIST_ID, "the list at start")
        # Tab round the two controls that take input, and Shift+Tab back; the
        # report log and the query button, outside the client area, never.
        for key, focus, what in (("Tab", SITE_ADDRESS_BOX_ID, "the address box"), ("Tab", PRIZE_LIST_ID, "the list"),
                                 ("shift+Tab", SITE_ADDRESS_BOX_ID, "the address box"),
                                 ("shift+Tab", PRIZE_LIST_ID, "the list")):
            with self.subTest(key=key, focus=what):
                xdotool("key", key)
                self.wait_for_focus(focus, what + " after " + key)
        # Down moves to the first row (the refilled list has none focused);
        # each menu key opens the popup menu below it, and Down, Enter
        # choose the refresh command.
        for queries, key in enumerate(("shift+F10", "Menu"), start=2):
            with self.subTest(key=key):
                xdotool("key", "Down")
                row = poll(lambda: state().data.get("focused_row"), 15, what="a focused row")
                xdotool("key", key)
                shown = poll(lambda: (lambda s: s if s.menu else None)(state()), 15, what="the popup menu")
                self.assertEqual(shown.menu[:2], [row[0] + 3, row[3] + 3])
                xdotool("key", "Down", "Return")
                poll(lambda: not state().menu, 15, what="the popup menu to close")
                s = wait_for_rows(8 * queries)
                self.assertEqual(s.rows, sum((batch(query) for query in range(queries)), []))
                self.assertEqual(s.focus, PRIZE_LIST_ID)
        self.assertEqual(len(self.service.requests()), 3)
        self.assertEqual(self.program.close_and_wait(30), 0)

    def test_a_screen_reader_hears_the_query_status_after_f5(self):
        shown = wait_shown()
        self.assertEqual(shown.status, prizes(8))
        wait_for_rows(8)
        listener = LiveRegionListener(count=2)
        xdotool("key", "F5")
        heard = listener.events()
        self.assertEqual([(id, obj, child) for id, obj, child, _ in heard],
                         [(QUERY_STATUS_ID, OBJID_CLIENT, CHILDID_SELF)] * 2)
        # The stand-in lowers every remaining quantity at each query: all 8 rows changed.
        self.assertEqual([wording(text) for *_, text in heard], [WAITING, prizes(8, 8)])
        self.assertEqual(wait_for_rows(16).rows, FIRST_BATCH + batch(1))
        self.assertEqual(self.program.close_and_wait(30), 0)


    def test_a_prizes_history_agrees_with_the_queries_and_follows_the_next(self):
        wait_shown()
        wait_for_rows(8)
        # When each query ended: the first before the window showed, the
        # others while the refresh command ran.
        ends = [(self.started, clock_now())]
        for _ in range(3):
            before = clock_now()
            refresh()
            ends.append((before, clock_now()))
        wait_for_rows(32)
        e2e_harness.probe("history", "24")  # the fourth query's first row
        name, total, rest = FIRST_BATCH[0]
        h = poll(lambda: (lambda h: h if h["found"] and h["complete"] and len(h["rows"]) == 4 else None)(
            history_state()), 30, what="the history window with four rows")
        self.assertEqual(h["caption"], "奖品历史 - " + name)
        self.assertEqual([row[1:] for row in h["rows"]], [(total, str(int(rest) - q)) for q in range(4)])
        for (clock, _, _), (first, last) in zip(h["rows"], ends):
            self.assertTrue(clock_within(clock, first, last), "%s not within %s to %s" % (clock, first, last))
        # The pace over the four queries: 3 fewer over the time between the
        # first and the newest (their clocks are whole seconds), and the time
        # the rest runs out at that pace.
        self.assertTrue(h["summary"].startswith("共 4 次查询列出，剩余 %s → %d" % (rest, int(rest) - 3)), h["summary"])
        span = (seconds_of_day(h["rows"][3][0]) - seconds_of_day(h["rows"][0][0])) % 86400
        pace = re.search(r"约每分钟少 ([0-9.]+) 个", h["summary"])
        if span >= 2:
            self.assertIsNotNone(pace, h["summary"])
            per_minute = float(pace.group(1))
            self.assertGreaterEqual(per_minute, 3 * 60 / (span + 1) * 0.95)
            self.assertLessEqual(per_minute, 3 * 60 / (span - 1) * 1.05)
            runs_out = re.search(r"按此速度约 (\d\d):(\d\d) 抽完", h["summary"])
            self.assertIsNotNone(runs_out, h["summary"])
            left_seconds = (int(rest) - 3) * 60 / per_minute
            expected = seconds_of_day(h["rows"][3][0]) + left_seconds
            shown = int(runs_out.group(1)) * 3600 + int(runs_out.group(2)) * 60
            self.assertLessEqual(abs((shown - expected + 43200) % 86400 - 43200), 120, h["summary"])
        # A fifth query while it is open adds its row; Esc closes it.
        refresh()
        h = poll(lambda: (lambda h: h if len(h["rows"]) == 5 else None)(history_state()), 30, what="a fifth row")
        self.assertEqual(h["rows"][4][1:], (total, str(int(rest) - 4)))
        self.assertTrue(h["summary"].startswith("共 5 次查询列出"), h["summary"])
        e2e_harness.probe("history-escape")
        poll(lambda: not history_state()["found"], 30, what="the history window to close")
        self.assertEqual(state().count, 40)
        self.assertEqual(self.program.close_and_wait(30), 0)


class PrizeOverviewTest(ProgramAgainstStandIn):
    """The stand-in's "paces" replies (tools/prize_service.py): per query,
    充电宝 3 fewer, 蓝牙耳机 2, 智能手表 1, 保温杯 none; 电影票 from 2 to 0;
    帆布袋 listed by the first two replies only; switched to its "error"
    mode, a 500 page."""
    service_options = ("--mode", "paces")

    def overview_with(self, condition, what):
        return poll(lambda: (lambda o: o if o["found"] and o["visible"] and o["complete"] and condition(o) else None)(
            overview_state()), 30, what=what)

    def test_the_overview_ranks_the_prizes_by_their_run_out_and_follows_the_next_query(self):
        wait_shown()
        wait_for_rows(6)
        # When each query ended; a second apart at least, so that the
        # first and the newest are far enough apart for a pace.
        ends = [(self.started, clock_now())]
        for _ in range(3):
            time.sleep(1.2)
            before = clock_now()
            refresh()
            ends.append((before, clock_now()))
        fourth = wait_for_rows(6 + 6 + 5 + 5).status_clock
        poll(lambda: state().focus == PRIZE_LIST_ID or None, 15, what="the focus on the list")
        xdotool("key", "ctrl+o")
        o = self.overview_with(lambda o: len(o["rows"]) == 6, "the overview with six prizes")
        self.assertEqual(o["caption"], "奖品概览")
        self.assertEqual(o["focus"], OVERVIEW_LIST_ID)
        # Soonest run-out first, then unchanged, sold out and no longer listed.
        self.assertEqual([row[:3] for row in o["rows"]],
                         [("充电宝", "120", "3"), ("智能手表", "50", "37"), ("蓝牙耳机", "200", "142"),
                          ("保温杯", "500", "412"), ("电影票", "300", "0"), ("帆布袋", "800", "650")])
        self.assertEqual([row[3:] for row in o["rows"][3:]], [("", "未变化"), ("", "已抽完"), ("", "不再出现")])

        # The paces: 9, 3 and 6 fewer over the same span from the first
        # query to the fourth, whose ends lie within the clocks taken.
        day = 86400
        longest = (seconds_of_day(ends[3][1]) - seconds_of_day(ends[0][0]) + 1) % day
        shortest = max(1, (seconds_of_day(ends[3][0]) - seconds_of_day(ends[0][1]) - 1) % day)
        paces = [float(row[3]) for row in o["rows"][:3]]
        for pace, fewer in zip(paces, (9, 3, 6)):
            self.assertGreaterEqual(pace, fewer * 60 / longest * 0.95, o["rows"])
            self.assertLessEqual(pace, fewer * 60 / shortest * 1.05, o["rows"])
        self.assertAlmostEqual(paces[0] / paces[1], 3, delta=0.1)
        self.assertAlmostEqual(paces[2] / paces[1], 2, delta=0.1)
        # Each runs out when its rest is gone at its pace after the fourth query.
        for row, pace in zip(o["rows"][:3], paces):
            runs_out = re.fullmatch(r"(\d\d):(\d\d)", row[4])
            self.assertIsNotNone(runs_out, row)
            expected = seconds_of_day(ends[3][1]) + int(row[2]) * 60 / pace
            shown = int(runs_out.group(1)) * 3600 + int(runs_out.group(2)) * 60
            self.assertLessEqual(abs((shown - expected + day / 2) % day - day / 2), 120, row)
        # Its figures' time: the fourth query's end, as the main window's status told it.
        self.assertEqual(o["summary"], "6 项奖品，3 项在减少，最快抽完：充电宝 约 %s，截至 %s" % (o["rows"][0][4], fourth))

        # A fifth query while it is open: 充电宝 sells out and moves down,
        # before 电影票 as the reply lists it.
        refresh()
        fifth = state().status_clock
        o = self.overview_with(lambda o: o["rows"] and o["rows"][0][0] == "智能手表", "the overview after a fifth query")
        self.assertEqual([row[:3] for row in o["rows"]],
                         [("智能手表", "50", "36"), ("蓝牙耳机", "200", "140"), ("保温杯", "500", "412"),
                          ("充电宝", "120", "0"), ("电影票", "300", "0"), ("帆布袋", "800", "650")])
        self.assertEqual(o["rows"][3][3:], ("", "已抽完"))
        self.assertEqual(o["summary"],
                         "6 项奖品，2 项在减少，最快抽完：智能手表 约 %s，截至 %s" % (o["rows"][0][4], fifth))
        self.assertTrue(o["foreground"], o)

        # F5 in the overview refreshes as in the main window: the service
        # gets a sixth request, the main list and the overview show its
        # rows, and the summary's time is that query's end.
        xdotool("key", "F5")
        rows = 6 + 6 + 5 + 5 + 5 + 5
        s = poll(lambda: (lambda s: s if s.count == rows and s.status.startswith("查询完成") else None)(state()), 30,
                 what="the sixth query's rows and status")
        self.assertEqual(len(self.service.requests()), 6)
        self.assertEqual(s.rows[-5:], [("智能手表", "50", "35"), ("蓝牙耳机", "200", "138"), ("保温杯", "500", "412"),
                                       ("充电宝", "120", "0"), ("电影票", "300", "0")])
        o = self.overview_with(lambda o: o["rows"][0][:3] == ("智能手表", "50", "35"), "the overview after F5 in it")
        self.assertEqual(o["rows"][1][:3], ("蓝牙耳机", "200", "138"))
        self.assertTrue(o["summary"].endswith("，截至 " + s.status_clock), (o["summary"], s.status_clock))
        sixth = s.status_clock

        # The next query fails: the summary keeps its figures' time and
        # says when and how the newer query failed, in the status's words.
        switch_stand_in("error")
        xdotool("key", "F5")
        s = poll(lambda: (lambda s: s if s.status == server_returned("500") else None)(state()), 30,
                 what="the failed query's status")
        self.assertEqual(len(self.service.requests()), 7)
        o = self.overview_with(lambda o: "查询失败" in o["summary"], "the overview's note of the failed query")
        self.assertTrue(o["summary"].endswith("，截至 %s；%s %s" % (sixth, s.status_clock, server_returned("500"))),
                        o["summary"])
        self.assertEqual(o["rows"][0][:3], ("智能手表", "50", "35"))
        self.assertEqual(s.count, rows)
        xdotool("key", "Escape")
        poll(lambda: not overview_state().get("visible"), 30, what="the overview to close")
        self.assertEqual(self.program.close_and_wait(30), 0)


if __name__ == "__main__":
    unittest.main()
