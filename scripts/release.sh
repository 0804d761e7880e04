#!/usr/bin/env bash
# `make release`: the 32-bit and the 64-bit program, each built in a fresh
# folder with its release preset and checked there (scripts/release-build.sh),
# then dist/parvane-<version>-win32.zip, dist/parvane-<version>-win64.zip and
# dist/SHA256SUMS: both zips, then the program in each (win32/parvane.exe,
# win64/parvane.exe).
#
# PARVANE_SERVICE_HOST (make variable or environment) is the host the
# programs ask; without it, the presets' placeholder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
echo "== release for the service at ${PARVANE_SERVICE_HOST:-prizes.corvent.example (the placeholder: set PARVANE_SERVICE_HOST)}"

hash() { sha256sum <"$1" | cut -d' ' -f1; }
rm -rf dist
mkdir dist
zips=() programs=()
for preset in release release64; do
  folder=build/$preset
  bash scripts/release-build.sh "$preset" "$folder"
  zip=$(cd "$folder" && echo parvane-*-win*.zip)  # parvane-<version>-<arch>.zip
  arch=${zip##*-}
  arch=${arch%.zip}
  cp "$folder/$zip" dist/
  zips+=("$(hash "$folder/$zip")  $zip")
  programs+=("$(hash "$folder/parvane.exe")  $arch/parvane.exe")
done
printf '%s\n' "${zips[@]}" "${programs[@]}" >dist/SHA256SUMS
echo "== dist/SHA256SUMS"
cat dist/SHA256SUMS
