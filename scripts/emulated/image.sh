#!/usr/bin/env bash
# Makes, once per recipe, the disk of the emulated machine that runs the
# 32-bit Windows suites where this machine cannot execute 32-bit code: Debian
# 12 amd64 (whose own kernel runs 32-bit programs) with 32-bit Wine, Xvfb, the
# fonts, Python and CTest, from Debian's packages. debootstrap fills a folder,
# and mkfs.ext4 -d turns the folder into the disk without mounting anything.
#
# The result lives outside the clone, in PARVANE_VM_CACHE (default
# ~/.cache/parvane/vm), in a folder named after a hash of this recipe, so
# later clones on the machine reuse it and a changed recipe makes a new one.
# Prints that folder: disk.raw, vmlinuz, initrd.img.
#
# Needs root (debootstrap, chroot) and debootstrap, e2fsprogs; the package
# mirror is the one this machine's apt already uses.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/vm-cache.sh"

# What goes into the guest besides the base system.
guest_packages=(
  linux-image-amd64 kmod iproute2 procps wine wine32:i386 xvfb xauth xdotool x11-utils xclip
  fonts-wqy-microhei python3 cmake openssl locales
)

recipe_key=$(parvane_vm_key "$0" <(printf '%s\n' "${guest_packages[@]}"))
dest=$(parvane_vm_cache)/image-$recipe_key
if [ -f "$dest/ready" ]; then
  echo "$dest"
  exit 0
fi

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

# The first Debian mirror of this machine's apt sources (deb822 or one-line).
debian_mirror() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk '/^URIs:/ { for (i = 2; i <= NF; i++) if ($i !~ /security/) { print $i; exit } }' "$file"
  done | head -n1
  if [ -f /etc/apt/sources.list ]; then
    awk '$1 == "deb" && $2 !~ /security/ { print ($2 ~ /^\[/ ? $4 : $2) }' /etc/apt/sources.list
  fi
}

mkdir -p "$(dirname "$dest")"
exec 9>"$dest.lock"
flock 9
if [ -f "$dest/ready" ]; then
  echo "$dest"
  exit 0
fi

mirror=$(debian_mirror | head -n1) || true
if [ -z "$mirror" ]; then
  echo "emulated machine: no Debian mirror found in this machine's apt sources" >&2
  exit 1
fi
echo "emulated machine: making the guest disk from $mirror (once per recipe, about 10 minutes)" >&2

work=$(mktemp -d "$(dirname "$dest")/build.XXXXXX")
root=$work/root
mounted=()
cleanup() {
  local m
  for m in "${mounted[@]}"; do as_root umount -l "$m" 2>/dev/null || true; done
  as_root rm -rf "$work"
}
trap cleanup EXIT

log=$work/build.log
fail() {
  echo "emulated machine: $1 (last lines of the log follow)" >&2
  tail -n 30 "$log" >&2 || true
  exit 1
}

as_root debootstrap --variant=minbase --arch=amd64 bookworm "$root" "$mirror" >"$log" 2>&1 ||
  fail "debootstrap of bookworm failed"

as_root mount -t proc proc "$root/proc" && mounted+=("$root/proc")
in_guest() { as_root env DEBIAN_FRONTEND=noninteractive LC_ALL=C chroot "$root" "$@"; }
{
  in_guest dpkg --add-architecture i386 &&
    in_guest apt-get update -qq &&
    in_guest apt-get install -y -qq --no-install-recommends "${guest_packages[@]}" &&
    in_guest apt-get clean
} >>"$log" 2>&1 || fail "installing the guest's packages failed"
as_root umount "$root/proc" && mounted=()

# PID 1 of the guest: the least that reaches the host's share, then the
# share's own scripts/emulated/guest.sh does the rest (so changing that
# needs no new disk).
as_root tee "$root/usr/local/sbin/parvane-guest-init" >/dev/null <<'INIT'
#!/bin/sh
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev 2>/dev/null
for arg in $(cat /proc/cmdline); do
  case $arg in parvane.share=*) share=${arg#*=} ;; parvane.run=*) run=${arg#*=} ;; esac
done
modprobe 9pnet_virtio
mkdir -p "$share"
# cache=loose: Wine maps the programs it runs, and without a page cache
# those mappings read zeros; nothing on the host changes the share meanwhile.
if mount -t 9p -o trans=virtio,version=9p2000.L,msize=262144,cache=loose parvane "$share"; then
  exec /bin/sh "$share/scripts/emulated/guest.sh" "$share" "$run"
fi
echo "parvane-guest: the host's share could not be mounted" >/dev/ttyS1
echo o >/proc/sysrq-trigger
INIT
as_root chmod 0755 "$root/usr/local/sbin/parvane-guest-init"
echo parvane-guest | as_root tee "$root/etc/hostname" >/dev/null
as_root rm -rf "$root/var/lib/apt/lists/"*

cp "$root"/boot/vmlinuz-* "$work/vmlinuz"
cp "$root"/boot/initrd.img-* "$work/initrd.img"

# Room for the Wine prefix and the suites' files on top of the system.
size_mib=$(($(as_root du -sm "$root" | cut -f1) + 3072))
as_root mkfs.ext4 -q -F -L parvane -d "$root" "$work/disk.raw" "${size_mib}M" >>"$log" 2>&1 ||
  fail "mkfs.ext4 could not make the disk from the folder"

mkdir -p "$dest"
mv "$work/disk.raw" "$work/vmlinuz" "$work/initrd.img" "$dest/"
touch "$dest/ready"
echo "$dest"
