"""What the end-to-end tests share: the paths they were given, the program
under Wine, the probe that reads its window, the stand-in service, a person's
mouse and keys (xdotool), the clipboard (xclip), the rows the stand-in's
replies must give and the query status texts.

Every wait polls its condition with a bound; nothing sleeps to pass. Where
the machine is slower (the emulated machine of the 32-bit road), the
environment's PARVANE_TIME_SCALE widens every bound by that factor.
"""
import json
import os
import signal
import subprocess
import sys
import tempfile
import time
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
SERVICE_PORT = 18631

# Set by run_e2e.py before the tests run. SKIN_LIBRARY is the skin library
# the program carries; FOREIGN_LIBRARY one named like it that is not it (it
# logs being loaded and called in foreign-library.log beside itself).
EXE = PROBE = SOURCE = WINE_RUN = WORK = SKIN_LIBRARY = FOREIGN_LIBRARY = None
ENV = None


def configure(exe, probe, source, wine_run, work, env, skin_library=None, foreign_library=None):
    global EXE, PROBE, SOURCE, WINE_RUN, WORK, ENV, SKIN_LIBRARY, FOREIGN_LIBRARY
    EXE, PROBE, SOURCE, WINE_RUN, WORK, ENV = exe, probe, source, wine_run, work, env
    SKIN_LIBRARY, FOREIGN_LIBRARY = skin_library, foreign_library
    sys.path.insert(0, os.path.join(source, "tools"))


TIME_SCALE = float(os.environ.get("PARVANE_TIME_SCALE") or 1)


def scaled(bound):
    """A bound in seconds, widened by PARVANE_TIME_SCALE."""
    return bound * TIME_SCALE


def poll(condition, bound, interval=0.1, what="condition"):
    """condition() until it gives a true value (returned) or bound seconds
    (scaled) pass."""
    bound = scaled(bound)
    end = time.monotonic() + bound
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("gave up after %.0f s waiting for %s" % (bound, what))
        time.sleep(interval)


# ---- the rows the stand-in's replies give

# (name, total, remaining) of the stand-in's first reply, as the list must
# show them; a name that holds a space stays whole in the first column.
FIRST_BATCH = [
    ("智能手表", "50", "31"),
    ("蓝牙耳机", "200", "148"),
    ("Kindle 阅读器", "20", "7"),
    ("保温杯", "500", "412"),
    ("帆布袋", "800", "655"),
    ("充电宝", "120", "66"),
    ("机械键盘", "30", "12"),
    ("电影票", "300", "201"),
]


# The rows of the stand-in's "varied" reply: the name's JSON-escaped quotes
# lose their quote marks in the report line; the third prize has no remaining
# quantity, so the remaining quantities behind it move up one row; the name
# and the total that a line break splits give no value.
VARIED_ROWS = [
    ("Kindle \\Paperwhite\\ 阅读器", "20", "7"),
    ("蓝牙耳机", "200", "148"),
    ("保温杯", "500", "66"),
    ("充电宝", "120", ""),
]

# What the program is started with to run it as on a Windows without VBScript:
# the scripting engine's DLL switched off (beside wine-run.sh's own overrides).
NO_VBSCRIPT = {"WINEDLLOVERRIDES": "mscoree,mshtml=;vbscript=d"}


def batch(query):
    """The rows of the stand-in's reply number `query` (0 for the first):
    every remaining quantity is `query` lower."""
    return [(name, total, str(max(0, int(rest) - query))) for name, total, rest in FIRST_BATCH]


def batch_number(rows):
    """Which reply of the stand-in these eight rows came from, or None."""
    for query in range(0, 200):
        if list(rows) == batch(query):
            return query
    return None


# ---- the query status over the banner: "HH:MM:SS " and one of these

WAITING = "正在查询…"
NO_PRIZES = "查询完成，回复中没有奖品"
NO_REPLY = "查询失败：无法连接服务器"
TIMED_OUT = "查询失败：服务器 60 秒未答复"
# The program reads no reply body past this many bytes (src/web/reply_ceiling.h).
BODY_CEILING = 128 << 20
TOO_LARGE = "查询失败：回复超过 128 MB"


def prizes(n, changed=None, gone=0):
    """A query that found n prizes; against the query before it (None: there
    was none), changed of its rows are changed or new and gone of that
    query's prizes are missing."""
    text = "查询完成，%d 项奖品" % n
    if changed is not None:
        text += "，%d 项有变化" % changed if changed else "，无变化"
    if gone:
        text += "，%d 项不再出现" % gone
    return text


def server_returned(status):
    return "查询失败：服务器返回 %s" % status


def seconds_of_day(clock):
    hours, minutes, seconds = (int(part) for part in clock.split(":"))
    return hours * 3600 + minutes * 60 + seconds


def clock_now():
    return time.strftime("%H:%M:%S")


def clock_within(clock, first, last):
    """Whether the clock time lies from first to last (a second of slack
    either side), midnight included."""
    day = 24 * 3600
    start = (seconds_of_day(first) - 1) % day
    return (seconds_of_day(clock) - start) % day <= (seconds_of_day(last) + 1 - start) % day


# ---- the probe

class State:
    def __init__(self, data):
        self.data = data
        self.found = data.get("found", False)
        self.visible = data.get("visible", False)
        self.pid = data.get("pid")
        self.workers = data.get("workers")
        self.private = data.get("private")  # the program's private bytes
        self.menu = data.get("menu")
        self.window = data.get("window")
        self.list_rect = data.get("list")
        self.count = data.get("count", 0)
        self.complete = data.get("complete", False)
        self.rows = [tuple(bytes.fromhex(cell).decode("gbk") for cell in row) for row in data.get("rows", [])]
        self.log = bytes.fromhex(data.get("log", "")).decode("gbk", "replace")
        status = bytes.fromhex(data.get("status", "")).decode("gbk", "replace")
        # "HH:MM:SS wording" split in two; the clock is None when the text has no such start.
        clock, _, wording = status.partition(" ")
        valid = len(clock) == 8 and clock[2] == clock[5] == ":" and clock.replace(":", "").isdigit()
        self.status_clock, self.status = (clock, wording) if valid else (None, status)
        self.status_place = data.get("status_place")
        self.banner_place = data.get("banner_place")
        self.status_visible = data.get("status_visible", False)
        self.focus = data.get("focus")
        gbk = lambda key: bytes.fromhex(data.get(key, "")).decode("gbk", "replace")
        self.caption, self.site_left, self.address, self.site_right = (
            gbk(key) for key in ("caption", "site_left", "address", "site_right"))
        self.headers = [bytes.fromhex(h).decode("gbk", "replace") for h in data.get("headers", [])]
        # For the display scale: the screen as the (DPI-aware) probe sees it,
        # every control's place by id, the list's measures, the caption
        # text's width against its room, the loading window's client size.
        self.screen = data.get("screen")
        self.dpi = data.get("dpi")
        self.controls = {int(id): place for id, place in data.get("controls", {}).items()}
        self.columns = data.get("columns")
        self.row_height = data.get("row_height")
        self.caption_width = data.get("caption_width")
        self.caption_room = data.get("caption_room")
        self.close_button = data.get("close_button")
        self.loading = data.get("loading")

    def __repr__(self):
        return "State(found=%s visible=%s count=%s workers=%s status=%s %s rows=%s)" % (
            self.found, self.visible, self.count, self.workers, self.status_clock, self.status, self.rows)


def probe(*args, bound=120, env=None):
    # Output through a file, not a pipe: a Wine process started on the way
    # (the server, the desktop) could hold a pipe open long after the probe ends.
    with tempfile.TemporaryFile(dir=WORK) as out:
        subprocess.run([WINE_RUN, PROBE, *args], env=env or ENV, stdin=subprocess.DEVNULL, stdout=out,
                       stderr=subprocess.STDOUT, timeout=scaled(bound))
        out.seek(0)
        text = out.read().decode("utf-8", "replace")
    lines = [line for line in text.splitlines() if line.startswith("{")]
    if not lines:
        raise AssertionError("probe %s gave no report: %r" % (args, text))
    return State(json.loads(lines[-1]))


def state():
    return probe("state")


def message_box(press=False):
    """The message box another program shows, as (caption, text), or None
    while none shows; with press, its OK is pressed as well."""
    data = probe("box", *(["press"] if press else [])).data
    if not data.get("box") or not data.get("complete"):
        return None
    return tuple(bytes.fromhex(data[key]).decode("gbk", "replace") for key in ("caption", "text"))


# The fatal error's box when the skin library's entry cannot be bound.
ERROR_CAPTION = "错误"
BINDING_FAILURE = "运行时出错!\r\n\r\n错误信息：无法找到指定DLL库文件“SkinH_EL.dll”中的输出命令“SkinH_AttachEx”\r\n"


def refresh():
    """Has the window run the refresh command to its end (fetch included)."""
    s = probe("refresh", str(int(scaled(90) * 1000)))
    if not s.data.get("handled"):
        raise AssertionError("the window did not handle the refresh command: %r" % s)
    return s


def prize_window_state(command):
    """A prize window the main window owns, as the probe reads it (command
    history-state or overview-state): found, caption, summary and rows,
    decoded."""
    with tempfile.TemporaryFile(dir=WORK) as out:
        subprocess.run([WINE_RUN, PROBE, command], env=ENV, stdin=subprocess.DEVNULL, stdout=out,
                       stderr=subprocess.STDOUT, timeout=scaled(120))
        out.seek(0)
        lines = [line for line in out.read().decode("utf-8", "replace").splitlines() if line.startswith("{")]
    if not lines:
        raise AssertionError("probe %s gave no report" % command)
    data = json.loads(lines[-1])
    gbk = lambda text: bytes.fromhex(text).decode("gbk", "replace")
    data["caption"] = gbk(data.get("caption", ""))
    data["summary"] = gbk(data.get("summary", ""))
    data["rows"] = [tuple(gbk(cell) for cell in row) for row in data.get("rows", [])]
    return data


def history_state():
    """The prize history window: rows of (time, total, remaining)."""
    return prize_window_state("history-state")


def overview_state():
    """The prize overview: rows of (name, total, remaining, pace, run-out)."""
    return prize_window_state("overview-state")


def wait_for_rows(count, bound=30):
    return poll(lambda: (lambda s: s if s.found and s.count == count and s.complete else None)(state()), bound,
                what="%d rows" % count)


def wait_for_status(wording, bound=30):
    return poll(lambda: (lambda s: s if s.found and s.status == wording else None)(state()), bound,
                what="the status %r" % wording)


def wait_shown(bound=60):
    return poll(lambda: (lambda s: s if s.found and s.visible else None)(state()), bound, what="the window to show")


# ---- the display scale

def set_dpi(dpi):
    """The display scale of the test prefix (LogPixels; 96 is 100 %). Wine
    reads it when each program starts."""
    subprocess.run([os.path.join(SOURCE, "scripts", "wine-dpi.sh"), str(dpi)], env=ENV, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=scaled(120))


# ---- the program

def windows_path(path):
    """A Unix path as Wine's drive Z: names it."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


# ---- what the programs of a test said

# Wine's error channel (where it reports an unhandled exception), each line
# with its time (seconds on the machine's monotonic clock, as
# time.monotonic() gives them) and every library the program loads: the
# loads mark the steps of its start (the skin library, then WinInet for the
# first request).
PROGRAM_WINEDEBUG = "err+all,fixme-all,+timestamp,+loaddll"
# What Wine and the C++ runtime print when a program faults.
FAULT_WORDS = ("Unhandled", "page fault", "terminate called", "abnormal program termination")

_logs = []
_test_name = "test"


def begin_test(name):
    """A new test: the program logs kept so far belong to the one before."""
    global _test_name
    _test_name = name.rsplit(".", 1)[-1]
    _logs.clear()


def program_logs():
    """The Wine output files of the programs the current test started."""
    return list(_logs)


def _new_log():
    folder = os.path.join(WORK, "logs")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "%s-%d.log" % (_test_name, len(_logs) + 1))
    _logs.append(path)
    return path


class Program:
    """parvane.exe under Wine; ended by its own PID if a test leaves it running.
    exe: another copy of the program; temp: a folder for its TEMP and TMP
    (started through the probe, which sets them); env: the environment
    (PARVANE_WINE_LOCALE picks the code page). What Wine prints for it goes
    to a file of the test's own (program_logs()), shown when the test fails."""

    def __init__(self, exe=None, temp=None, env=None):
        exe = exe or EXE
        command = [WINE_RUN, exe] if temp is None else [WINE_RUN, PROBE, "start", windows_path(temp), windows_path(exe)]
        self.log = _new_log()
        with open(self.log, "w") as out:
            out.write("%.3f started: %s\n" % (time.monotonic(), " ".join(command)))
            out.flush()
            self.process = subprocess.Popen(command, env=dict(env or ENV, WINEDEBUG=PROGRAM_WINEDEBUG),
                                            cwd=os.path.dirname(exe), stdin=subprocess.DEVNULL, stdout=out,
                                            stderr=subprocess.STDOUT, start_new_session=True)

    def faults(self):
        """The lines of the program's Wine output that report a fault."""
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return [line.rstrip() for line in f if any(word in line for word in FAULT_WORDS)]

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, bound):
        try:
            return self.process.wait(timeout=scaled(bound))
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end within %.0f s" % scaled(bound))

    def close_and_wait(self, bound=30):
        probe("close")
        return self.wait_exit(bound)

    def kill(self):
        if self.running():
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()


# ---- a person at the screen

def xdotool(*args):
    subprocess.run(["xdotool", *args], env=ENV, check=True, timeout=scaled(30))


def choose_refresh_from_menu(at=None):
    """Right-clicks the prize list (at `at`, screen coordinates, or the middle
    of its empty area), waits for the popup menu and chooses its one entry
    with the keyboard. Returns (cursor, menu rectangle)."""
    s = state()
    if at is None:
        left, top, right, bottom = s.list_rect
        at = ((left + right) // 2, bottom - 30)
    xdotool("mousemove", str(at[0]), str(at[1]))
    xdotool("click", "3")
    shown = poll(lambda: (lambda s: s if s.menu else None)(state()), 15, what="the popup menu")
    xdotool("key", "Down", "Return")
    poll(lambda: not state().menu, 15, what="the popup menu to close")
    return at, shown.menu


def click(at, button="1"):
    xdotool("mousemove", str(at[0]), str(at[1]))
    xdotool("click", button)


def clipboard_text():
    """The clipboard's text as X clients get it (UTF8_STRING), or None while
    nothing offers it."""
    done = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"], env=ENV,
                          stdin=subprocess.DEVNULL, capture_output=True, timeout=scaled(15))
    return done.stdout.decode("utf-8") if done.returncode == 0 else None


# ---- the stand-in service (tools/prize_service.py)

def switch_stand_in(mode):
    """Has the running stand-in answer the following queries in `mode`."""
    url = "http://127.0.0.1:%d/stand-in/mode/%s" % (SERVICE_PORT, mode)
    with urllib.request.urlopen(url, timeout=scaled(15)) as answer:
        assert answer.read().decode("ascii").strip() == "mode " + mode


class StandIn:
    def __init__(self, *options):
        self.dir = tempfile.mkdtemp(prefix="standin-", dir=WORK)
        self.record = os.path.join(self.dir, "requests.txt")
        ready = os.path.join(self.dir, "ready")
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(SOURCE, "tools", "prize_service.py"), "--port", str(SERVICE_PORT),
             "--record", self.record, "--ready", ready, *options],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        poll(lambda: os.path.exists(ready) or self.process.poll() is not None, 15, 0.05, "the stand-in to listen")
        if self.process.poll() is not None:
            raise AssertionError("the stand-in did not start (port %d busy?)" % SERVICE_PORT)

    def requests(self):
        if not os.path.exists(self.record):
            return []
        with open(self.record, "rb") as f:
            text = f.read().decode("latin-1")
        return [r for r in text.split("----\n") if r.strip()]

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
