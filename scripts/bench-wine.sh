#!/usr/bin/env bash
# The benchmarks under Wine: builds the Windows program and the Wine bench
# (service address 127.0.0.1:$PARVANE_BENCH_SERVICE_PORT), starts a private
# Xvfb display, the loopback HTTP fixture and the stand-in prize service, runs
# the bench (each case beside its baseline, in rounds) and prints its table of
# medians and ratios. Stops what it started by PID.
#
# The start of the program is measured on every architecture this machine
# runs (scripts/wine-arches.sh: build/bench-wine for 32-bit, build/bench-wine64
# for 64-bit); the other groups on the one the machine picks (the 32-bit
# program where it runs). --only names the groups; growth (1,000 refreshes,
# minutes) runs only when named.
#
#   scripts/bench-wine.sh [--only rebuild,fetch,extract,roads,query,start,overview,growth]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh

. scripts/wine-arches.sh
# The 32-bit program where this machine runs it, else the 64-bit one.
main_arch=$(parvane_pick_arch) || { echo "bench-wine: cannot run Windows programs here" >&2; exit 1; }
read -r -a arches <<<"$(parvane_wine_arches)"
port=${PARVANE_BENCH_SERVICE_PORT:-18697}  # not the demo's 18631: the e2e tests may hold that one
only=rebuild,fetch,extract,roads,query,start,overview
[ "${1:-}" = --only ] && only=${2:?"--only needs a list of groups"}

build_of() {
  local preset
  preset=$(parvane_arch_preset "$1")
  if [ "$1" = "$main_arch" ] && [ -n "${PARVANE_BENCH_WINE_BUILD:-}" ]; then
    echo "$PARVANE_BENCH_WINE_BUILD"
  else
    echo "$top/build/bench-wine${preset#windows}"  # "" or 64
  fi
}

# The groups one architecture runs: all asked for on the picked one, only
# the start on the others.
groups_of() {
  if [ "$1" = "$main_arch" ]; then
    echo "$only"
  elif [[ ",$only," == *,start,* ]]; then
    echo start
  fi
}

for arch in "${arches[@]}"; do
  [ -n "$(groups_of "$arch")" ] || continue
  build=$(build_of "$arch")
  cmake --preset "$(parvane_arch_preset "$arch")" -B "$build" -DPARVANE_SERVICE_HOST="127.0.0.1:$port" >/dev/null
  cmake --build "$build" --target parvane parvane_wine_bench parvane_bare_window parvane_plain_program
done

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
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //')"
. scripts/wine-env.sh
for arch in "${arches[@]}"; do
  groups=$(groups_of "$arch")
  [ -n "$groups" ] || continue
  build=$(build_of "$arch")
  echo
  echo "== $arch ($(parvane_arch_preset "$arch") preset, $build): $groups"
  (
    export PARVANE_WINE_ARCH=$arch
    # A Wine prefix (and so a wineserver) of the bench's own: no other Wine
    # process shares its server, its desktop or the display it is tied to.
    export PARVANE_WINEPREFIX=$build/wineprefix
    parvane_wine_env "$arch"
    # A server of that prefix left from an earlier bench is tied to that
    # bench's display, now gone: stopped, so this one starts on ours.
    "$WINESERVER" -k >/dev/null 2>&1 || true
    trap '"$WINESERVER" -k >/dev/null 2>&1 || true' EXIT
    echo "wine: $("$WINELOADER" --version 2>/dev/null), load average $(cut -d' ' -f1-3 /proc/loadavg)"
    scripts/wine-run.sh "$build/bench-wine/parvane_wine_bench.exe" \
      --fixture-port "$(cat "$work/fixture-port")" \
      --program "$(winpath "$build/parvane.exe")" \
      --plain "$(winpath "$build/bench-wine/parvane_plain_program.exe")" \
      --bare "$(winpath "$build/bench-wine/parvane_bare_window.exe")" \
      --only "$groups"
  ) || status=1
  echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
done
for arch in win32 win64; do
  [[ " ${arches[*]} " == *" $arch "* ]] && continue
  reason=$(parvane_${arch}_reason)
  echo "== $arch: not measured (${reason:-left out by PARVANE_WINDOWS_ARCHES})"
done
exit "${status:-0}"
