#!/usr/bin/env bash
# Sets up what is missing, builds the host and the Windows presets, and runs
# every test: the core natively (with ASan/UBSan), everything else under Wine
# on a private Xvfb display.
#
# The Windows suites run for each architecture this machine runs natively
# (scripts/wine-arches.sh): where 32-bit x86 code runs, the 32-bit suites,
# which check the shipped program, and the 64-bit ones beside them; where it
# cannot, only the 64-bit suites, and the run says what it skipped. The
# 32-bit program is built everywhere, and its checks that need no Windows
# (label "static") run everywhere. PARVANE_WINDOWS_ARCHES ("win32", "win64"
# or "win32 win64") overrides the choice.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
. scripts/wine-arches.sh
. scripts/wine-env.sh
. scripts/xvfb.sh

arches=$(parvane_wine_arches)
has_arch() { case " $arches " in *" $1 "*) return 0 ;; esac; return 1; }
echo "== Windows architectures run here: ${arches:-none}${PARVANE_WINDOWS_ARCHES:+ (PARVANE_WINDOWS_ARCHES)}"

cmake --preset native >/dev/null
cmake --build build/native
cmake --preset windows >/dev/null
if has_arch win32; then
  cmake --build build/windows
else
  # Not run here, but built: the static checks read the program and the library.
  cmake --build build/windows --target parvane skinlib
fi
if has_arch win64; then
  cmake --preset windows64 >/dev/null
  cmake --build build/windows64
fi

servers=()
cleanup() {
  parvane_stop_xvfb
  local arch
  for arch in "${servers[@]}"; do
    (parvane_wine_env "$arch" && "$WINESERVER" -k >/dev/null 2>&1) || true
  done
}
trap cleanup EXIT
parvane_start_xvfb

status=0
echo "== native tests (ASan, UBSan)"
ctest --test-dir build/native --output-on-failure || status=1

for arch in $arches; do
  preset=$(parvane_arch_preset "$arch")
  echo "== Windows tests under Wine: $arch (build/$preset)"
  # Create the prefix and start the wineserver with its system processes now,
  # detached from ctest's output pipes (a server started by the first test
  # would hold that test's pipe open until it exits), and keep it for the run.
  servers+=("$arch")
  PARVANE_WINE_ARCH=$arch PARVANE_WINESERVER_PERSIST=forever \
    scripts/wine-run.sh cmd /c exit </dev/null >/dev/null 2>&1 || true
  ctest --test-dir "build/$preset" --output-on-failure -j2 || status=1
done

if ! has_arch win32; then
  reason=$(parvane_win32_reason)
  echo "32-bit Windows tests skipped: ${reason:-PARVANE_WINDOWS_ARCHES leaves them out}"
  echo "== static checks of the 32-bit program (no Wine)"
  ctest --test-dir build/windows -L static --output-on-failure || status=1
fi
bash scripts/release-check.sh || status=1
if [ -z "$arches" ]; then
  echo "no Windows tests could run: $(parvane_win32_reason); $(parvane_win64_reason)" >&2
  status=1
fi
exit $status
