#pragma once
// A reporter that prints the machine, then each operation's time beside its
// baseline's with the ratio, and the time per byte at every size so that
// the growth can be read off. (--benchmark_out keeps every figure in a file.)

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace parvane::bench {

class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  explicit RatioReporter(double goal) : goal_(goal) {}

  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  // True when every measured ASCII pair stayed within the goal.
  bool AllWithinGoal() const { return allWithinGoal_; }

 private:
  // Nanoseconds of CPU time per iteration: each repetition of a benchmark,
  // and the median that the library computes over repetitions.
  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, double> medians_;
  double goal_;
  bool allWithinGoal_ = true;

  // The median over the repetitions, or a negative number when not measured.
  double Nanoseconds(const std::string& name) const;
  void PrintRatios();
  void PrintGrowth();
};

}  // namespace parvane::bench
