#!/usr/bin/env python3
"""Stand-in for the shop's prize-draw service, for the demo and the end-to-end tests.

Listens on 127.0.0.1 only. Answers the lottery query path with a callback-style
JSON text in GBK: several prizes per draw component, each written as
  "award_name": "<name>","award_type": "<n>", ... "interval_num": "<total>",
  "interval_rest_num": "<remaining>","param": "<p>"
In the normal mode remaining quantities go down by one on every query, so a
refresh shows a change.

Options:
  --port N         port to listen on (default 18631)
  --delay S        wait S seconds before each answer (a slow service)
  --mode M         what every answer is, until switched (below):
                     normal     the prizes, every remaining quantity one lower
                                on each query
                     steady     the first reply of normal, on every query
                     changed    steady with two quantities changed (蓝牙耳机's
                                remaining and 帆布袋's total), 电影票 gone and
                                a new prize 游戏手柄 in its place
                     varied     varied_reply_text()
                     paces      paces_reply_text(): prizes falling at
                                different paces, one steady, one selling
                                out and one that the third and later
                                replies no longer list; its replies are
                                counted from the first one in this mode
                                (at start, or since the switch to it)
                     nomarkers | empty | error
  --record FILE    append every request's raw bytes (request line and headers)
                   to FILE, each request followed by a line "----"
  --ready FILE     write the word "ready" to FILE once listening
Stops on SIGTERM or SIGINT.

While it runs, GET /stand-in/mode/<M> (e.g. curl
http://127.0.0.1:18631/stand-in/mode/changed) switches what the following
answers are to mode M; it answers "mode M" (404 for an unknown mode). Such
requests are not recorded.
"""
import argparse
import http.server
import signal
import socketserver
import sys
import threading
import time

SERVICE_PATH = "/cola/lotteryquery?component_id=1690,1680,1681,1682,1686,1688,1689,1690&callback"

# (component id, [(prize name, total, remaining at start)])
PRIZES = [
    ("1690", [("智能手表", 50, 31), ("蓝牙耳机", 200, 148), ("Kindle 阅读器", 20, 7)]),
    ("1680", [("保温杯", 500, 412), ("帆布袋", 800, 655)]),
    ("1681", [("充电宝", 120, 66), ("机械键盘", 30, 12)]),
    ("1682", [("电影票", 300, 201)]),
]

# The same prizes with what changed for the "changed" mode: two quantities,
# one prize gone and a new one in its place.
CHANGED_PRIZES = [
    ("1690", [("智能手表", 50, 31), ("蓝牙耳机", 200, 139), ("Kindle 阅读器", 20, 7)]),
    ("1680", [("保温杯", 500, 412), ("帆布袋", 900, 655)]),
    ("1681", [("充电宝", 120, 66), ("机械键盘", 30, 12)]),
    ("1682", [("游戏手柄", 40, 40)]),
]

# (prize name, total, remaining at the first query, fewer per query) of the
# "paces" mode; 帆布袋 is listed by the first two replies only.
PACES = [
    ("智能手表", 50, 40, 1),
    ("蓝牙耳机", 200, 148, 2),
    ("保温杯", 500, 412, 0),
    ("帆布袋", 800, 655, 5),
    ("充电宝", 120, 12, 3),
    ("电影票", 300, 2, 1),
]
PACES_GONE_AFTER = {"帆布袋": 2}

MODES = ["normal", "steady", "changed", "varied", "paces", "nomarkers", "empty", "error"]
MODE_PATH = "/stand-in/mode/"


class State:
    def __init__(self, mode):
        self.lock = threading.Lock()
        self.queries = 0
        self.paces_queries = 0
        self.mode = mode

    def next_query(self):
        with self.lock:
            n = self.queries
            self.queries += 1
            return n

    def next_paces_query(self):
        with self.lock:
            n = self.paces_queries
            self.paces_queries += 1
            return n

    def switch(self, mode):
        with self.lock:
            self.mode = mode
            if mode == "paces":
                self.paces_queries = 0


def reply_text(query_number, prizes_of_components=PRIZES):
    components = []
    award_id = 9000
    for component_id, prizes in prizes_of_components:
        items = []
        for name, total, remaining in prizes:
            award_id += 1
            rest = max(0, remaining - query_number)
            items.append(
                '{"award_id": "%d","award_name": "%s","award_type": "2","award_pic": "",'
                '"interval_num": "%d","interval_rest_num": "%d","param": "c%s"}'
                % (award_id, name, total, rest, component_id)
            )
        components.append('{"component_id": "%s","award_list": [%s]}' % (component_id, ",".join(items)))
    return 'callback({"code": "0","msg": "ok","data": [%s]});' % ",".join(components)


def paces_reply_text(query_number):
    prizes = [(name, total, max(0, start - fewer * query_number))
              for name, total, start, fewer in PACES
              if query_number < PACES_GONE_AFTER.get(name, query_number + 1)]
    # reply_text lowers each remaining by its query number; these are final.
    return reply_text(0, [("1690", prizes)])


def varied_reply_text():
    """A reply that is harder to read, the same every time: a name with
    spaces and quotes, marker texts in other letter case, a prize without its
    remaining quantity, and a name and a quantity broken over two lines (so
    those prizes lose that value)."""
    items = [
        '{"award_id": "9101","award_name": "Kindle \\"Paperwhite\\" 阅读器","award_type": "2",'
        '"interval_num": "20","interval_rest_num": "7","param": "c1690"}',
        '{"award_id": "9102","AWARD_NAME": "蓝牙耳机","Award_Type": "2",'
        '"INTERVAL_NUM": "200","Interval_Rest_Num": "148","PARAM": "c1690"}',
        '{"award_id": "9103","award_name": "保温杯","award_type": "2","interval_num": "500","param": "c1680"}',
        '{"award_id": "9104","award_name": "跨行\n的奖品","award_type": "2","interval_num": "9",\n'
        '"interval_rest_num": "1","param": "c1680"}',
        '{"award_id": "9105","award_name": "充电宝","award_type": "2",'
        '"interval_num": "120","interval_rest_num": "66","param": "c1681"}',
    ]
    return ('callback({"code": "0","msg": "ok","data": [{"component_id": "1690","award_list": [\r\n%s]}]});'
            % ",\r\n".join(items))


def make_handler(options, state):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"
        # Headers and body go out in two writes; with Nagle's algorithm the
        # body would wait for the client's delayed ACK (about 40 ms a reply).
        disable_nagle_algorithm = True

        def log_message(self, *args):
            pass

        def do_GET(self):
            if self.path.startswith(MODE_PATH):
                self.switch_mode(self.path[len(MODE_PATH):])
                return
            if options.record:
                raw = self.requestline + "\r\n" + "".join(
                    "%s: %s\r\n" % (k, v) for k, v in self.headers.items())
                with open(options.record, "ab") as f:
                    f.write(raw.encode("latin-1", "replace") + b"----\n")
            if options.delay:
                time.sleep(options.delay)
            if self.path != SERVICE_PATH:
                self.answer(404, b"not found", "text/plain")
                return
            mode = state.mode
            if mode == "empty":
                self.answer(200, b"", "text/javascript")
            elif mode == "nomarkers":
                self.answer(200, b'callback({"code": "1","msg": "busy"});', "text/javascript")
            elif mode == "error":
                self.answer(500, "<html><body>服务器错误</body></html>".encode("gbk"), "text/html; charset=GBK")
            elif mode == "varied":
                self.answer(200, varied_reply_text().encode("gbk"), "text/javascript; charset=GBK")
            elif mode == "paces":
                body = paces_reply_text(state.next_paces_query()).encode("gbk")
                self.answer(200, body, "text/javascript; charset=GBK")
            elif mode in ("steady", "changed"):
                body = reply_text(0, PRIZES if mode == "steady" else CHANGED_PRIZES).encode("gbk")
                self.answer(200, body, "text/javascript; charset=GBK")
            else:
                body = reply_text(state.next_query()).encode("gbk")
                self.answer(200, body, "text/javascript; charset=GBK")

        def switch_mode(self, mode):
            if mode not in MODES:
                self.answer(404, b"no such mode", "text/plain")
                return
            state.switch(mode)
            self.answer(200, ("mode %s\n" % mode).encode("ascii"), "text/plain")

        def answer(self, status, body, content_type):
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

    return Handler


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=18631)
    parser.add_argument("--delay", type=float, default=0.0)
    parser.add_argument("--mode", choices=MODES, default="normal")
    parser.add_argument("--record")
    parser.add_argument("--ready")
    options = parser.parse_args()

    server = Server(("127.0.0.1", options.port), make_handler(options, State(options.mode)))
    signal.signal(signal.SIGTERM, lambda *_: threading.Thread(target=server.shutdown).start())
    if options.ready:
        with open(options.ready, "w") as f:
            f.write("ready")
    print("prize service on http://127.0.0.1:%d" % options.port, file=sys.stderr, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()


if __name__ == "__main__":
    main()
