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

# One clang-format for every file; it names each place out of format.
report=$(clang-format --dry-run --Werror --style=file "${files[@]}" 2>&1) && checked=1 || checked=0
mapfile -t bad < <(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if [ ${#bad[@]} = 0 ] && [ $checked = 1 ]; then
  echo "format: ${#files[@]} files in format"
  exit 0
fi
[ ${#bad[@]} = 0 ] && printf '%s\n' "$report" >&2  # clang-format itself failed
for f in "${bad[@]}"; do
  echo "format: $f is out of format (make format mends it):" >&2
  clang-format --style=file "$f" | diff -u --label "$f" --label "$f (formatted)" "$f" - | head -20 >&2
done
exit 1
