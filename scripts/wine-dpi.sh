#!/usr/bin/env bash
# Sets the display scale that Wine gives the programs of a prefix: the
# LogPixels value under HKCU\Control Panel\Desktop, which Wine reads when each
# process starts (no wineserver restart needed).
#
#   wine-dpi.sh DPI     96 = 100 %, 120 = 125 %, 144 = 150 %, 192 = 200 %
#
# The prefix and the Wine are wine-run.sh's (PARVANE_WINE_ARCH,
# PARVANE_WINEPREFIX). Whoever sets another scale sets 96 back afterwards.
set -euo pipefail
dpi=${1:?usage: wine-dpi.sh DPI}
exec "$(dirname "$0")/wine-run.sh" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f
