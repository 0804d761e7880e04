#!/usr/bin/env bash
# Makes, once per image, Wine setup and locale list, the emulated machine's
# disk with the test locales generated and the 32-bit Wine prefixes already
# made (creating one there takes minutes): a qcow2 layer over the image's
# disk, booted once to run scripts/wine-run.sh, which makes and configures a
# prefix exactly as on the host. One prefix for
# the suites and a copy for the end-to-end suites (which keep a wineserver of
# their own). Prints the layer's path.
#
#   prefixed-disk.sh IMAGE_DIR
set -euo pipefail
image=$1
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
. "$here/vm-cache.sh"

key=$(parvane_vm_key "$0" "$top/scripts/wine-run.sh" "$top/scripts/wine-env.sh" "$top/scripts/locales.list")
layer=$image/prefix-$key.qcow2
exec 9>"$layer.lock"
flock 9
if [ -f "$layer" ]; then
  echo "$layer"
  exit 0
fi

echo "emulated machine: making the 32-bit Wine prefixes inside it (once, about 4 minutes)" >&2
mkdir -p "$top/build/emulated"
run=$(mktemp -d "$top/build/emulated/prefix.XXXXXX")
trap 'rm -rf "$run"' EXIT
qemu-img create -q -f qcow2 -F raw -b "$image/disk.raw" "$run/disk.qcow2"
cat >"$run/job.sh" <<'JOB'
set -e
# The UTF-8 locales the suites start Wine in, as on the host.
sed 's/$/ UTF-8/' scripts/locales.list >>/etc/locale.gen
locale-gen
mkdir -p /var/lib/parvane
PARVANE_WINEPREFIX=/var/lib/parvane/wineprefix-win32 PARVANE_WINE_ARCH=win32 \
  scripts/wine-run.sh cmd /c exit
/usr/lib/wine/wineserver32 -k || true
cp -a /var/lib/parvane/wineprefix-win32 /var/lib/parvane/e2e-wineprefix-win32
echo "prefixes ready"
JOB
if ! bash "$here/boot.sh" "$image" "$run/disk.qcow2" "$run" >&2; then
  echo "emulated machine: making the Wine prefixes failed" >&2
  exit 1
fi
mv "$run/disk.qcow2" "$layer"
echo "$layer"
