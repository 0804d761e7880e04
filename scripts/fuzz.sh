#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz preset: clang, ASan, UBSan) and runs each
# for FUZZ_SECONDS (default 60) from its saved corpus. New inputs go to
# build/fuzz/corpus/<area>, so fuzz/corpus stays the small committed seed set;
# a crash, hang or wrong result is saved under build/fuzz/artifacts/<area>/.
# FUZZ_TARGETS="text_operations url_parts" runs only those.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh

seconds=${FUZZ_SECONDS:-60}
cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target fuzz_targets

targets=${FUZZ_TARGETS:-$(ls fuzz/corpus)}
failed=()
for area in $targets; do
  work=build/fuzz/corpus/$area
  artifacts=build/fuzz/artifacts/$area
  log=build/fuzz/$area.log
  mkdir -p "$work" "$artifacts"
  echo "== fuzz_$area for ${seconds}s"
  if build/fuzz/fuzz/fuzz_"$area" "$work" "fuzz/corpus/$area" -max_total_time="$seconds" -timeout=10 \
       -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" | tr '\n' ' '
    echo
  else
    echo "fuzz_$area FOUND A PROBLEM (log: $log, input under $artifacts/):"
    grep -E -A12 'ERROR|fuzz check failed|runtime error' "$log" | head -40 || tail -40 "$log"
    failed+=("$area")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found problems in: ${failed[*]}"
  exit 1
fi
echo "fuzzing: no problem found (${seconds}s per target)"
