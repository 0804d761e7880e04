"""The real program under Wine against a service that misbehaves
(fault_service.py): for each fault the program keeps working, loses none of
the rows it had, says in its query status what the query got, and ends
cleanly (exit code 0, no crash). Also the waits: a slow first reply, the
window closed while a refresh waits, and a refresh chosen while another
query waits, with the status meanwhile."""
import threading
import time
import unittest

import e2e_harness
from e2e_harness import (BODY_CEILING, NO_PRIZES, NO_REPLY, TIMED_OUT, TOO_LARGE, WAITING, Program, batch,
                         batch_number, choose_refresh_from_menu, clock_now, clock_within, message_box, poll, prizes,
                         refresh, scaled, server_returned, state, wait_for_rows, wait_for_status, wait_shown)
from fault_service import FaultService

# "Within a few MiB": how far the private bytes may be above what they were.
FEW_MIB = 4 << 20


class FaultTest(unittest.TestCase):
    def setUp(self):
        self.service = FaultService(workdir=e2e_harness.WORK, mark=BODY_CEILING).start()
        self.program = None

    def tearDown(self):
        if self.program:
            self.program.kill()
        self.service.close()

    def start_with_eight_rows(self):
        self.program = Program()
        wait_shown()
        s = wait_for_rows(8)
        self.assertEqual(s.rows, batch(0))
        return s

    def requests_of(self, fault):
        return [r for r in self.service.requests() if r.fault == fault]

    def close_cleanly(self):
        self.assertEqual(self.program.close_and_wait(30), 0)

    # ---- waiting for a reply

    def test_slow_first_reply_keeps_the_window_hidden_until_it_arrives(self):
        self.service.set_fault("hold")
        self.program = Program()
        poll(lambda: len(self.service.requests()) == 1, 30, what="the first request")
        for _ in range(5):
            s = state()
            self.assertTrue(s.found)
            self.assertFalse(s.visible, "the window shows before its first reply arrived")
            self.assertEqual(s.count, 0)
            self.assertEqual(s.status, WAITING)
        self.service.release()
        shown = wait_shown()
        # By the time it shows, the list holds the reply's rows and the status says so.
        self.assertEqual(shown.rows, batch(0))
        self.assertEqual(shown.status, prizes(8))
        self.close_cleanly()

    def test_no_answer_at_start_shows_the_window_after_the_time_out_with_an_empty_list(self):
        # The program's own 60 s fetch time-out: no shorter one can be given to it.
        self.service.set_fault("hold")
        self.program = Program()
        poll(lambda: len(self.service.requests()) == 1, 30, what="the first request")
        self.assertFalse(state().visible)
        shown = wait_shown(bound=90)
        self.assertEqual((shown.count, shown.rows, shown.log), (0, [], ""))
        self.assertEqual(shown.status, TIMED_OUT)
        self.assertEqual(len(self.service.requests()), 1)
        # The late answer reaches nothing; the window works on.
        self.service.set_fault("normal")
        self.service.release()
        s = refresh()
        self.assertIsNotNone(batch_number(s.rows), s.rows)
        self.close_cleanly()

    def test_window_closed_while_a_refresh_waits_ends_the_program_cleanly(self):
        self.start_with_eight_rows()
        self.service.set_fault("hold")
        choose_refresh_from_menu()
        poll(lambda: len(self.requests_of("hold")) == 1, 30, what="the refresh's request")
        self.assertEqual(state().workers, 1)
        e2e_harness.probe("close")
        poll(lambda: not state().found, 30, what="the window to go")
        self.assertTrue(self.program.running(), "the program ended before its query had its reply")
        self.service.release()
        self.assertEqual(self.program.wait_exit(30), 0)

    def test_window_closed_right_after_a_refresh_timed_out_ends_without_a_fault(self):
        # The worker that the time-out left behind may still be on its way
        # out of WinInet while the program ends.
        self.start_with_eight_rows()
        self.service.set_fault("hold")
        choose_refresh_from_menu()
        wait_for_status(TIMED_OUT, bound=90)
        e2e_harness.probe("close")
        self.assertEqual(self.program.wait_exit(30), 0)
        self.assertEqual(self.program.faults(), [])

    def test_refresh_chosen_while_a_query_waits_runs_to_its_end_first(self):
        self.start_with_eight_rows()
        self.service.set_fault("hold")
        choose_refresh_from_menu()  # the outer query: its reply (number 1) is held
        poll(lambda: len(self.requests_of("hold")) == 1, 30, what="the outer request")
        self.service.set_fault("normal")
        choose_refresh_from_menu()  # the nested query, answered at once (reply number 2)
        s = wait_for_rows(16)
        self.assertEqual(s.rows, batch(0) + batch(2))
        self.assertEqual(s.workers, 1, "the outer query no longer waits")
        self.service.release()
        s = wait_for_rows(24)
        # The nested query's lines, then the outer one's: never mixed.
        self.assertEqual(s.rows, batch(0) + batch(2) + batch(1))
        self.assertEqual(s.log, "".join("%s %s %s\r\n" % row for row in s.rows))
        self.close_cleanly()

    def test_status_reads_waiting_then_the_nested_outcome_then_the_waiting_querys(self):
        self.start_with_eight_rows()
        self.service.set_fault("hold")
        choose_refresh_from_menu()  # the outer query: its reply is held
        poll(lambda: len(self.requests_of("hold")) == 1, 30, what="the outer request")
        s = wait_for_status(WAITING)
        self.assertEqual((s.rows, s.workers), (batch(0), 1))
        self.service.set_fault("nomarkers")
        choose_refresh_from_menu()  # nested, answered at once without prizes
        s = wait_for_status(NO_PRIZES)
        self.assertEqual((s.rows, s.workers), (batch(0), 1), "the outer query no longer waits")
        self.service.release()
        s = wait_for_rows(16)
        self.assertEqual(s.rows, batch(0) + batch(1))
        self.assertEqual(wait_for_status(prizes(8, 8)).rows, batch(0) + batch(1))
        self.close_cleanly()

    # ---- the fault matrix: a refresh meets the fault

    def check_fault(self, fault, added, outcome, during=None, then=None):
        """Starts with eight rows, refreshes against `fault`; the rows before
        stay and exactly added(request) come after them, and the status tells
        the outcome with the time the refresh ended. Then the service
        behaves again and a refresh adds a whole reply. during(), if given,
        runs while the faulty refresh is still waiting; then(rows), if given,
        runs on the same program after the fault's checks, with the rows the
        list holds, and must leave them so."""
        before = self.start_with_eight_rows().rows
        started = clock_now()
        if fault == "refused":
            self.service.stop()
        else:
            self.service.set_fault(fault)
        if during is None:
            s = refresh()
        else:
            done = {}
            waiting = threading.Thread(target=lambda: done.update(state=refresh()))
            waiting.start()
            try:
                during()
            finally:
                waiting.join(120)
            self.assertIn("state", done, "the refresh did not end")
            s = done["state"]
        requests = self.requests_of(fault)
        if fault != "refused":
            self.assertGreaterEqual(len(requests), 1, "the fault was never asked")
        expected = before + added(requests[0] if requests else None)
        self.assertEqual(s.rows, expected)
        self.assertEqual(s.status, outcome)
        self.assertTrue(clock_within(s.status_clock, started, clock_now()), s.status_clock)

        if then is not None:
            then(expected)
        if fault == "refused":
            self.service.start()
        self.service.set_fault("normal")
        s = refresh()
        self.assertEqual(s.rows[: len(expected)], expected)
        self.assertEqual(len(s.rows), len(expected) + 8)
        self.assertIsNotNone(batch_number(s.rows[len(expected):]), s.rows[len(expected):])
        # Every remaining quantity is lower than in the rows before.
        self.assertEqual(s.status, prizes(8, 8))
        self.close_cleanly()
        return requests

    def test_reply_without_markers_adds_nothing(self):
        self.check_fault("nomarkers", lambda request: [], NO_PRIZES)

    def test_empty_reply_adds_nothing(self):
        self.check_fault("empty", lambda request: [], NO_PRIZES)

    def test_error_page_adds_nothing(self):
        self.check_fault("error", lambda request: [], server_returned(500))

    def test_refused_connection_adds_nothing(self):
        self.check_fault("refused", lambda request: [], NO_REPLY)

    def test_connection_closed_mid_body_keeps_the_prizes_that_arrived_whole(self):
        # The body ends after the third prize: those three are what arrived.
        self.check_fault("cut", lambda request: batch(request.query)[:3], prizes(3, 3, 5))

    def test_64_mib_body_is_read_to_its_end_and_one_without_end_is_refused_at_the_ceiling(self):
        # The prizes stand at the very end of 64 MiB. Then, on the same
        # program, a refresh meets a body without end.
        self.check_fault("huge", lambda request: batch(request.query), prizes(8, 8), then=self.refuse_endless_body)

    def refuse_endless_body(self, rows):
        """A refresh against a body without end stops reading at the ceiling,
        closes the connection and says so in the status within a few seconds
        (long before the fetch's 60 s time-out); no box shows, the program
        runs on, the rows stay, and its private bytes come back to within a
        few MiB of what they were before."""
        self.service.set_fault("endless")
        before = state().private
        self.assertGreater(before, 0, "the probe cannot read the program's private bytes")
        started = clock_now()
        s = refresh()
        ended = time.monotonic()
        requests = self.requests_of("endless")
        self.assertEqual(len(requests), 1)
        self.assertEqual((s.rows, s.status), (rows, TOO_LARGE))
        self.assertTrue(clock_within(s.status_clock, started, clock_now()), s.status_clock)
        self.assertIsNotNone(requests[0].passed_mark_at, "the service never sent the ceiling's bytes")
        self.assertLess(ended - requests[0].passed_mark_at, scaled(5), "the status came late")
        poll(lambda: requests[0].closed_by_client, 10, what="the program to close the connection")
        self.assertIsNone(message_box())
        self.assertTrue(self.program.running())
        self.assertLess(s.private, before + FEW_MIB, "%d private bytes before, %d after" % (before, s.private))

    def test_8_kib_of_headers_are_read_past(self):
        self.check_fault("bigheaders", lambda request: batch(request.query), prizes(8, 8))

    def test_byte_1a_in_the_headers_is_read_past(self):
        self.check_fault("ctrlz", lambda request: batch(request.query), prizes(8, 8))

    def test_redirect_loop_ends_after_ten_hops_and_adds_nothing(self):
        # The first request and ten redirects, then the query ends (long
        # before the 60 s time-out: check_fault's refresh is bounded) with the
        # last reply's status, and no request follows it.
        requests = self.check_fault("redirectloop", lambda request: [], server_returned(302))
        self.assertEqual(len(requests), 11)
        self.assertEqual(self.service.requests()[-1].fault, "normal", "a redirect was asked after the query ended")

    def test_https_with_an_untrusted_certificate_gives_no_body(self):
        # The last reply the platform saw is the redirect to the refused server.
        self.check_fault("untrusted", lambda request: [], server_returned(302))
        counts = self.service.tls().counts()
        self.assertGreaterEqual(counts["connections"], 1, "the redirect to HTTPS was not followed")
        self.assertEqual(counts["requests"], 0, "a request went out over the untrusted connection")


if __name__ == "__main__":
    unittest.main()
