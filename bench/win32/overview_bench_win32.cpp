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
#include "history/prize_history_window_win32.h"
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
// Queries in each median, 1-based: with the overview alone 6 to 15 and
// 981 to 990, with three history windows open beside it 16 to 25 and 991 to
// 1,000. The history windows are open from the 15th query to the 25th and
// from the 990th to the end: by the 16th their lists are longer than they
// show, as after the 1,000th (under Wine, a list's scroll bar is drawn anew
// at each change of its count, which costs more than the rest of a
// history's update).
constexpr int kEdge = 10;
constexpr int kFirstTimed = 6;
constexpr int kOpenRounds = 5;  // openings after the 10th and after the last query
constexpr int kEarlyOpenAfter = 10;
// Ten client sizes in a row after the last query, as a drag of the border
// gives them: up from the default size and part of the way back, so that
// the drag ends at another width than it began.
constexpr PixelSize kResizeSizes[] = {{700, 440},  {760, 480}, {820, 520}, {880, 560}, {940, 600},
                                      {1000, 640}, {940, 600}, {880, 560}, {820, 520}, {760, 480}};
constexpr int kResizeRounds = 5;

// The prizes whose history windows are open, and the one whose history is
// opened and timed.
constexpr const char* kOpenHistories[] = {"prize-0000", "prize-0006", "prize-0008"};
constexpr const char* kTimedHistory = "prize-0003";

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

// The baseline of an opening: a bare window of the size and frame of
// likeList's window with a list like likeList (bare_list_window_win32.h:
// its place, columns and rows), made, shown and painted the same way. The
// milliseconds until it is painted; it is destroyed again. A negative figure
// when it could not be made.
double TimeBareListWindow(HWND owner, HWND likeList) {
  const HWND like = GetParent(likeList);
  RECT outer{};
  GetClientRect(like, &outer);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(like, GWL_STYLE));
  AdjustWindowRectEx(&outer, style, FALSE, 0);
  const Stopwatch watch;
  const HWND window = MakeBareListWindow(owner, style, CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left,
                                         outer.bottom - outer.top, likeList);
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

BOOL CALLBACK CollectHistory(HWND window, LPARAM found) {
  auto& windows = *reinterpret_cast<std::vector<HWND>*>(found);
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  if (std::wstring(name) == L"ParvanePrizeHistory") windows.push_back(window);
  return TRUE;
}

// The history windows of this thread.
std::vector<HWND> HistoryWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), CollectHistory, reinterpret_cast<LPARAM>(&windows));
  return windows;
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

  // Opens the history of the prize named name and waits for its first
  // paint; the window and its list's count are given back, or what went
  // wrong.
  std::string TimeOpenHistory(const char* name, double& ms, HWND& opened) {
    const std::vector<HWND> before = HistoryWindows();
    const Stopwatch watch;
    histories_.Open(owner(), list_, PrizeKey{name, 0});
    opened = nullptr;
    for (const HWND window : HistoryWindows()) {
      if (std::find(before.begin(), before.end(), window) == before.end()) opened = window;
    }
    if (opened) {
      UpdateWindow(opened);
      DispatchPending();
    }
    ms = watch.ElapsedMs();
    if (!opened || !IsWindowVisible(opened)) return std::string("the history of ") + name + " did not open";
    if (PaintPending(opened)) return std::string("the history of ") + name + " was not painted";
    return {};
  }

  // Opens the three kept history windows; what went wrong, or the empty text.
  std::string OpenHistories() {
    for (const char* name : kOpenHistories) {
      double ms = 0;
      HWND opened = nullptr;
      std::string failure = TimeOpenHistory(name, ms, opened);
      if (!failure.empty()) return failure;
    }
    return {};
  }

  void CloseHistories() {
    for (const HWND window : HistoryWindows()) DestroyWindow(window);
    DispatchPending();
  }

 private:
  MainWindow* window_ = nullptr;  // destroys itself with its window
  HWND listControl_ = nullptr;    // the main window's child
  PrizeList list_;
  PrizeHistoryWindows histories_;
  Text log_;
};

struct Figures {
  std::vector<double> earlyUpdateMs, lateUpdateMs;                          // OnQueryFinished, the overview alone open
  std::vector<double> earlyPaintMs, latePaintMs;                            // the overview's paint after it
  std::vector<double> earlyWithHistoriesMs, lateWithHistoriesMs;            // OnQueryFinished, three histories too
  std::vector<double> earlyWithHistoriesPaintMs, lateWithHistoriesPaintMs;  // the four windows' paint after it
  std::vector<double> earlyHistoryOpenMs, lateHistoryOpenMs;                // opening a history until painted
  std::vector<double> earlyHistoryBareMs, lateHistoryBareMs;                // a bare window of its size, beside each
  int earlyHistoryItems = 0, lateHistoryItems = 0;
  std::vector<double> earlyModelMs, lateModelMs;  // OverviewRows again, alone
  std::vector<double> earlyOpenMs, lateOpenMs;    // the first opening (the window made)
  std::vector<double> earlyAgainMs, lateAgainMs;  // opening again after a close
  std::vector<double> earlyBareMs, lateBareMs;    // the bare list window, beside each round
  ResizeFigures resize;                           // after the last query
  int earlyItems = 0, lateItems = 0;
  size_t points = 0;
  long long heapBytes = 0;
  long long privateBytes = 0;
  double coursesBuildMs = 0;
  double runSeconds = 0;
};

// Opens the timed history kOpenRounds times, each beside the bare window;
// the list's rows of the last one.
std::string MeasureHistoryOpening(Run& run, std::vector<double>& opens, std::vector<double>& bares, int& items) {
  for (int round = 0; round < kOpenRounds; ++round) {
    double ms = 0;
    HWND history = nullptr;
    std::string failure = run.TimeOpenHistory(kTimedHistory, ms, history);
    if (!failure.empty()) return failure;
    opens.push_back(ms);
    const HWND list = GetDlgItem(history, kHistoryListId);
    items = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    const double bareMs = TimeBareListWindow(run.owner(), list);
    DestroyWindow(history);
    DispatchPending();
    if (bareMs < 0) return "the bare list window could not be made";
    bares.push_back(bareMs);
  }
  return {};
}

std::string Measure(Run& run, Figures& figures) {
  for (int query = 1; query <= kQueries; ++query) {
    run.AddQuery(query - 1);
    const bool alone = (query >= kFirstTimed && query < kFirstTimed + kEdge) ||
                       (query > kQueries - 2 * kEdge && query <= kQueries - kEdge);
    const bool withHistories =
        (query >= kFirstTimed + kEdge && query < kFirstTimed + 2 * kEdge) || query > kQueries - kEdge;
    const bool early = query < kQueries / 2;
    const Stopwatch update;
    run.histories().OnQueryFinished(run.list(), {benchNowMs, {QueryOutcomeKind::kPrizes, kPrizesPerQuery, ""}});
    const double updateMs = update.ElapsedMs();
    const HWND overview = OverviewOf(run.owner());
    const std::vector<HWND> histories = HistoryWindows();
    const Stopwatch paint;
    if (overview) UpdateWindow(overview);
    for (const HWND history : histories) UpdateWindow(history);
    const double paintMs = paint.ElapsedMs();
    if (withHistories) {
      if (!overview || histories.size() != std::size(kOpenHistories)) {
        return "the overview and three histories were not open at query " + std::to_string(query);
      }
      (early ? figures.earlyWithHistoriesMs : figures.lateWithHistoriesMs).push_back(updateMs);
      (early ? figures.earlyWithHistoriesPaintMs : figures.lateWithHistoriesPaintMs).push_back(paintMs);
      for (const HWND history : histories) {
        if (SendMessageW(GetDlgItem(history, kHistoryListId), LVM_GETITEMCOUNT, 0, 0) != query) {
          return "a history does not show every query at query " + std::to_string(query);
        }
      }
    }
    if (alone) {
      if (!overview || !histories.empty()) return "the overview was not open alone at query " + std::to_string(query);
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
    if (query == kFirstTimed + kEdge - 1 || query == kQueries - kEdge) {
      std::string failure = run.OpenHistories();
      if (!failure.empty()) return failure + " after query " + std::to_string(query);
    }
    if (query == kFirstTimed + 2 * kEdge - 1) run.CloseHistories();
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
      if (query != 1) {
        const bool late = query == kQueries;
        std::string failure = MeasureHistoryOpening(run, late ? figures.lateHistoryOpenMs : figures.earlyHistoryOpenMs,
                                                    late ? figures.lateHistoryBareMs : figures.earlyHistoryBareMs,
                                                    late ? figures.lateHistoryItems : figures.earlyHistoryItems);
        if (!failure.empty()) return failure + " after query " + std::to_string(query);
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

// A row of medians: early, late and their ratio.
void PrintRow(const char* what, const std::vector<double>& early, const std::vector<double>& late) {
  std::printf("%-60s %9.3f %9.3f %7.2f\n", what, Median(early), Median(late), Median(late) / Median(early));
}

void Print(const Figures& figures) {
  std::printf("\nprize overview: %d queries of %d prizes (%d rows), %lld s apart; run took %.0f s\n", kQueries,
              kPrizesPerQuery, kQueries * kPrizesPerQuery, static_cast<long long>(kQueryGapMs / 1000),
              figures.runSeconds);
  std::printf("%-60s %9s %9s %7s\n", "median ms", "early", "late", "ratio");
  PrintRow("OnQueryFinished, overview alone open (q 6-15 / 981-990)", figures.earlyUpdateMs, figures.lateUpdateMs);
  PrintRow("  its rows' model alone (OverviewRows, run again)", figures.earlyModelMs, figures.lateModelMs);
  PrintRow("  then the overview's paint (UpdateWindow)", figures.earlyPaintMs, figures.latePaintMs);
  PrintRow("OnQueryFinished, overview and 3 histories open (q 16-25 / 991-1000)", figures.earlyWithHistoriesMs,
           figures.lateWithHistoriesMs);
  PrintRow("  then the four windows' paint (UpdateWindow)", figures.earlyWithHistoriesPaintMs,
           figures.lateWithHistoriesPaintMs);
  PrintRow("OpenOverview until painted, first (after q 10 / 1000)", figures.earlyOpenMs, figures.lateOpenMs);
  PrintRow("OpenOverview until painted, again after a close", figures.earlyAgainMs, figures.lateAgainMs);
  PrintRow("  baseline: a bare window, list of the same rows, painted", figures.earlyBareMs, figures.lateBareMs);
  std::printf("%-60s %9.2f %9.2f\n", "  first opening against the baseline (ratio)",
              Median(figures.earlyOpenMs) / Median(figures.earlyBareMs),
              Median(figures.lateOpenMs) / Median(figures.lateBareMs));
  PrintRow("Open a history until painted (after q 10 / 1000)", figures.earlyHistoryOpenMs, figures.lateHistoryOpenMs);
  PrintRow("  baseline: a bare window of its size, list of the same rows", figures.earlyHistoryBareMs,
           figures.lateHistoryBareMs);
  std::printf("%-60s %9.2f %9.2f\n", "  opening against the baseline (ratio)",
              Median(figures.earlyHistoryOpenMs) / Median(figures.earlyHistoryBareMs),
              Median(figures.lateHistoryOpenMs) / Median(figures.lateHistoryBareMs));
  std::printf("%-60s %9d %9d\n", "overview rows (after q 10 / 1000)", figures.earlyItems, figures.lateItems);
  std::printf("%-60s %9d %9d\n", "history rows (after q 10 / 1000)", figures.earlyHistoryItems,
              figures.lateHistoryItems);
  const ResizeFigures& resize = figures.resize;
  std::printf(
      "resizing the overview after query %d, a drag through %zu sizes, %d rounds; median ms, against a bare resizable "
      "window with a list of the same rows:\n",
      kQueries, std::size(kResizeSizes), kResizeRounds);
  std::printf("%-60s %9.3f %9.3f %7.2f\n", "  a size, laid out and painted / bare (size by size)",
              Median(resize.windowMs), Median(resize.bareMs), Median(resize.ratios));
  std::printf("%-60s %9.3f %9.3f\n", "  the drag's end (columns fitted, painted) / bare", Median(resize.windowEndMs),
              Median(resize.bareEndMs));
  std::printf("%-60s %9.2f\n", "  the whole drag against the bare's (round by round)", Median(resize.dragRatios));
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
