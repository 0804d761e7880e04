#!/usr/bin/env bash
# `make run`: sets up what is missing, builds the Windows program with the
# windows preset (it asks the stand-in service on 127.0.0.1:18631), starts the
# stand-in (tools/prize_service.py) and runs the program under Wine. Where this
# machine cannot run 32-bit x86 code, the windows64 preset's 64-bit program
# runs instead, and the script says so.
#
# With a display (DISPLAY set) the program runs there until you close it.
# Without one it runs on a private Xvfb display, wide enough for a prize
# window beside the centred main window (2048 x 1024 at 100 %, larger in
# step with the scale): once the window shows the filled list, a screenshot
# of the window is saved to build/windows/parvane-run.png (build/windows64/
# for the 64-bit program) and copied to docs/main-window.png, and the
# program is ended.
#
# PARVANE_SERVICE_DELAY=S (e.g. `make run PARVANE_SERVICE_DELAY=3`) makes the
# stand-in wait S seconds before each answer, so the wait at start shows.
#
# PARVANE_RUN_DPI=D (e.g. `make run PARVANE_RUN_DPI=144` for 150 %) runs the
# program at that display scale (Wine's LogPixels in the prefix, set back to
# 96 at the end); the screenshot then goes to docs/main-window-<percent>.png.
#
# PARVANE_RUN_CHANGES=1 (e.g. `make run PARVANE_RUN_CHANGES=1`) starts the
# stand-in with its steady reply (the same every query); without a display,
# once the list is filled it switches the stand-in to its changed reply
# (tools/prize_service.py) and refreshes once, so the screenshot shows the
# marks on what changed and the status saying so; that screenshot goes to
# docs/main-window-changes.png (docs/main-window-changes-<percent>.png at
# another scale).
#
# Without a display and without PARVANE_RUN_CHANGES, it then right-clicks
# the list's second row: a screenshot of the window with its popup menu goes
# to build/<preset>/parvane-run-menu.png and docs/main-window-menu.png
# (docs/main-window-menu-<percent>.png at another scale), and Esc closes the
# menu. It then queries three times more and opens the history of the
# newest query's first prize: a screenshot of both windows goes to
# build/<preset>/parvane-run-history.png and docs/prize-history.png
# (likewise at another scale). It closes the history, switches the stand-in
# to its paces replies (prizes falling at different paces, one steady, one
# selling out), queries four times more and opens the prize overview: a
# screenshot of it beside the main window goes to
# build/<preset>/parvane-run-overview.png and docs/prize-overview.png
# (likewise at another scale).
#
# PARVANE_RUN_DOCS_DIR=DIR copies the screenshots there instead of docs/, and
# PARVANE_WINEPREFIX=DIR runs the program in another Wine prefix (the test of
# this script uses both, so that it leaves the work tree as it was).
#
# Everything this script starts (the stand-in, Xvfb, the program) it stops
# again, each by its own PID.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

bash scripts/setup.sh
. scripts/wine-arches.sh
# The 32-bit program (the shipped one) where this machine runs it, else the
# 64-bit build of the same sources; PARVANE_WINDOWS_ARCHES=win64 asks for it.
arch=$(parvane_pick_arch) || { echo "run: cannot run the program here" >&2; exit 1; }
export PARVANE_WINE_ARCH=$arch
preset=$(parvane_arch_preset "$arch")
if [ "$arch" = win32 ]; then
  echo "run: the 32-bit program (preset $preset)"
else
  echo "run: the 64-bit program (preset $preset): ${PARVANE_WINDOWS_ARCHES:+PARVANE_WINDOWS_ARCHES asks for it}$(parvane_win32_reason)"
fi

build=${PARVANE_BUILD_DIR:-build/$preset}  # another folder only to try this beside a running build
port=18631
delay=${PARVANE_SERVICE_DELAY:-0}
dpi=${PARVANE_RUN_DPI:-96}
changes=${PARVANE_RUN_CHANGES:-}
docs=${PARVANE_RUN_DOCS_DIR:-docs}  # where the screenshot is copied for the README
case $dpi in ''|*[!0-9]*) echo "run: PARVANE_RUN_DPI must be a number of dots per inch (96 = 100 %)" >&2; exit 1 ;; esac
name=main-window${changes:+-changes}
if [ "$dpi" = 96 ]; then
  shot=$build/parvane-run${changes:+-changes}.png
  docs_shot=$docs/$name.png
else
  percent=$((dpi * 100 / 96))
  shot=$build/parvane-run${changes:+-changes}-$percent.png
  docs_shot=$docs/$name-$percent.png
fi

cmake --preset "$preset" -B "$build" >/dev/null
cmake --build "$build" --target parvane parvane_e2e_probe

service_pid=
program_pid=
work=$(mktemp -d)
. scripts/xvfb.sh

cleanup() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  if [ -n "$service_pid" ]; then
    kill "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
  fi
  if [ "$dpi" != 96 ]; then scripts/wine-dpi.sh 96 >/dev/null 2>&1 || true; fi
  if [ -n "${PARVANE_XVFB_PID:-}" ]; then
    # The prefix's Wine server (kept warm by wine-run.sh) drew on the private
    # display: it goes with it, so the next run starts on its own display.
    (. scripts/wine-env.sh && parvane_wine_env "$arch" && "$WINESERVER" -k >/dev/null 2>&1) || true
  fi
  parvane_stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

# Without a display, the private one comes first. Any Wine process of the
# prefix starts the prefix's server and desktop, which stay tied to the
# display they found: started with none, they leave every later window of
# the prefix without a driver ("nodrv_CreateWindow"). A server left from
# before (another run, a display that is gone) is stopped for the same reason.
if [ -z "${DISPLAY:-}" ]; then
  parvane_start_xvfb "$((2048 * dpi / 96))x$((1024 * dpi / 96))"
  echo "run: no DISPLAY; running the program on a private Xvfb display $DISPLAY"
  (. scripts/wine-env.sh && parvane_wine_env "$arch" && "$WINESERVER" -k >/dev/null 2>&1) || true
fi
# The display scale the program starts with (100 % unless asked).
scripts/wine-dpi.sh "$dpi" >/dev/null 2>&1

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local bound=$1 start=$SECONDS
  shift
  until "$@"; do
    if [ $((SECONDS - start)) -ge "$bound" ]; then return 1; fi
    sleep 0.2
  done
}

mode=normal
if [ -n "$changes" ]; then mode=steady; fi
python3 tools/prize_service.py --port "$port" --delay "$delay" --mode "$mode" --ready "$work/ready" &
service_pid=$!
if ! wait_for 15 test -f "$work/ready"; then
  echo "run: the stand-in service did not start on 127.0.0.1:$port (is the port in use?)" >&2
  exit 1
fi
echo "run: stand-in service on http://127.0.0.1:$port (answers after ${delay} s), PID $service_pid"

if [ -z "${PARVANE_XVFB_PID:-}" ]; then
  echo "run: starting $build/parvane.exe under Wine on display $DISPLAY; close its window to end"
  status=0
  scripts/wine-run.sh "$build/parvane.exe" || status=$?
  echo "run: the program ended (exit code $status)"
  exit "$status"
fi

# The private display: a picture of the window once the list is filled.
scripts/wine-run.sh "$build/parvane.exe" >/dev/null 2>&1 &
program_pid=$!

probe() { scripts/wine-run.sh "$build/e2e/probe.exe" "$@" 2>/dev/null | grep '^{' | tail -n 1; }
# The window shows, and its list holds every row the reply gave.
filled() {
  probe state >"$work/state.json" || return 1
  python3 - "$work/state.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
sys.exit(0 if s.get("visible") and s.get("complete") and s.get("count", 0) > 0 else 1)
PY
}
# The program's own fetch time-out is 60 s; the stand-in's delay comes on top.
bound=$(python3 -c 'import sys; print(90 + int(float(sys.argv[1])))' "$delay")
if ! wait_for "$bound" filled; then
  echo "run: the window did not show a filled list in time" >&2
  exit 1
fi

# Switches the stand-in's replies to mode $1 (tools/prize_service.py).
switch_stand_in() {
  python3 -c 'import sys, urllib.request; urllib.request.urlopen(sys.argv[1], timeout=15).read()' \
    "http://127.0.0.1:$port/stand-in/mode/$1"
}

# Asked for: the stand-in's changed reply, and one refresh that gets it.
if [ -n "$changes" ]; then
  switch_stand_in changed
  first=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["count"])' "$work/state.json")
  probe refresh >/dev/null || true
  # The list holds the second reply's rows too (read again: it has been painted since).
  refreshed() {
    filled && python3 -c 'import json, sys; sys.exit(0 if json.load(open(sys.argv[1]))["count"] > int(sys.argv[2]) else 1)' \
      "$work/state.json" "$first"
  }
  if ! wait_for "$bound" refreshed; then
    echo "run: the window did not show the refreshed list in time" >&2
    exit 1
  fi
fi

geometry=$(python3 -c '
import json, sys
l, t, r, b = json.load(open(sys.argv[1]))["window"]
print("%dx%d+%d+%d" % (r - l, b - t, l, t))' "$work/state.json")
rows=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["count"])' "$work/state.json")
import -window root "$work/screen.png"
convert "$work/screen.png" -crop "$geometry" +repage "$shot"
cp "$shot" "$docs_shot"
echo "run: the window shows $rows rows at $dpi DPI; screenshot saved to $shot (and $docs_shot)"

if [ -z "$changes" ]; then
  # The screen area of the windows of the probe reports given (or of the
  # popup menu of a main window's report), as -crop takes it.
  geometry_of() {
    python3 -c '
import json, sys
places = []
for path in sys.argv[1:]:
    report = json.load(open(path))
    places.append(report["window"])
    if report.get("menu"):
        places.append(report["menu"])
l, t = min(p[0] for p in places), min(p[1] for p in places)
r, bottom = max(p[2] for p in places), max(p[3] for p in places)
print("%dx%d+%d+%d" % (r - l, bottom - t, l, t))' "$@"
  }
  # Saves that area of the screen to the shot and copies it to docs.
  save_shot() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "$1" +repage "$2"
    cp "$2" "$3"
  }
  suffix=${percent:+-$percent}

  # The popup menu of the list's second row, as a right-click opens it.
  xdotool_at() { xdotool "$@" >/dev/null 2>&1; }
  row_point=$(python3 -c '
import json, sys
s = json.load(open(sys.argv[1]))
left, top = s["top_row"][0], s["top_row"][1]
print(left + 40 * s["dpi"] // 96, top + s["row_height"] * 3 // 2)' "$work/state.json")
  # Whether a popup menu shows (yes) or not (no), as the probe reads it.
  menu_shows() {
    probe state >"$work/menu.json" || return 1
    python3 -c 'import json, sys; sys.exit(0 if bool(json.load(open(sys.argv[1])).get("menu")) == (sys.argv[2] == "yes") else 1)' \
      "$work/menu.json" "$1"
  }
  xdotool_at mousemove ${row_point} click 3
  if ! wait_for 30 menu_shows yes; then
    echo "run: the list's popup menu did not open in time" >&2
    exit 1
  fi
  menu_shot=${shot%.png}-menu.png
  menu_docs_shot=$docs/main-window-menu$suffix.png
  save_shot "$(geometry_of "$work/menu.json")" "$menu_shot" "$menu_docs_shot"
  echo "run: the list's popup menu shows over the window; screenshot saved to $menu_shot (and $menu_docs_shot)"
  xdotool_at key Escape
  if ! wait_for 30 menu_shows no; then
    echo "run: the list's popup menu did not close" >&2
    exit 1
  fi

  # A prize's history beside the main window: three more queries (the
  # stand-in lowers every remaining quantity at each), then the history of
  # the newest query's first prize, and a screenshot of both windows.
  for _ in 1 2 3; do probe refresh >/dev/null || true; done
  probe history "$((rows * 3))" >/dev/null || true
  history_shown() {
    probe history-state >"$work/history.json" || return 1
    python3 -c 'import json, sys; h = json.load(open(sys.argv[1])); sys.exit(0 if h.get("found") and h.get("complete") and len(h["rows"]) == 4 else 1)' \
      "$work/history.json"
  }
  if ! wait_for 60 history_shown; then
    echo "run: the prize history window did not show four queries in time" >&2
    exit 1
  fi
  probe state >"$work/state.json" || true
  history_shot=${shot%.png}-history.png
  history_docs_shot=$docs/prize-history$suffix.png
  save_shot "$(geometry_of "$work/state.json" "$work/history.json")" "$history_shot" "$history_docs_shot"
  echo "run: a prize's history shows its 4 queries beside the window; screenshot saved to $history_shot (and $history_docs_shot)"

  # The prize overview in the history's place, after four queries of the
  # stand-in's paces replies: its prizes fall at different paces, one
  # stays, one sells out, one and the two the paces replies leave out are
  # no longer listed, and the newest query changes the falling ones only.
  # A pace needs its queries a second apart at least: the last starts that
  # long after the first has ended.
  probe history-escape >/dev/null || true
  switch_stand_in paces
  probe refresh >/dev/null || true
  paces_start=$(date +%s%N)
  paces_span_passed() { [ $(($(date +%s%N) - paces_start)) -ge 1100000000 ]; }
  probe refresh >/dev/null || true
  probe refresh >/dev/null || true
  wait_for 10 paces_span_passed || true
  probe refresh >/dev/null || true
  probe overview >/dev/null || true
  overview_shown() {
    probe overview-state >"$work/overview.json" || return 1
    python3 -c 'import json, sys; o = json.load(open(sys.argv[1])); sys.exit(0 if o.get("found") and o.get("complete") and len(o["rows"]) == int(sys.argv[2]) else 1)' \
      "$work/overview.json" "$rows"
  }
  if ! wait_for 60 overview_shown; then
    echo "run: the prize overview did not show the $rows prizes in time" >&2
    exit 1
  fi
  # Its list and sparklines painted.
  sleep 1
  # Beside the main window, which stays where the history's picture found it.
  overview_shot=${shot%.png}-overview.png
  overview_docs_shot=$docs/prize-overview$suffix.png
  save_shot "$(geometry_of "$work/state.json" "$work/overview.json")" "$overview_shot" "$overview_docs_shot"
  echo "run: the prize overview ranks the $rows prizes beside the window; screenshot saved to $overview_shot (and $overview_docs_shot)"
fi

# End the program: close its window, and by its PID if it does not go.
probe close >/dev/null || true
if ! wait_for 20 bash -c "! kill -0 $program_pid 2>/dev/null"; then
  kill "$program_pid" 2>/dev/null || true
fi
wait "$program_pid" 2>/dev/null || true
program_pid=
echo "run: done"
