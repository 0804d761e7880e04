#!/usr/bin/env bash
# Sets up what is missing, checks the layout (clang-format), builds the host
# and the Windows presets with warnings as errors, runs clang-tidy, and runs
# every test: the core natively (with ASan/UBSan), everything else under Wine
# on a private Xvfb display.
#
# Each architecture's Windows suites run where scripts/wine-arches.sh says
# (parvane_arch_road): natively where this machine runs that code; the 32-bit
# suites, which check the shipped program, inside the emulated machine
# (scripts/emulated/) where it cannot. The log says where each ran. The
# 32-bit program's checks that need no Windows (labels "static" and
# "release": the program's PE facts, its release zip) run here in
# any case. PARVANE_WINDOWS_ARCHES ("win32", "win64" or "win32 win64") and
# PARVANE_EMULATION (off, force) change the choice.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
. scripts/wine-arches.sh

declare -A road
for arch in win32 win64; do
  road[$arch]=$(parvane_arch_road "$arch")
  case ${road[$arch]} in
    native) where=natively ;;
    emulated) where="in the emulated machine" ;;
    *) where=${road[$arch]} ;;
  esac
  echo "== Windows suites, $arch: $where"
done
runs() { [ "${road[$1]}" = native ] || [ "${road[$1]}" = emulated ]; }
# clang-tidy reads the Windows code of one Windows build (parvane_tidy_arch).
tidy_arch=$(parvane_tidy_arch)
echo "== clang-tidy reads build/$(parvane_arch_preset "$tidy_arch") for the Windows code"
if [ "${road[win32]}" = emulated ]; then
  bash scripts/setup.sh emulated
  # The guest's disk and Wine prefixes (when not cached yet) take a while:
  # make them while the builds run. run-suites.sh waits for them (they are
  # made under a lock) and reports any failure.
  mkdir -p build/emulated
  (image=$(bash scripts/emulated/image.sh) && bash scripts/emulated/prefixed-disk.sh "$image") \
    >build/emulated/prepare.log 2>&1 </dev/null &
fi

status=0
# The layout first: it takes seconds and names each file out of format.
echo "== format check (clang-format, .clang-format)"
bash scripts/format.sh --check || status=1

# Every build of the project's own targets fails on a compiler warning.
echo "== builds: native, windows and windows64 with warnings as errors"
werror=-DPARVANE_WARNINGS_AS_ERRORS=ON
cmake --preset native "$werror" >/dev/null
cmake --build build/native
cmake --preset windows "$werror" >/dev/null
if runs win32 || [ "$tidy_arch" = win32 ]; then
  cmake --build build/windows
else
  # Not run, but built: the static checks read the program and the library.
  cmake --build build/windows --target parvane skinlib
fi
if runs win64; then
  cmake --preset windows64 "$werror" >/dev/null
  cmake --build build/windows64
fi

# clang-tidy reads every file again (minutes): it runs at the lowest
# priority beside the tests, taking only what they leave of the processors,
# and reports at the end.
echo "== clang-tidy (.clang-tidy) started beside the tests; its report comes last"
nice -n 19 bash scripts/tidy.sh "$tidy_arch" >build/tidy.log 2>&1 &
tidy_pid=$!

echo "== native tests (ASan, UBSan)"
ctest --test-dir build/native --output-on-failure || status=1

# The suites that run here first, the emulated machine's after them: the
# guest's disk and prefixes may still be in the making (above), and the wait
# for them then passes while the native suites run instead of before them.
natives=()
others=()
for arch in win32 win64; do
  if [ "${road[$arch]}" = native ]; then natives+=("$arch"); else others+=("$arch"); fi
done
order=("${natives[@]}" "${others[@]}")
for arch in "${order[@]}"; do
  preset=$(parvane_arch_preset "$arch")
  case ${road[$arch]} in
    native)
      echo "== Windows tests, $arch, natively under Wine (build/$preset)"
      bash scripts/windows-suites.sh "$arch" || status=1
      ;;
    emulated)
      echo "== Windows tests, $arch, in the emulated machine (build/$preset)"
      bash scripts/emulated/run-suites.sh || status=1
      ;;
    *)
      echo "$arch Windows tests ${road[$arch]}"
      ;;
  esac
done

if [ "${road[win32]}" != native ]; then
  echo "== static and release checks of the 32-bit program, here (no Wine)"
  ctest --test-dir build/windows -L 'static|release' --output-on-failure || status=1
fi
bash scripts/release-check.sh || status=1
echo "== clang-tidy: native build, then the Windows code with the MinGW target"
if wait "$tidy_pid"; then
  cat build/tidy.log
else
  cat build/tidy.log
  status=1
fi
if ! runs win32 && ! runs win64; then
  echo "no Windows tests could run: $(parvane_win32_reason); $(parvane_win64_reason)" >&2
  status=1
fi
exit $status
