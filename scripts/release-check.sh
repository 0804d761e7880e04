#!/usr/bin/env bash
# Part of `make test`: the 32-bit release program and its zip, built in two
# fresh folders at different paths, must have the same bytes; the checks of
# both (labels "static" and "release") run in each (scripts/release-build.sh).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
first=build/reproduce/a
second=build/reproduce/second/folder/b
echo "== reproducible release: two builds of the 32-bit release program"
status=0
bash scripts/release-build.sh release "$first" || status=1
bash scripts/release-build.sh release "$second" || status=1
for file in parvane.exe "$(cd "$first" && echo parvane-*-win32.zip)"; do
  if cmp "$first/$file" "$second/$file"; then
    echo "same bytes: $file"
  else
    echo "differs between the two builds: $file (cmp -l shows where)" >&2
    status=1
  fi
done
exit $status
