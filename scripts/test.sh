#!/usr/bin/env bash
# Sets up what is missing, builds the host and the Windows presets, and runs
# every test: the core natively (with ASan/UBSan), everything else under Wine
# on a private Xvfb display.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh

cmake --preset native >/dev/null
cmake --build build/native
cmake --preset windows >/dev/null
cmake --build build/windows

. scripts/xvfb.sh
export WINEPREFIX=$top/build/wineprefix
cleanup() {
  parvane_stop_xvfb
  WINEPREFIX=$top/build/wineprefix wineserver -k >/dev/null 2>&1 || true
}
trap cleanup EXIT
parvane_start_xvfb

# Create the prefix and start the wineserver with its system processes now,
# detached from ctest's output pipes (a server started by the first test would
# hold that test's pipe open until it exits), and keep it for the whole run.
PARVANE_WINESERVER_PERSIST=forever scripts/wine-run.sh cmd /c exit </dev/null >/dev/null 2>&1 || true

status=0
echo "== native tests (ASan, UBSan)"
ctest --test-dir build/native --output-on-failure || status=1
echo "== Windows tests under Wine"
ctest --test-dir build/windows --output-on-failure -j2 || status=1
exit $status
