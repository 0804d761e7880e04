#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz preset: clang, ASan, UBSan) and runs each
# from its saved corpus: for FUZZ_SECONDS (default 60), or, with FUZZ_RUNS=N,
# to N executions. The targets run side by side, one per core (FUZZ_JOBS,
# default the number of cores); every FUZZ_PROGRESS seconds (default 60) a
# line tells how far each running target is. New inputs go to
# build/fuzz/corpus/<area>, so fuzz/corpus stays the small committed seed set;
# a crash, hang or wrong result is saved under build/fuzz/artifacts/<area>/.
# A target whose input holds keywords has a dictionary, fuzz/dict/<area>.dict;
# fuzz/options/<area>.options holds further libFuzzer flags for one target.
# FUZZ_TARGETS="text_operations url_parts" runs only those. At the end a
# table of executions, time, coverage (edges) and corpus size per target is
# printed and kept in summary.md there.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh

seconds=${FUZZ_SECONDS:-60}
runs=${FUZZ_RUNS:-}
jobs=${FUZZ_JOBS:-$(nproc)}
progress=${FUZZ_PROGRESS:-60}
if [ -n "$runs" ]; then
  limit=(-runs="$runs")
  goal="$runs runs"
else
  limit=(-max_total_time="$seconds")
  goal="${seconds}s"
fi

cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target fuzz_targets

targets=${FUZZ_TARGETS:-$(ls fuzz/corpus)}
out=${FUZZ_OUT:-build/fuzz}
results=$out/results
rm -rf "$results"
mkdir -p "$results"

# The last status line libFuzzer printed: "#N ... cov: E ft: F corp: C/S ...".
last_status() { grep -E '^#[0-9]+' "$1" 2>/dev/null | tail -1 || true; }
field() { sed -nE "s|.* $2:? ([0-9]+).*|\1|p" <<<"$1"; }
executions() { sed -nE 's/^#([0-9]+).*/\1/p' <<<"$1"; }

# One target to its end; its outcome goes to $results/<area>.
fuzz_one() {
  local area=$1
  local work=$out/corpus/$area artifacts=$out/artifacts/$area log=$out/$area.log
  local dict=() options=() started ended status=0
  mkdir -p "$work" "$artifacts"
  [ -f "fuzz/dict/$area.dict" ] && dict=(-dict="fuzz/dict/$area.dict")
  if [ -f "fuzz/options/$area.options" ]; then
    read -rd '' -a options < <(grep -v '^#' "fuzz/options/$area.options") || true
  fi
  started=$(date +%s)
  build/fuzz/fuzz/fuzz_"$area" "$work" "fuzz/corpus/$area" "${limit[@]}" "${dict[@]}" "${options[@]}" -timeout=10 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1 || status=$?
  ended=$(date +%s)
  local line
  line=$(last_status "$log")
  printf '%s %s %s %s %s %s\n' "$status" "$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}')" \
    $((ended - started)) "$(field "$line" cov)" "$(field "$line" corp)" "$(ls "$work" | wc -l)" >"$results/$area"
}

report_progress() {
  local area line
  for area in $targets; do
    [ -f "$results/$area" ] && continue
    line=$(last_status "$out/$area.log")
    [ -n "$line" ] || continue
    echo "   fuzz_$area: $(executions "$line") runs (to $goal), cov $(field "$line" cov), corpus $(field "$line" corp)," \
      "$(field "$line" exec/s) exec/s"
  done
}

echo "== fuzzing ${targets//$'\n'/ } to $goal each, $jobs at a time"
# Progress lines while the targets run.
(while sleep "$progress"; do report_progress; done) &
reporter=$!
pids=()
for area in $targets; do
  while [ "${#pids[@]}" -ge "$jobs" ]; do
    wait -n "${pids[@]}" || true
    running=()
    for pid in "${pids[@]}"; do
      if kill -0 "$pid" 2>/dev/null; then running+=("$pid"); fi
    done
    pids=("${running[@]}")
  done
  echo "== fuzz_$area started"
  fuzz_one "$area" &
  pids+=($!)
done
wait "${pids[@]}" || true
kill "$reporter"

failed=()
summary=$out/summary.md
{
  echo "| Target | Executions | Time (s) | Coverage (edges) | Corpus (inputs) | Saved corpus (files) |"
  echo "|---|---|---|---|---|---|"
} >"$summary"
for area in $targets; do
  read -r status units elapsed cov corp files <"$results/$area"
  echo "| \`$area\` | $units | $elapsed | $cov | $corp | $files |" >>"$summary"
  if [ "$status" != 0 ]; then
    log=$out/$area.log
    echo "fuzz_$area FOUND A PROBLEM (log: $log, input under $out/artifacts/$area/):"
    grep -E -A12 'ERROR|fuzz check failed|runtime error' "$log" | head -40 || tail -40 "$log"
    failed+=("$area")
  fi
done
cat "$summary"

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found problems in: ${failed[*]}"
  exit 1
fi
echo "fuzzing: no problem found ($goal per target)"
