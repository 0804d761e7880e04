#!/usr/bin/env python3
"""A prize-draw service that misbehaves on purpose, for the end-to-end fault
tests of the real program. It answers the same path as the stand-in
(tools/prize_service.py) and, when it behaves, with the same reply; the fault
it shows can be changed while it runs.

Listens on 127.0.0.1 only. Faults (what every answer to the service path is):

  normal        the stand-in's reply (remaining quantities one lower per reply)
  hold          the stand-in's reply, but only once release() is called
  nomarkers     a reply without any marker text
  empty         status 200 with an empty body
  error         status 500 with an HTML error page
  cut           the headers announce the whole reply; the first three prizes
                are sent, then the connection is closed
  huge          a 64 MiB body: blanks, then the reply at its very end
  endless       status 200 and a body of blanks without end (no Content-Length),
                sent as fast as it is read until the client closes the
                connection (or 120 s, scaled, pass)
  bigheaders    8 KiB of extra header lines, then the reply
  ctrlz         a header line whose value holds the byte 0x1A, then the reply
  redirectloop  302 to the very address asked for, every time
  untrusted     302 to the same path on an HTTPS server whose certificate is
                self-signed (tests/fixtures/tls_fixture.py, made with openssl);
                that server would answer with the full reply

Each request's raw head is kept (requests()), with the fault that answered it
and, for an endless body, when its bytes passed a size and whether the client
closed the connection.
Use it in-process (FaultService(...).start()), or on its own to look at a
fault by hand:
  python3 tests/e2e/fault_service.py --fault cut [--port 18631]
"""
import argparse
import os
import signal
import socket
import socketserver
import sys
import threading
import time

_here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(_here, "..", "..", "tools"))
sys.path.insert(0, os.path.join(_here, "..", "fixtures"))
import prize_service  # noqa: E402
from time_scale import scaled  # noqa: E402
from tls_fixture import TlsFixture, read_head  # noqa: E402

SERVICE_PATH = prize_service.SERVICE_PATH
HUGE_SIZE = 64 << 20
ENDLESS_BLOCK = 1 << 20
BIG_HEADERS = 8 << 10
FAULTS = ["normal", "hold", "nomarkers", "empty", "error", "cut", "huge", "endless", "bigheaders", "ctrlz",
          "redirectloop", "untrusted"]


def answer(status, reason, headers, body, length=None):
    lines = ["HTTP/1.1 %d %s" % (status, reason)] + headers
    lines.append("Content-Length: %d" % (len(body) if length is None else length))
    lines.append("Connection: close")
    return ("\r\n".join(lines) + "\r\n\r\n").encode("latin-1") + body


def cut_point(body, prizes):
    """Where the body ends after its first `prizes` complete prize entries."""
    at = 0
    for _ in range(prizes):
        at = body.index(b'"param": "', at) + 1
    return body.index(b"}", at) + 1


class Request:
    def __init__(self, raw, fault, query):
        self.raw = raw
        self.fault = fault
        self.query = query  # the stand-in's query number of the reply, or None
        # An endless body: the time.monotonic() at which the bytes sent passed
        # FaultService's mark (None until they do), and whether the client
        # closed the connection while it was being sent.
        self.passed_mark_at = None
        self.closed_by_client = False

    @property
    def target(self):
        line = self.raw.split(b"\r\n", 1)[0].decode("latin-1")
        words = line.split(" ")
        return words[1] if len(words) > 1 else ""


class _Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


class FaultService:
    """mark: the number of body bytes of an endless body whose passing is
    timed (Request.passed_mark_at)."""

    def __init__(self, port=18631, fault="normal", workdir=None, mark=0):
        self._port = port
        self._fault = fault
        self._mark = mark
        self._lock = threading.Lock()
        self._requests = []
        self._replies = 0
        self._release = threading.Event()
        self._server = None
        self._thread = None
        self._workdir = workdir
        self._tls = None

    # ---- life

    def start(self):
        service = self

        class Handler(socketserver.BaseRequestHandler):
            def handle(self):
                self.request.settimeout(scaled(30))
                try:
                    raw = read_head(self.request)
                    if raw is not None:
                        service._serve(self.request, raw)
                except OSError:
                    pass

        self._server = _Server(("127.0.0.1", self._port), Handler)
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()
        return self

    def stop(self):
        """Stops listening (a connection is then refused); held answers go out."""
        self._release.set()
        if self._server:
            self._server.shutdown()
            self._server.server_close()
            self._thread.join()
            self._server = None

    def close(self):
        self.stop()
        if self._tls:
            self._tls.stop()
            self._tls = None

    # ---- control

    def set_fault(self, fault):
        if fault not in FAULTS:
            raise ValueError(fault)
        with self._lock:
            self._fault = fault
            if fault == "hold":
                self._release.clear()
        if fault == "untrusted":
            self.tls()

    def release(self):
        self._release.set()

    def requests(self):
        with self._lock:
            return list(self._requests)

    def tls(self):
        """The HTTPS server of the 'untrusted' fault (made on first use); it
        would answer with the stand-in's first reply."""
        if self._tls is None:
            self._tls = TlsFixture(prize_service.reply_text(0).encode("gbk"), self._workdir).start()
        return self._tls

    # ---- answers

    def _serve(self, sock, raw):
        with self._lock:
            fault = self._fault
            query = None
            if fault in ("normal", "hold", "cut", "huge", "bigheaders", "ctrlz"):
                query = self._replies
                self._replies += 1
            request = Request(raw, fault, query)
            self._requests.append(request)
        if request.target != SERVICE_PATH:
            sock.sendall(answer(404, "Not Found", [], b"not found"))
            return
        gbk = ["Content-Type: text/javascript; charset=GBK"]
        reply = prize_service.reply_text(query).encode("gbk") if query is not None else b""
        if fault == "hold":
            self._release.wait(120)
            sock.sendall(answer(200, "OK", gbk, reply))
        elif fault == "normal":
            sock.sendall(answer(200, "OK", gbk, reply))
        elif fault == "nomarkers":
            sock.sendall(answer(200, "OK", gbk, b'callback({"code": "1","msg": "busy"});'))
        elif fault == "empty":
            sock.sendall(answer(200, "OK", gbk, b""))
        elif fault == "error":
            page = "<html><body>服务器错误</body></html>".encode("gbk")
            sock.sendall(answer(500, "Internal Server Error", ["Content-Type: text/html; charset=GBK"], page))
        elif fault == "cut":
            whole = answer(200, "OK", gbk, reply)
            head = len(whole) - len(reply)
            sock.sendall(whole[: head + cut_point(reply, 3)])
            sock.shutdown(socket.SHUT_WR)
        elif fault == "huge":
            # The prizes come last: they show only when the whole body was read.
            sock.sendall(answer(200, "OK", gbk, b" " * (HUGE_SIZE - len(reply)), length=HUGE_SIZE))
            sock.sendall(reply)
        elif fault == "endless":
            self._send_endless(sock, request, gbk)
        elif fault == "bigheaders":
            filler, n = [], 0
            while sum(len(line) + 2 for line in filler) < BIG_HEADERS:
                filler.append("X-Filler-%d: %s" % (n, "f" * 100))
                n += 1
            sock.sendall(answer(200, "OK", gbk + filler, reply))
        elif fault == "ctrlz":
            sock.sendall(answer(200, "OK", gbk + ["X-Control: before\x1aafter"], reply))
        elif fault == "redirectloop":
            sock.sendall(answer(302, "Found", ["Location: http://127.0.0.1:%d%s" % (self._port, SERVICE_PATH)], b""))
        elif fault == "untrusted":
            location = "https://127.0.0.1:%d%s" % (self.tls().port, SERVICE_PATH)
            sock.sendall(answer(302, "Found", ["Location: " + location], b""))

    def _send_endless(self, sock, request, headers):
        sock.sendall(("\r\n".join(["HTTP/1.1 200 OK"] + headers + ["Connection: close"]) + "\r\n\r\n").encode("latin-1"))
        block = b" " * ENDLESS_BLOCK
        sent = 0
        end = time.monotonic() + scaled(120)
        try:
            while time.monotonic() < end:
                sock.sendall(block)
                sent += len(block)
                if sent > self._mark and request.passed_mark_at is None:
                    with self._lock:
                        request.passed_mark_at = time.monotonic()
        except TimeoutError:
            pass  # the client stopped reading and kept the connection open
        except OSError:  # the client closed the connection
            with self._lock:
                request.closed_by_client = True


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=18631)
    parser.add_argument("--fault", choices=FAULTS, default="normal")
    options = parser.parse_args()
    service = FaultService(options.port, options.fault).start()
    if options.fault == "untrusted":
        service.set_fault("untrusted")
    print("fault service (%s) on http://127.0.0.1:%d" % (options.fault, options.port), file=sys.stderr, flush=True)
    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    signal.signal(signal.SIGINT, lambda *_: stop.set())
    while not stop.wait(0.5):
        pass
    service.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
