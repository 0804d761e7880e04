// Medians, ratios and the printed table of the benchmarks under Wine.
#include "bench_table.h"

#include <algorithm>
#include <utility>

namespace parvane::bench {

// Sorts its own copy of the times, so the caller's vectors keep the round order by which
// MedianRoundRatio pairs them; PrintTable takes its figures from both.
double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  // An even count averages the middle two: 1, 2, 4, 9 gives 3.0.
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

double MedianRoundRatio(const PairedResult& result) {
  std::vector<double> ratios;
  const size_t rounds = std::min(result.subjectMs.size(), result.baselineMs.size());
  for (size_t i = 0; i < rounds; ++i) {
    // A round with a zero baseline time is left out, as it has no finite ratio.
    if (result.baselineMs[i] > 0.0) ratios.push_back(result.subjectMs[i] / result.baselineMs[i]);
  }
  return Median(std::move(ratios));
}

void PrintTable(const std::vector<PairedResult>& results, std::FILE* out) {
  std::fprintf(out, "%-38s %11s   %-36s %11s %7s %6s\n", "operation", "median ms", "baseline", "median ms", "ratio",
               "rounds");
  for (const PairedResult& result : results) {
    if (!result.failure.empty()) {
      std::fprintf(out, "%-38s FAILED: %s\n", result.subject.c_str(), result.failure.c_str());
      continue;
    }
    // The ratio need not equal the quotient of the printed medians: subject 2, 9 over baseline 1,
    // 3 gives 2.5, not 2.75.
    std::fprintf(out, "%-38s %11.3f   %-36s %11.3f %7.3f %6zu\n", result.subject.c_str(), Median(result.subjectMs),
                 result.baseline.c_str(), Median(result.baselineMs), MedianRoundRatio(result), result.subjectMs.size());
  }
  std::fflush(out);
}

}  // namespace parvane::bench
