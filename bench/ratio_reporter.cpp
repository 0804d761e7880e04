// Pairing each measured operation with its baseline and printing the tables.
#include "ratio_reporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <set>
#include <utility>

#include "paired_benchmarks.h"

namespace parvane::bench {
namespace {

std::string Duration(double nanoseconds) {
  char text[32];
  // A negative time is the mark for "not measured" that Nanoseconds returns.
  if (nanoseconds < 0) return "-";
  // The unit is chosen before rounding: 1500 gives "1.50 us", while 999.7 gives "1000 ns".
  if (nanoseconds < 1e3) std::snprintf(text, sizeof text, "%.0f ns", nanoseconds);
  else if (nanoseconds < 1e6) std::snprintf(text, sizeof text, "%.2f us", nanoseconds / 1e3);
  else std::snprintf(text, sizeof text, "%.2f ms", nanoseconds / 1e6);
  return text;
}

std::string Size(size_t bytes) {
  // The shifts drop any remainder, which suits the whole sizes in BenchSizes: 16384 gives "16 KB"
  // and 4194304 gives "4 MB".
  return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes >> 10) + " KB";
}

}  // namespace

bool RatioReporter::ReportContext(const Context& context) {
  PrintBasicContext(&GetOutputStream(), context);
  GetOutputStream() << "\nrunning every operation and its baseline at each size...\n";
  // Returning false would make the library run no benchmarks.
  return true;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // A failed run is reported but stores no time, so its pair is left out of the ratio table.
    if (run.error_occurred) {
      GetErrorStream() << run.benchmark_name() << ": " << run.error_message << "\n";
      continue;
    }
    // The adjusted time is per iteration in the run's own unit, and the multiplier is the number
    // of such units in a second. A time of 3 us becomes 3 * 1e9 / 1e6 = 3000 ns.
    const double nanoseconds = run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    if (run.run_type == Run::RT_Iteration) {
      times_[run.benchmark_name()].push_back(nanoseconds);
    } else if (run.aggregate_name == "median") {
      // The full name of an aggregate ends in "_median", so the plain run name is used as the key;
      // that is the name the pairs hold.
      medians_[run.run_name.str()] = nanoseconds;
    }
  }
}

double RatioReporter::Nanoseconds(const std::string& name) const {
  // The library's own median comes first. The stored times serve when there is none, as with a
  // single repetition.
  if (const auto median = medians_.find(name); median != medians_.end()) return median->second;
  const auto found = times_.find(name);
  if (found == times_.end() || found->second.empty()) return -1;
  std::vector<double> sorted = found->second;
  std::sort(sorted.begin(), sorted.end());
  // With an even number of times this takes the upper of the two middle ones: of four, the third
  // smallest.
  return sorted[sorted.size() / 2];
}

void RatioReporter::PrintRatios() {
  std::ostream& out = GetOutputStream();
  char line[256];
  // The column widths must match those of the row format below, or headings and figures drift
  // apart.
  std::snprintf(line, sizeof line, "\n%-15s %-20s %6s %11s %11s  %-16s %6s\n", "operation", "input", "size", "parvane",
                "baseline", "baseline is", "ratio");
  out << line << std::string(94, '-') << "\n";
  for (const Pair& pair : RegisteredPairs()) {
    const double ours = Nanoseconds(pair.ourName), base = Nanoseconds(pair.baselineName);
    // Pairs with an unmeasured side are skipped, for instance after a filter on the command line.
    // A baseline of zero is skipped as well, so the division is always defined.
    if (ours < 0 || base <= 0) continue;
    const double ratio = ours / base;
    // Only a ratio above the goal counts as a miss: with a goal of 2.0, 200 ns against 100 ns is
    // still within it. GBK pairs are printed but not judged.
    const bool miss = pair.ascii && ratio > goal_;
    if (miss) allWithinGoal_ = false;
    std::snprintf(line, sizeof line, "%-15s %-20s %6s %11s %11s  %-16s %6.2f%s\n", pair.operation.c_str(),
                  pair.variant.c_str(), Size(pair.size).c_str(), Duration(ours).c_str(), Duration(base).c_str(),
                  pair.baseline.c_str(), ratio, miss ? "  over the goal" : "");
    out << line;
  }
}

void RatioReporter::PrintGrowth() {
  std::ostream& out = GetOutputStream();
  // Rows in registration order, one per operation and input that ran.
  std::vector<std::pair<std::string, std::string>> rows;
  // The set only detects repeats, since a pair is registered once per size; the vector keeps the
  // order, which the set would sort.
  std::set<std::pair<std::string, std::string>> seen;
  for (const Pair& pair : RegisteredPairs()) {
    if (Nanoseconds(pair.ourName) >= 0 && seen.insert({pair.operation, pair.variant}).second) {
      rows.emplace_back(pair.operation, pair.variant);
    }
  }
  char cell[64];
  out << "\ntime per byte (ns/B) by input size; equal figures along a row mean linear growth\n";
  std::snprintf(cell, sizeof cell, "%-15s %-20s %-9s", "operation", "input", "");
  out << cell;
  for (const size_t size : BenchSizes()) {
    std::snprintf(cell, sizeof cell, " %8s", Size(size).c_str());
    out << cell;
  }
  // The first three columns take 15 + 1 + 20 + 1 + 9 = 46 characters, and each size adds a blank
  // and eight more.
  out << "\n" << std::string(46 + 9 * BenchSizes().size(), '-') << "\n";
  for (const auto& [operation, variant] : rows) {
    // The operation's own row comes first and carries the names; the baseline row below leaves
    // them blank.
    for (const bool baseline : {false, true}) {
      std::snprintf(cell, sizeof cell, "%-15s %-20s %-9s", baseline ? "" : operation.c_str(),
                    baseline ? "" : variant.c_str(), baseline ? "baseline" : "parvane");
      out << cell;
      // The cells line up with the headings because RegisterPair goes through the sizes in the
      // order of BenchSizes.
      for (const Pair& pair : RegisteredPairs()) {
        if (pair.operation != operation || pair.variant != variant) continue;
        const double time = Nanoseconds(baseline ? pair.baselineName : pair.ourName);
        // A missing time still fills its cell, so the figures after it stay under their sizes. A
        // measured cell divides time by size: 2048 ns for 1024 bytes shows 2.000.
        if (time < 0) std::snprintf(cell, sizeof cell, " %8s", "-");
        else std::snprintf(cell, sizeof cell, " %8.3f", time / static_cast<double>(pair.size));
        out << cell;
      }
      out << "\n";
    }
  }
}

void RatioReporter::Finalize() {
  // The ratios must be printed first: that pass clears allWithinGoal_, which the closing line
  // reads.
  PrintRatios();
  PrintGrowth();
  char line[256];
  std::snprintf(line, sizeof line,
                "\nratio = parvane / baseline (CPU time, median of the repetitions); "
                "goal on ASCII inputs: %.1f or less: %s\n",
                goal_, allWithinGoal_ ? "met" : "NOT met");
  GetOutputStream() << line;
}

}  // namespace parvane::bench
