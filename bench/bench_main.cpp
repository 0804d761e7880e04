// The benchmark program: registers every pair, runs them with the ratio
// reporter and exits with 0 whatever the ratios (the figures are for reading,
// not a test).
#include <benchmark/benchmark.h>

#include "paired_benchmarks.h"
#include "ratio_reporter.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  parvane::bench::RegisterTextBenchmarks();
  parvane::bench::RegisterMemoryFileBenchmarks();
  parvane::bench::RatioReporter reporter(2.0);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
