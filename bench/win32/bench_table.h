#pragma once
// The results of the benchmarks under Wine: each measured operation beside
// its baseline from the same process, as medians of several rounds and the
// ratio between them, printed as one table.

#include <cstdio>
#include <string>
#include <vector>

namespace parvane::bench {

struct PairedResult {
  std::string subject;            // what was measured, e.g. "RebuildPrizeList, 10000 rows"
  std::string baseline;           // what it is held against
  std::vector<double> subjectMs;  // one time per round, milliseconds
  std::vector<double> baselineMs;
  std::string failure;  // why the case did not run to its end; empty when it did
};

double Median(std::vector<double> values);
// The median of subject over baseline taken round by round (the two runs of
// a round are next to each other in time, so a busy spell of the machine
// weighs on both); 0 without a complete round.
double MedianRoundRatio(const PairedResult& result);

// One line per result: the medians of both, the median round ratio and the
// number of rounds, or the failure.
void PrintTable(const std::vector<PairedResult>& results, std::FILE* out);

}  // namespace parvane::bench
