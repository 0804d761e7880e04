#!/usr/bin/env bash
# Formats every C and C++ file of src/, tests/, bench/, fuzz/ and skinlib/
# with the project's .clang-format, in place.
#
#   format.sh           formats the files
#   format.sh --check   changes nothing; names each file that is out of
#                       format (with the lines that differ) and fails
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- src tests bench fuzz skinlib |
  grep -E '\.(c|cpp|h)$')

if [ "${1:-}" != --check ]; then
  clang-format -i --style=file "${files[@]}"
  echo "format: ${#files[@]} files formatted"
  exit 0
fi

bad=0
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  if ! clang-format --style=file "$f" | diff -u --label "$f" --label "$f (formatted)" "$f" - >/tmp/parvane-format.$$; then
    echo "format: $f is out of format (make format mends it):" >&2
    head -20 /tmp/parvane-format.$$ >&2
    bad=1
  fi
done
rm -f /tmp/parvane-format.$$
[ $bad = 0 ] && echo "format: ${#files[@]} files in format"
exit $bad
