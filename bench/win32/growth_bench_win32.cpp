// Footprint and growth in a long session: the program and the plain
// one-thread program each started once, refreshed 1,000 times through the
// refresh command (PARVANE_GROWTH_REFRESHES sets another count, and
// PARVANE_GROWTH_PLAIN=0 leaves the plain program out of a long run; the
// program's report log, and so its list, only grows; the plain program's
// rows accumulate too), with the peak working set and the private bytes
// after the first query and after the refreshes, and the time of the first
// refreshes against the last ones. The program opens its prize overview
// after the first query (its menu command) and keeps it open through the
// refreshes, each of which it then follows; the bench checks that the
// overview is there before and after them. Printed as a table of its own.
#include "benches_win32.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "list/menu_definition.h"
#include "watched_process_win32.h"

namespace parvane::bench {

namespace {

constexpr int kEdge = 50;  // refreshes in the first and the last median

int RefreshCount() {
  const char* set = std::getenv("PARVANE_GROWTH_REFRESHES");
  const int count = set ? std::atoi(set) : 1000;
  return std::max(count, kEdge);
}

struct Growth {
  explicit Growth(const char* program) : name(program) {}
  const char* name;
  size_t startPeak = 0;
  size_t endPeak = 0;
  size_t startPrivate = 0;
  size_t endPrivate = 0;
  std::vector<double> refreshMs;
  std::string failure;
};

constexpr wchar_t kOverviewClass[] = L"ParvanePrizeOverview";

Growth Measure(const char* name, const std::string& exe, const char* windowClass, int refreshes, bool withOverview) {
  Growth growth(name);
  WatchedProcess process;
  double ms = 0.0;
  growth.failure = process.Start(exe);
  if (growth.failure.empty()) growth.failure = process.WaitVisible(windowClass, ms);
  if (growth.failure.empty()) growth.failure = process.WaitPainted(ms);
  if (growth.failure.empty() && withOverview) {
    growth.failure = process.SendCommand(kPrizeOverviewMenuItemId, ms);
    if (growth.failure.empty() && !process.HasOwnedWindow(kOverviewClass)) growth.failure = "the overview did not open";
  }
  if (growth.failure.empty()) {
    growth.startPeak = process.PeakWorkingSet();
    growth.startPrivate = process.PrivateBytes();
  }
  for (int i = 0; i < refreshes && growth.failure.empty(); ++i) {
    growth.failure = process.SendCommand(kRefreshMenuItemId, ms);
    growth.refreshMs.push_back(ms);
  }
  if (growth.failure.empty() && withOverview && !process.HasOwnedWindow(kOverviewClass)) {
    growth.failure = "the overview was closed during the refreshes";
  }
  if (growth.failure.empty()) {
    growth.endPeak = process.PeakWorkingSet();
    growth.endPrivate = process.PrivateBytes();
  }
  const std::string closing = process.Close();
  if (growth.failure.empty()) growth.failure = closing;
  return growth;
}

double MedianOf(const std::vector<double>& all, size_t from, size_t count) {
  return Median(
      std::vector<double>(all.begin() + static_cast<long>(from), all.begin() + static_cast<long>(from + count)));
}

double MiB(size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

void Print(const Growth& growth, int refreshes) {
  if (!growth.failure.empty() || growth.refreshMs.size() != static_cast<size_t>(refreshes)) {
    std::printf("%-26s FAILED: %s\n", growth.name, growth.failure.c_str());
    return;
  }
  const std::vector<double>& ms = growth.refreshMs;
  const double first = MedianOf(ms, 0, kEdge);
  const double last = MedianOf(ms, static_cast<size_t>(refreshes - kEdge), kEdge);
  std::printf("%-26s %9.1f %9.1f %9.1f %9.1f %9.1f %9.3f %9.3f %7.2f\n", growth.name, MiB(growth.startPeak),
              MiB(growth.endPeak), MiB(growth.startPrivate), MiB(growth.endPrivate),
              MiB(growth.endPrivate) - MiB(growth.startPrivate), first, last, last / first);
}

}  // namespace

bool RunGrowthBench(const StartPrograms& programs) {
  const int refreshes = RefreshCount();
  std::fprintf(stderr, "  %d refreshes of the program and of the plain program ...\n", refreshes);
  const Growth program = Measure("parvane.exe, overview open", programs.program, "ParvaneMainWindow", refreshes, true);
  const char* withPlain = std::getenv("PARVANE_GROWTH_PLAIN");
  const bool plainToo = !withPlain || std::string(withPlain) != "0";
  const Growth plain =
      plainToo ? Measure("plain one-thread program", programs.plain, "ParvanePlainProgram", refreshes, false)
               : Growth("plain one-thread program");
  std::printf(
      "\n%d refreshes; memory in MiB after the first query (start) and after the refreshes (end); "
      "parvane.exe's prize overview opened after the first query and open to the end\n",
      refreshes);
  std::printf("%-26s %9s %9s %9s %9s %9s %9s %9s %7s\n", "program", "peak WS", "peak WS", "private", "private",
              "private", "first 50", "last 50", "ratio");
  std::printf("%-26s %9s %9s %9s %9s %9s %9s %9s %7s\n", "", "start", "end", "start", "end", "growth", "median ms",
              "median ms", "");
  Print(program, refreshes);
  if (plainToo) Print(plain, refreshes);
  std::fflush(stdout);
  return program.failure.empty() && plain.failure.empty();
}

}  // namespace parvane::bench
