#!/usr/bin/env bash
# Builds the benchmarks (bench preset: host, Release) and runs them: every
# operation of the portable core beside its byte-level baseline, at sizes
# from 1 KB to 16 MB, then the table of ratios and of time per byte.
# BENCH_MIN_TIME (seconds per measurement, default 0.1; each after a short
# warm-up), BENCH_REPETITIONS (default 3; the median counts) and BENCH_FILTER
# (a regular expression over the names, e.g. 'FindText|ReadLine') tune the
# run; every figure also goes to build/bench/results.json.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh

cmake --preset bench >/dev/null
cmake --build build/bench --target parvane_bench

build/bench/bench/parvane_bench \
  --benchmark_min_time="${BENCH_MIN_TIME:-0.1}" \
  --benchmark_min_warmup_time=0.02 \
  --benchmark_repetitions="${BENCH_REPETITIONS:-3}" \
  --benchmark_display_aggregates_only=true \
  --benchmark_filter="${BENCH_FILTER:-.}" \
  --benchmark_out=build/bench/results.json --benchmark_out_format=json

# Then the program's own operations under Wine, each beside a platform baseline.
bash scripts/bench-wine.sh
