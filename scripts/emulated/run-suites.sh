#!/usr/bin/env bash
# Runs the 32-bit Windows suites (build/windows, built here) inside the
# emulated machine, for machines that cannot execute 32-bit code themselves.
# Makes the guest disk and its Wine prefixes first if this recipe has none
# cached yet, boots a throw-away layer over them, and runs
# scripts/windows-suites.sh win32 there with the given CTest arguments
# (the "static" and "release" checks need the cross compiler and stay on
# the host).
#
#   run-suites.sh [CTEST_ARGS...]     e.g. run-suites.sh -R e2e_program
#
# PARVANE_TIME_SCALE (default 4) widens the suites' time bounds there: the
# emulated machine is several times slower than this one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)

started=$SECONDS
image=$(bash "$here/image.sh") || {
  echo "emulated machine: no guest disk, so the 32-bit suites cannot run" >&2
  exit 1
}
layer=$(bash "$here/prefixed-disk.sh" "$image") || exit 1
echo "emulated machine: guest ready after $((SECONDS - started)) s ($image)"

mkdir -p "$top/build/emulated"
run=$(mktemp -d "$top/build/emulated/run.XXXXXX")
trap 'rm -f "$run/disk.qcow2"' EXIT
qemu-img create -q -f qcow2 -F qcow2 -b "$layer" "$run/disk.qcow2"
scale=${PARVANE_TIME_SCALE:-4}
echo "emulated machine: PARVANE_TIME_SCALE=$scale widens the suites' time bounds"
# The build names the Python it found here (a pyenv shim, say); the guest's
# own Python answers at that path.
python=$(sed -n 's/^_*Python3_EXECUTABLE:[A-Z]*=//p' "$top/build/windows/CMakeCache.txt" | head -n1)
{
  if [ -n "$python" ]; then
    printf '[ -e %q ] || { mkdir -p %q && ln -s /usr/bin/python3 %q; }\n' "$python" "$(dirname "$python")" "$python"
  fi
  echo "export PARVANE_TIME_SCALE=$scale"
  echo "export PARVANE_WINEPREFIX=/var/lib/parvane/wineprefix-win32"
  echo "export PARVANE_E2E_WINEPREFIX=/var/lib/parvane/e2e-wineprefix-win32"
  printf "exec bash scripts/windows-suites.sh win32 -LE 'static|release'"
  [ $# -eq 0 ] || printf ' %q' "$@"
  echo
} >"$run/job.sh"
booted=$SECONDS
status=0
bash "$here/boot.sh" "$image" "$run/disk.qcow2" "$run" || status=$?
echo "emulated machine: the suites took $((SECONDS - booted)) s with the boot (output: $run/output.log)"
exit $status
