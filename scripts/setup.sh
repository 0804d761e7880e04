#!/usr/bin/env bash
# Installs everything the project needs on a Debian 12 machine (as root) and
# builds the cross-compiled libjpeg once. Safe to run again: when all is in
# place it only checks and returns.
#
#   setup.sh            the toolchains, Wine, Xvfb and the test tools
#   setup.sh emulated   what the emulated machine of the 32-bit road needs
#                       (scripts/emulated/): qemu, debootstrap, e2fsprogs
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
cache=${PARVANE_CACHE:-$top/.cache}

packages=(
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine32:i386 wine64 xvfb xauth xdotool fonts-wqy-microhei
  imagemagick python3 cmake ninja-build make googletest libgtest-dev
  libbenchmark-dev clang libclang-rt-14-dev clang-format clang-tidy unicode-data bzip2 dpkg-dev
  x11-utils openssl xclip locales
)

if [ "${1:-}" = emulated ]; then
  packages=(qemu-system-x86 qemu-utils debootstrap e2fsprogs)
fi

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

[ "${1:-}" = emulated ] && exit 0

# The UTF-8 locales the tests start Wine in besides C.UTF-8: Wine takes its
# ANSI code page from LC_ALL (zh_CN 936, zh_TW 950) but sees non-ASCII file
# names only under a UTF-8 locale that exists.
missing_locales=()
while read -r l; do
  locale -a 2>/dev/null | grep -qix "${l%.UTF-8}.utf8" || missing_locales+=("$l")
done <"$top/scripts/locales.list"
if [ ${#missing_locales[@]} -gt 0 ]; then
  echo "setup: generating locales ${missing_locales[*]}"
  for l in "${missing_locales[@]}"; do
    grep -qx "$l UTF-8" /etc/locale.gen || echo "$l UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
  done
  as_root locale-gen >/dev/null
fi

# libjpeg for each Windows build (32-bit and 64-bit), from Debian's own
# source package.
jpeg_source() {
  local src_list=/etc/apt/sources.list.d/parvane-deb-src.sources
  if [ ! -f "$src_list" ] && [ ! -f /etc/apt/sources.list.d/parvane-deb-src.list ]; then
    # Same mirrors as the machine already uses, for source packages.
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | as_root tee "$src_list" >/dev/null
    else
      grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' | as_root tee /etc/apt/sources.list.d/parvane-deb-src.list >/dev/null
    fi
    as_root apt-get update -qq
  fi
  (cd "$1" && apt-get source --download-only -qq libjpeg-turbo >/dev/null &&
    dpkg-source -x --no-check libjpeg-turbo_*.dsc src >/dev/null)
}

jpeg_work=
for triple in i686-w64-mingw32 x86_64-w64-mingw32; do
  jpeg_prefix=$cache/libjpeg-${triple%%-*}
  [ -f "$jpeg_prefix/lib/libjpeg.a" ] && continue
  echo "setup: building libjpeg for $triple"
  if [ -z "$jpeg_work" ]; then
    jpeg_work=$(mktemp -d)
    jpeg_source "$jpeg_work"
  fi
  case $triple in i686-*) processor=x86 ;; *) processor=AMD64 ;; esac
  cat > "$jpeg_work/toolchain-$triple.cmake" <<TC
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR $processor)
set(CMAKE_C_COMPILER $triple-gcc-posix)
set(CMAKE_RC_COMPILER $triple-windres)
TC
  cmake -S "$jpeg_work/src" -B "$jpeg_work/build-$triple" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$jpeg_work/toolchain-$triple.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DWITH_SIMD=OFF -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF \
    -DCMAKE_INSTALL_PREFIX="$jpeg_prefix" >/dev/null
  cmake --build "$jpeg_work/build-$triple" >/dev/null
  cmake --install "$jpeg_work/build-$triple" >/dev/null
done
[ -n "$jpeg_work" ] && rm -rf "$jpeg_work"
echo "setup: ready"
