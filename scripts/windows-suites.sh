#!/usr/bin/env bash
# Runs one architecture's Windows suites (its build's CTest tests) under Wine
# on a private Xvfb display, here or, started by scripts/emulated/run-suites.sh,
# inside the emulated machine.
#
#   windows-suites.sh ARCH [CTEST_ARGS...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
arch=$1
shift
. scripts/wine-arches.sh
. scripts/wine-env.sh
. scripts/xvfb.sh
preset=$(parvane_arch_preset "$arch")

cleanup() {
  parvane_stop_xvfb
  (parvane_wine_env "$arch" && "$WINESERVER" -k >/dev/null 2>&1) || true
}
trap cleanup EXIT
parvane_start_xvfb
# A server of the prefix left from before (started without a display, or on
# one that is gone) would keep every window of the run from showing.
(parvane_wine_env "$arch" && "$WINESERVER" -k >/dev/null 2>&1) || true

# Create the prefix and start the wineserver with its system processes now,
# detached from ctest's output pipes (a server started by the first test
# would hold that test's pipe open until it exits), and keep it for the run.
PARVANE_WINE_ARCH=$arch PARVANE_WINESERVER_PERSIST=forever \
  scripts/wine-run.sh cmd /c exit </dev/null >/dev/null 2>&1 || true
# The suites' figures are for 100 %, whatever scale `make run` last left.
PARVANE_WINE_ARCH=$arch scripts/wine-dpi.sh 96 </dev/null >/dev/null 2>&1 || true
ctest --test-dir "build/$preset" --output-on-failure -j2 "$@"
