#!/usr/bin/env bash
# Builds the program and its release zip with one release preset in a fresh
# build folder, then runs the checks of both there (ctest labels "static"
# and "release"). Used by `make release` (scripts/release.sh) and by the
# reproducibility check of `make test` (scripts/release-check.sh).
#
#   release-build.sh PRESET FOLDER
#
# PARVANE_SERVICE_HOST, when set, is the host the program asks; else the
# preset's placeholder.
set -euo pipefail
preset=${1:?usage: release-build.sh PRESET FOLDER}
folder=${2:?usage: release-build.sh PRESET FOLDER}
top=$(cd "$(dirname "$0")/.." && pwd)

rm -rf "$folder"
cmake -S "$top" --preset "$preset" -B "$folder" \
  ${PARVANE_SERVICE_HOST:+-DPARVANE_SERVICE_HOST="$PARVANE_SERVICE_HOST"} >/dev/null
cmake --build "$folder" --target parvane_zip
ctest --test-dir "$folder" -L 'static|release' --output-on-failure
