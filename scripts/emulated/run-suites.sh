#!/usr/bin/env bash
# Runs the 32-bit Windows suites (build/windows, built here) inside the
# emulated machine, for machines that cannot execute 32-bit code themselves.
# Makes the guest disk and its Wine prefixes first if this recipe has none
# cached yet, boots a throw-away layer over them, and runs
# scripts/windows-suites.sh win32 there with the given CTest arguments
# (the "static" checks need the cross compiler and stay on the host).
#
#   run-suites.sh [CTEST_ARGS...]     e.g. run-suites.sh -R e2e_program
#
# Without arguments it runs the suites that fit the test run's time there
# (software emulation is many times slower): the end-to-end suites of the
# real program, the window, skin and fetch suites. It names the ones it
# leaves out; PARVANE_EMULATED_SUITES=all runs every one.
#
# PARVANE_TIME_SCALE (default 4) widens the suites' time bounds there: the
# emulated machine is several times slower than this one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)

# The suites that fit: end to end, window, skin, fetch (with its faults).
fitting='^(e2e_.*|win32_app_tests.*|win32_skin_tests|win32_web_tests|win32_web_faults_tests)$'
if [ $# -eq 0 ] && [ "${PARVANE_EMULATED_SUITES:-}" != all ]; then
  left_out=$(ctest --test-dir "$top/build/windows" -N -LE static | sed -n 's/^ *Test *#[0-9]*: //p' |
    grep -Ev "$fitting" | paste -sd' ' -)
  echo "emulated machine: not run there, to keep the test run's time: ${left_out:-none}" \
    "(PARVANE_EMULATED_SUITES=all runs them too)"
  set -- -R "$fitting"
fi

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
python=$(sed -n 's/^Python3_EXECUTABLE:[A-Z]*=//p' "$top/build/windows/CMakeCache.txt")
{
  if [ -n "$python" ]; then
    printf '[ -e %q ] || { mkdir -p %q && ln -s /usr/bin/python3 %q; }\n' "$python" "$(dirname "$python")" "$python"
  fi
  echo "export PARVANE_TIME_SCALE=$scale"
  echo "export PARVANE_WINEPREFIX=/var/lib/parvane/wineprefix-win32"
  echo "export PARVANE_E2E_WINEPREFIX=/var/lib/parvane/e2e-wineprefix-win32"
  printf 'exec bash scripts/windows-suites.sh win32 -LE static'
  printf ' %q' "$@"
  echo
} >"$run/job.sh"
booted=$SECONDS
status=0
bash "$here/boot.sh" "$image" "$run/disk.qcow2" "$run" || status=$?
echo "emulated machine: the suites took $((SECONDS - booted)) s with the boot (output: $run/output.log)"
exit $status
