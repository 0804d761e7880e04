// Footprint and growth in a long session: the program and the plain
// one-thread program each started once, refreshed 1,000 times through the
// refresh command (the program's report log, and so its list, only grows;
// the plain program's rows accumulate too), with the peak working set after
// the start and after the refreshes and the time of the first refreshes
// against the last ones. Printed as a table of its own.
#include "benches_win32.h"

#include <cstdio>
#include <vector>

#include "list/menu_definition.h"
#include "watched_process_win32.h"

namespace parvane::bench {

namespace {

constexpr int kRefreshes = 1000;
constexpr int kEdge = 10;  // refreshes in the first and the last median

struct Growth {
  const char* name;
  size_t startPeak = 0;
  size_t endPeak = 0;
  std::vector<double> refreshMs;
  std::string failure;
};

Growth Measure(const char* name, const std::string& exe, const char* windowClass) {
  Growth growth{name};
  WatchedProcess process;
  double ms = 0.0;
  growth.failure = process.Start(exe);
  if (growth.failure.empty()) growth.failure = process.WaitVisible(windowClass, ms);
  if (growth.failure.empty()) growth.failure = process.WaitPainted(ms);
  if (growth.failure.empty()) growth.startPeak = process.PeakWorkingSet();
  for (int i = 0; i < kRefreshes && growth.failure.empty(); ++i) {
    growth.failure = process.SendCommand(kRefreshMenuItemId, ms);
    growth.refreshMs.push_back(ms);
  }
  if (growth.failure.empty()) growth.endPeak = process.PeakWorkingSet();
  const std::string closing = process.Close();
  if (growth.failure.empty()) growth.failure = closing;
  return growth;
}

double MedianOf(const std::vector<double>& all, size_t from, size_t count) {
  return Median(std::vector<double>(all.begin() + static_cast<long>(from), all.begin() + static_cast<long>(from + count)));
}

void Print(const Growth& growth) {
  if (!growth.failure.empty() || growth.refreshMs.size() != kRefreshes) {
    std::printf("%-26s FAILED: %s\n", growth.name, growth.failure.c_str());
    return;
  }
  const std::vector<double>& ms = growth.refreshMs;
  std::printf("%-26s %10.1f %10.1f %10.3f %10.3f %8.1f %10.3f %10.3f %8.1f\n", growth.name,
              static_cast<double>(growth.startPeak) / (1 << 20), static_cast<double>(growth.endPeak) / (1 << 20),
              ms.front(), ms.back(), ms.back() / ms.front(), MedianOf(ms, 0, kEdge),
              MedianOf(ms, kRefreshes - kEdge, kEdge), MedianOf(ms, kRefreshes - kEdge, kEdge) / MedianOf(ms, 0, kEdge));
}

}  // namespace

bool RunGrowthBench(const StartPrograms& programs) {
  std::fprintf(stderr, "  %d refreshes of the program and of the plain program ...\n", kRefreshes);
  const Growth program = Measure("parvane.exe", programs.program, "ParvaneMainWindow");
  const Growth plain = Measure("plain one-thread program", programs.plain, "ParvanePlainProgram");
  std::printf("\n%-26s %10s %10s %10s %10s %8s %10s %10s %8s\n", "program", "peak MiB", "peak MiB", "1st ms",
              "1000th ms", "ratio", "first 10", "last 10", "ratio");
  std::printf("%-26s %10s %10s %10s %10s %8s %10s %10s %8s\n", "", "at start", "at 1000", "", "", "", "median ms",
              "median ms", "");
  Print(program);
  Print(plain);
  std::fflush(stdout);
  return program.failure.empty() && plain.failure.empty();
}

}  // namespace parvane::bench
