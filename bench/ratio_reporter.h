#pragma once
// A console reporter that, after the usual per-benchmark lines, prints each
// operation's time beside its baseline's with the ratio, and the time per
// byte at every size so that the growth can be read off.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace parvane::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(double goal) : goal_(goal) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  // True when every measured ASCII pair stayed within the goal.
  bool AllWithinGoal() const { return allWithinGoal_; }

 private:
  // Nanoseconds of CPU time per iteration, each repetition of a benchmark.
  std::map<std::string, std::vector<double>> times_;
  double goal_;
  bool allWithinGoal_ = true;

  // The median over the repetitions, or a negative number when not measured.
  double Nanoseconds(const std::string& name) const;
  void PrintRatios();
  void PrintGrowth();
};

}  // namespace parvane::bench
