#!/usr/bin/env bash
# The benchmarks under Wine: builds the Windows program and the Wine bench
# (windows preset, service address 127.0.0.1:$PARVANE_BENCH_SERVICE_PORT),
# starts a private Xvfb display, the loopback HTTP fixture and the stand-in
# prize service, runs the bench (each case beside its baseline, in rounds)
# and prints its table of medians and ratios. Stops what it started by PID.
#
#   scripts/bench-wine.sh [--only rebuild,fetch,extract,query,start]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh

. scripts/wine-arches.sh
# The 32-bit program where this machine runs it, else the 64-bit one.
arch=$(parvane_pick_arch) || { echo "bench-wine: cannot run Windows programs here" >&2; exit 1; }
export PARVANE_WINE_ARCH=$arch
preset=$(parvane_arch_preset "$arch")
suffix=${preset#windows}  # "" or 64
build=${PARVANE_BENCH_WINE_BUILD:-$top/build/bench-wine$suffix}
port=${PARVANE_BENCH_SERVICE_PORT:-18697}  # not the demo's 18631: the e2e tests may hold that one
# A Wine prefix (and so a wineserver) of the bench's own: no other Wine
# process shares its server, its desktop or the display it is tied to.
export PARVANE_WINEPREFIX=$build/wineprefix

cmake --preset "$preset" -B "$build" -DPARVANE_SERVICE_HOST="127.0.0.1:$port" >/dev/null
cmake --build "$build" --target parvane parvane_wine_bench parvane_bare_window

. scripts/xvfb.sh
work=$(mktemp -d)
fixture_pid=
service_pid=
cleanup() {
  [ -n "$fixture_pid" ] && { kill "$fixture_pid" 2>/dev/null || true; wait "$fixture_pid" 2>/dev/null || true; }
  [ -n "$service_pid" ] && { kill "$service_pid" 2>/dev/null || true; wait "$service_pid" 2>/dev/null || true; }
  parvane_stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
parvane_start_xvfb

python3 tests/fixtures/http_fixture.py --port-file "$work/fixture-port" &
fixture_pid=$!
python3 tools/prize_service.py --port "$port" --ready "$work/service-ready" 2>/dev/null &
service_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/fixture-port" ] && [ -s "$work/service-ready" ] && break
  kill -0 "$fixture_pid" 2>/dev/null && kill -0 "$service_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/fixture-port" ] || [ ! -s "$work/service-ready" ]; then
  echo "bench-wine: the HTTP fixture or the prize service (port $port) did not start" >&2
  exit 1
fi

# Windows paths of the two programs whose start is timed (Wine maps / to Z:).
winpath() { local p; p=$(cd "$(dirname "$1")" && pwd)/$(basename "$1"); printf 'Z:%s' "${p//\//\\}"; }

echo "== Benchmarks under Wine"
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
. scripts/wine-env.sh
parvane_wine_env "$arch"
echo "wine: $("$WINELOADER" --version 2>/dev/null), $arch (preset $preset)"
scripts/wine-run.sh "$build/bench-wine/parvane_wine_bench.exe" \
  --fixture-port "$(cat "$work/fixture-port")" \
  --program "$(winpath "$build/parvane.exe")" \
  --bare "$(winpath "$build/bench-wine/parvane_bare_window.exe")" \
  "$@"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
