# Sourced by the project's scripts: the Wine of one architecture.
#
#   parvane_wine_env ARCH   ARCH is win32 or win64 (default: PARVANE_WINE_ARCH,
#                           else win32); exports WINEARCH, WINELOADER,
#                           WINESERVER and, unless PARVANE_WINEPREFIX names
#                           one, a prefix of the architecture's own in build/
#
# Debian's /usr/bin/wine always takes the 32-bit loader while wine32 is
# installed, so each architecture names its loader and server itself.
parvane_wine_env() {
  local arch=${1:-${PARVANE_WINE_ARCH:-win32}} top
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  case $arch in
    win32)
      export WINELOADER=/usr/lib/wine/wine WINESERVER=/usr/lib/wine/wineserver32
      export WINEPREFIX=${PARVANE_WINEPREFIX:-$top/build/wineprefix}
      ;;
    win64)
      export WINELOADER=/usr/lib/wine/wine64 WINESERVER=/usr/lib/wine/wineserver64
      export WINEPREFIX=${PARVANE_WINEPREFIX:-$top/build/wineprefix64}
      ;;
    *)
      echo "unknown Windows architecture '$arch' (win32 or win64)" >&2
      return 1
      ;;
  esac
  export WINEARCH=$arch PARVANE_WINE_ARCH=$arch
}
