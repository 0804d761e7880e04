#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over what the builds
# compile, and fails on any finding:
#   - natively (build/native's compile_commands.json): the portable core under
#     src/, tests/native/ and fuzz/;
#   - with the MinGW target of one Windows build: every src/*/*_win32.cpp,
#     tests/win32/, bench/win32/ and skinlib/. clang reads MinGW-w64's own
#     headers and GCC's libstdc++ for that target, with its own built-in
#     headers in place of GCC's.
#
#   tidy.sh [ARCH]   ARCH win32 (the default): build/windows, i686-w64-mingw32;
#                    win64: build/windows64, x86_64-w64-mingw32
#
# Both builds must be built first, the Windows one whole: its tests read
# files the build generates (scripts/test.sh builds them).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
. scripts/wine-arches.sh
arch=${1:-win32}
case $arch in
  win32) triple=i686-w64-mingw32 ;;
  win64) triple=x86_64-w64-mingw32 ;;
  *)
    echo "tidy.sh: '$arch' is neither win32 nor win64" >&2
    exit 2
    ;;
esac
windows_build=build/$(parvane_arch_preset "$arch")
jobs=$(nproc)
header_filter="^$top/(src|tests|bench|fuzz|skinlib)/"
status=0

echo "tidy: portable core, native tests and fuzz targets (build/native)"
run-clang-tidy -quiet -j "$jobs" -p build/native -header-filter="$header_filter" \
  "^$top/(src/[^/]+/[^/]+\.cpp|tests/native/.*|fuzz/.*)\$" >build/tidy-native.log 2>&1 || status=1

gcc_dir=$(dirname "$($triple-g++-posix -print-libgcc-file-name)")
extra=(--target=$triple -nostdinc "-isystem$(clang -print-resource-dir)/include"
  "-isystem$gcc_dir/include/c++" "-isystem$gcc_dir/include/c++/$triple" "-isystem$gcc_dir/include/c++/backward"
  "-isystem/usr/$triple/include")
echo "tidy: Windows code, its tests, benches and the skin library ($windows_build, $triple)"
run-clang-tidy -quiet -j "$jobs" -p "$windows_build" -header-filter="$header_filter" \
  "${extra[@]/#/-extra-arg=}" \
  "^$top/(src/[^/]+/[^/]+_win32\.cpp|tests/win32/.*|bench/win32/.*|skinlib/.*)\$" >build/tidy-windows.log 2>&1 || status=1

for log in build/tidy-native.log build/tidy-windows.log; do
  # The findings, each with the file and line it names.
  findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^/.*: (warning|error): ' | sort -u || true)
  if [ -n "$findings" ]; then
    echo "$findings" | sed "s|^$top/||" >&2
    status=1
  fi
done
[ $status = 0 ] && echo "tidy: no findings" || echo "tidy: findings above (logs: build/tidy-native.log, build/tidy-windows.log)" >&2
exit $status
