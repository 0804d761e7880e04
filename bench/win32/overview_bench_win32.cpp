// The prize overview over a long run: 1,000 queries of 1,000 prizes each
// (1,000,000 rows), 10 s apart on a clock of the bench's own, read by a
// PrizeList from a growing report log and followed by PrizeHistoryWindows
// with the overview open beside the main window. Timed: what a query's end
// costs the overview (OnQueryFinished: the courses catch up, the overview
// reads, sorts and shows its rows) near the run's start and near its end,
// and the paint after it; opening the overview until it is painted (for the
// first time, and again after a close), beside a bare window of its size
// with an owner-data list of the same rows made, shown and painted the same
// way (what the platform alone takes); resizing the overview through ten
// sizes in a row after the last query, each size until painted, beside a
// bare resizable window with a list of the same rows; and the memory the
// courses take for the run's points. Printed as a table of its own.
#include "benches_win32.h"

#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window_win32.h"
#include "bare_list_window_win32.h"
#include "dispatch_pending_win32.h"
#include "history/prize_courses.h"
#include "history/prize_overview.h"
#include "history/prize_history_windows_win32.h"
#include "history/prize_overview_window_win32.h"
#include "history/prize_window_layout.h"
#include "list/prize_list_win32.h"
#include "paired_timing_win32.h"
#include "query/report_lines.h"
#include "resize_timing_win32.h"
#include "system/local_clock_win32.h"
#include "watched_process_win32.h"

namespace parvane::bench {

namespace {

constexpr int kQueries = 1000;
constexpr int kPrizesPerQuery = 1000;
// The last slots of each query list one of two prizes in turn, so those
// prizes drop out of every other query and half of them are gone at the end.
constexpr int kTakingTurns = 10;
constexpr int64_t kQueryGapMs = 10000;
constexpr int kEdge = 10;       // queries in each median: 6 to 15, and 991 to 1,000
constexpr int kFirstTimed = 6;  // (1-based)
constexpr int kOpenRounds = 5;  // openings after the 10th and after the last query
constexpr int kEarlyOpenAfter = 10;
// Ten client sizes in a row after the last query, as a drag of the border
// gives them: up from the default size and part of the way back, so that
// the drag ends at another width than it began.
constexpr PixelSize kResizeSizes[] = {{700, 440},  {760, 480}, {820, 520}, {880, 560}, {940, 600},
                                      {1000, 640}, {940, 600}, {880, 560}, {820, 520}, {760, 480}};
constexpr int kResizeRounds = 5;

// The bench's clock: each query ends kQueryGapMs after the one before.
int64_t benchNowMs = 0;
int64_t BenchClock() { return benchNowMs; }

// Total and remaining of a slot's prize in a query (0-based): prizes falling
// at different paces (some selling out during the run), falling slowly,
// falling and then halting, restocked now and then, steady and sold out.
std::pair<int64_t, int64_t> QuantitiesOf(int slot, int query) {
  switch (slot % 8) {
    case 0: {
      const int64_t total = 20000;
      return {total, std::max<int64_t>(0, total - int64_t{5 + slot % 37} * query)};
    }
    case 1:
      return {1000000, 1000000 - query / 7};
    case 4:
      return {100 + slot, 0};
    case 5:
      return {500, 500 - (query % 100) * 3};
    case 6:
      return {100000, 100000 - int64_t{3 + slot % 5} * query};
    case 7:
      return {10000, 10000 - 2 * std::min(query, 500)};
    default:
      return {100 + slot, 50 + slot % 50};
  }
}

Text NameOf(int slot, int query) {
  char name[32];
  const bool turn = slot >= kPrizesPerQuery - kTakingTurns && query % 2 == 1;
  std::snprintf(name, sizeof name, turn ? "visitor-%04d" : "prize-%04d", slot);
  return name;
}

// The report lines query (0-based) appends to the log.
void AppendQuery(Text& log, int query) {
  for (int slot = 0; slot < kPrizesPerQuery; ++slot) {
    const auto [total, remaining] = QuantitiesOf(slot, query);
    log += ReportLine(NameOf(slot, query), std::to_string(total), std::to_string(remaining));
  }
}

// The baseline of an opening: a bare window of the overview's size and
// frame with a list like the overview's (bare_list_window_win32.h), made,
// shown and painted the same way. The milliseconds until it is painted; it
// is destroyed again. A negative figure when it could not be made.
double TimeBareListWindow(HWND owner, HWND overviewList) {
  RECT outer{0, 0, kOverviewLayout.client.width, kOverviewLayout.client.height};
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(GetParent(overviewList), GWL_STYLE));
  AdjustWindowRectEx(&outer, style, FALSE, 0);
  const Stopwatch watch;
  const HWND window = MakeBareListWindow(owner, style, CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left,
                                         outer.bottom - outer.top, overviewList);
  if (!window) return -1;
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  DispatchPending();
  const double ms = !PaintPending(window) ? watch.ElapsedMs() : -1;
  DestroyWindow(window);
  DispatchPending();
  return ms;
}

HWND OverviewOf(HWND owner) { return OwnedWindowOf(owner, L"ParvanePrizeOverview"); }

int OverviewItems(HWND overview) {
  return static_cast<int>(SendMessageW(GetDlgItem(overview, kOverviewListId), LVM_GETITEMCOUNT, 0, 0));
}

// The bytes of every block in use on the process's heaps, their overhead
// included.
size_t HeapBytesInUse() {
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
  heaps.resize(std::min<size_t>(heaps.size(), GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data())));
  size_t bytes = 0;
  for (const HANDLE heap : heaps) {
    if (!HeapLock(heap)) continue;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry)) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData + entry.cbOverhead;
    }
    HeapUnlock(heap);
  }
  return bytes;
}

size_t PrivateBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  return GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) ? counters.PagefileUsage : 0;
}

size_t PointsOf(const PrizeCourses& courses) {
  size_t points = 0;
  for (const PrizeCourse& course : courses.courses()) points += course.points.size();
  return points;
}

// The main window as the overview's owner, and a prize list of the bench's
// own in it, so that a query's end can be timed apart from the list's
// refresh.
class Run {
 public:
  Run() : window_(MainWindow::Create(MainWindowActions{})) {
    if (!window_) return;
    ShowWindow(window_->hwnd(), SW_SHOWNORMAL);
    UpdateWindow(window_->hwnd());
    listControl_ = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | kPrizeListStyle, 0, 0, 400, 300, window_->hwnd(),
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
    if (listControl_) list_.Attach(listControl_, nullptr);  // its rows open no history
  }
  ~Run() {
    if (window_) DestroyWindow(window_->hwnd());
    DispatchPending();
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  bool made() const { return window_ && listControl_; }
  HWND owner() const { return window_->hwnd(); }
  PrizeList& list() { return list_; }
  PrizeHistoryWindows& histories() { return histories_; }

  // The log gets the query's lines and the list takes them in, marked with
  // the bench's clock.
  void AddQuery(int query) {
    AppendQuery(log_, query);
    benchNowMs += kQueryGapMs;
    list_.Refresh(log_, benchNowMs);
    DispatchPending();
  }

  // Opens the overview and waits for its first paint: again after closing
  // an open one as a user does (WM_CLOSE, which hides it), or for the first
  // time (a kept window destroyed first); the empty text or what went wrong.
  std::string TimeOpen(bool again, double& ms) {
    if (const HWND open = OverviewOf(owner())) {
      if (again) {
        SendMessageW(open, WM_CLOSE, 0, 0);
      } else {
        DestroyWindow(open);
      }
    }
    DispatchPending();
    if (again && (!OverviewOf(owner()) || IsWindowVisible(OverviewOf(owner())))) {
      return "closing the overview did not keep it hidden";
    }
    const Stopwatch watch;
    histories_.OpenOverview(owner(), list_);
    const HWND overview = OverviewOf(owner());
    if (overview) {
      UpdateWindow(overview);
      DispatchPending();
    }
    ms = watch.ElapsedMs();
    if (!overview || !IsWindowVisible(overview)) return "the overview did not open";
    if (PaintPending(overview)) return "the overview was not painted";
    return {};
  }

 private:
  MainWindow* window_ = nullptr;  // destroys itself with its window
  HWND listControl_ = nullptr;    // the main window's child
  PrizeList list_;
  PrizeHistoryWindows histories_;
  Text log_;
};

struct Figures {
  std::vector<double> earlyUpdateMs, lateUpdateMs;  // OnQueryFinished
  std::vector<double> earlyPaintMs, latePaintMs;    // the overview's paint after it
  std::vector<double> earlyModelMs, lateModelMs;    // OverviewRows again, alone
  std::vector<double> earlyOpenMs, lateOpenMs;      // the first opening (the window made)
  std::vector<double> earlyAgainMs, lateAgainMs;    // opening again after a close
  std::vector<double> earlyBareMs, lateBareMs;      // the bare list window, beside each round
  ResizeFigures resize;                             // after the last query
  int earlyItems = 0, lateItems = 0;
  size_t points = 0;
  long long heapBytes = 0;
  long long privateBytes = 0;
  double coursesBuildMs = 0;
  double runSeconds = 0;
};

std::string Measure(Run& run, Figures& figures) {
  for (int query = 1; query <= kQueries; ++query) {
    run.AddQuery(query - 1);
    const bool early = query >= kFirstTimed && query < kFirstTimed + kEdge;
    const bool late = query > kQueries - kEdge;
    const Stopwatch update;
    run.histories().OnQueryFinished(run.list(), {benchNowMs, {QueryOutcomeKind::kPrizes, kPrizesPerQuery, ""}});
    const double updateMs = update.ElapsedMs();
    const HWND overview = OverviewOf(run.owner());
    const Stopwatch paint;
    if (overview) UpdateWindow(overview);
    const double paintMs = paint.ElapsedMs();
    if (early || late) {
      if (!overview) return "the overview was not open at query " + std::to_string(query);
      (early ? figures.earlyUpdateMs : figures.lateUpdateMs).push_back(updateMs);
      (early ? figures.earlyPaintMs : figures.latePaintMs).push_back(paintMs);
      const Stopwatch model;
      const std::vector<OverviewRow> rows =
          OverviewRows(run.histories().courses(), run.list().rows().rows(), run.list().marks().marks());
      (early ? figures.earlyModelMs : figures.lateModelMs).push_back(model.ElapsedMs());
      if (rows.size() != static_cast<size_t>(OverviewItems(overview))) {
        return "the overview does not show every prize at query " + std::to_string(query);
      }
    }
    if (query == 1 || query == kEarlyOpenAfter || query == kQueries) {
      std::vector<double>& opens = query == kQueries ? figures.lateOpenMs : figures.earlyOpenMs;
      std::vector<double>& agains = query == kQueries ? figures.lateAgainMs : figures.earlyAgainMs;
      for (int round = 0; round < (query == 1 ? 1 : kOpenRounds); ++round) {
        double ms = 0;
        std::string failure = run.TimeOpen(false, ms);
        if (!failure.empty()) return failure + " after query " + std::to_string(query);
        if (query == 1) continue;
        opens.push_back(ms);
        failure = run.TimeOpen(true, ms);
        if (!failure.empty()) return failure + " (again) after query " + std::to_string(query);
        agains.push_back(ms);
        const HWND overview = OverviewOf(run.owner());
        const double bareMs = TimeBareListWindow(run.owner(), GetDlgItem(overview, kOverviewListId));
        if (bareMs < 0) return "the bare list window could not be made";
        (query == kQueries ? figures.lateBareMs : figures.earlyBareMs).push_back(bareMs);
      }
      if (query == kEarlyOpenAfter) figures.earlyItems = OverviewItems(OverviewOf(run.owner()));
      if (query == kQueries) {
        const HWND overview = OverviewOf(run.owner());
        figures.lateItems = OverviewItems(overview);
        const std::string failure =
            TimeResizes(overview, GetDlgItem(overview, kOverviewListId), kResizeSizes, kResizeRounds, figures.resize);
        if (!failure.empty()) return failure + " resizing the overview";
      }
    }
  }

  // The same courses again, caught up query by query as the program does,
  // with the heap and the private bytes read before and after.
  const auto rows = run.list().rows().rows();
  const auto marks = run.list().marks().marks();
  if (marks.size() != static_cast<size_t>(kQueries))
    return "the list holds " + std::to_string(marks.size()) + " queries";
  const size_t heapBefore = HeapBytesInUse();
  const size_t privateBefore = PrivateBytes();
  PrizeCourses courses;
  const Stopwatch build;
  for (size_t query = 1; query <= marks.size(); ++query) courses.Update(rows, marks.first(query));
  figures.coursesBuildMs = build.ElapsedMs();
  figures.heapBytes = static_cast<long long>(HeapBytesInUse()) - static_cast<long long>(heapBefore);
  figures.privateBytes = static_cast<long long>(PrivateBytes()) - static_cast<long long>(privateBefore);
  figures.points = PointsOf(courses);
  const auto kept = run.histories().courses().courses();
  if (!std::equal(kept.begin(), kept.end(), courses.courses().begin(), courses.courses().end())) {
    return "the courses built again differ from the ones kept";
  }
  return {};
}

double PerPoint(long long bytes, size_t points) {
  return points ? static_cast<double>(bytes) / static_cast<double>(points) : 0.0;
}

void Print(const Figures& figures) {
  const double early = Median(figures.earlyUpdateMs);
  const double late = Median(figures.lateUpdateMs);
  std::printf("\nprize overview: %d queries of %d prizes (%d rows), %lld s apart; run took %.0f s\n", kQueries,
              kPrizesPerQuery, kQueries * kPrizesPerQuery, static_cast<long long>(kQueryGapMs / 1000),
              figures.runSeconds);
  std::printf("%-52s %11s %11s %7s\n", "", "queries", "queries", "ratio");
  std::printf("%-52s %11s %11s %7s\n", "median ms", "6-15", "991-1000", "");
  std::printf("%-52s %11.3f %11.3f %7.2f\n", "OnQueryFinished, overview open", early, late, late / early);
  std::printf("%-52s %11.3f %11.3f %7.2f\n", "  its rows' model alone (OverviewRows, run again)",
              Median(figures.earlyModelMs), Median(figures.lateModelMs),
              Median(figures.lateModelMs) / Median(figures.earlyModelMs));
  std::printf("%-52s %11.3f %11.3f %7.2f\n", "  then the overview's paint (UpdateWindow)", Median(figures.earlyPaintMs),
              Median(figures.latePaintMs), Median(figures.latePaintMs) / Median(figures.earlyPaintMs));
  std::printf("%-52s %11.3f %11.3f %7.2f\n", "OpenOverview until painted, first (window made)",
              Median(figures.earlyOpenMs), Median(figures.lateOpenMs),
              Median(figures.lateOpenMs) / Median(figures.earlyOpenMs));
  std::printf("%-52s %11.3f %11.3f %7.2f\n", "OpenOverview until painted, again after a close",
              Median(figures.earlyAgainMs), Median(figures.lateAgainMs),
              Median(figures.lateAgainMs) / Median(figures.earlyAgainMs));
  std::printf("%-52s %11.3f %11.3f %7.2f\n", "  baseline: a bare window, list of the same rows, painted",
              Median(figures.earlyBareMs), Median(figures.lateBareMs),
              Median(figures.lateBareMs) / Median(figures.earlyBareMs));
  std::printf("%-52s %11.2f %11.2f\n", "  first opening against the baseline (ratio)",
              Median(figures.earlyOpenMs) / Median(figures.earlyBareMs),
              Median(figures.lateOpenMs) / Median(figures.lateBareMs));
  std::printf("%-52s %11d %11d\n", "overview rows (after query 10 / 1000)", figures.earlyItems, figures.lateItems);
  const ResizeFigures& resize = figures.resize;
  std::printf(
      "resizing the overview after query %d, a drag through %zu sizes, %d rounds; median ms, against a bare resizable "
      "window with a list of the same rows:\n",
      kQueries, std::size(kResizeSizes), kResizeRounds);
  std::printf("%-52s %11.3f %11.3f %7.2f\n", "  a size, laid out and painted / bare (size by size)",
              Median(resize.windowMs), Median(resize.bareMs), Median(resize.ratios));
  std::printf("%-52s %11.3f %11.3f\n", "  the drag's end (columns fitted, painted) / bare", Median(resize.windowEndMs),
              Median(resize.bareEndMs));
  std::printf("%-52s %11.2f\n", "  the whole drag against the bare's (round by round)", Median(resize.dragRatios));
  std::printf(
      "courses of %zu points, caught up query by query again in %.0f ms: heap +%lld bytes (%.1f a point), "
      "private bytes +%lld (%.1f a point)\n",
      figures.points, figures.coursesBuildMs, figures.heapBytes, PerPoint(figures.heapBytes, figures.points),
      figures.privateBytes, PerPoint(figures.privateBytes, figures.points));
  std::fflush(stdout);
}

}  // namespace

bool RunOverviewBench() {
  std::fprintf(stderr, "  %d queries of %d prizes with the overview open ...\n", kQueries, kPrizesPerQuery);
  benchNowMs = LocalClockMs();
  const ScopedLocalClock clock(BenchClock);
  Figures figures;
  std::string failure;
  {
    Run run;
    const Stopwatch watch;
    failure = run.made() ? Measure(run, figures) : "the main window or its list could not be made";
    figures.runSeconds = watch.ElapsedMs() / 1000.0;
  }
  if (!failure.empty()) {
    std::printf("\nprize overview FAILED: %s\n", failure.c_str());
    std::fflush(stdout);
    return false;
  }
  Print(figures);
  return true;
}

}  // namespace parvane::bench
