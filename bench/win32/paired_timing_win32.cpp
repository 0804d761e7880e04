// Alternating rounds of an operation and its baseline.
#include "paired_timing_win32.h"

#include <cstdio>
#include <utility>

namespace parvane::bench {

// The failure text doubles as the stop flag of all three loops. Warm-up runs overwrite the same
// elapsed variable and are never stored. When the second turn of a round fails, the side that went
// first keeps one sample more.
PairedResult MeasurePair(std::string subject, std::string baseline, int warmUps, int rounds, const TimedRun& subjectRun,
                         const TimedRun& baselineRun) {
  PairedResult result{std::move(subject), std::move(baseline), {}, {}, {}};
  std::fprintf(stderr, "  %s ...", result.subject.c_str());
  std::fflush(stderr);
  double elapsed = 0.0;
  for (int i = 0; i < warmUps && result.failure.empty(); ++i) {
    result.failure = baselineRun(elapsed);
    if (result.failure.empty()) result.failure = subjectRun(elapsed);
  }
  for (int round = 0; round < rounds && result.failure.empty(); ++round) {
    const bool subjectFirst = round % 2 == 0;
    for (int turn = 0; turn < 2 && result.failure.empty(); ++turn) {
      // Round 0 gives subject, then baseline; in round 1 turn 0 compares true with false, so the
      // baseline leads.
      const bool isSubject = (turn == 0) == subjectFirst;
      result.failure = (isSubject ? subjectRun : baselineRun)(elapsed);
      // A failed run's time is dropped.
      if (result.failure.empty()) (isSubject ? result.subjectMs : result.baselineMs).push_back(elapsed);
    }
  }
  std::fprintf(stderr, " %s\n", result.failure.empty() ? "done" : result.failure.c_str());
  return result;
}

}  // namespace parvane::bench
