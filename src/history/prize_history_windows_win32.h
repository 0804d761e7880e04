#pragma once
// The main window's prize windows: the open history windows, one per prize,
// and the prize overview, one at most, kept hidden once closed. Opening a
// window that is open brings it to the front. Every prize's course is kept
// here, caught up with each finished query whether or not a window is open,
// and every open window reads its prizes from it; so is what ends their
// summary lines (the newest query's failure), and where the user left the
// overview and each prize's history, for the next opening in this run.

#include <windows.h>

#include <optional>
#include <utility>
#include <vector>

#include "history/prize_courses.h"
#include "history/prize_history_window_win32.h"
#include "history/summary_time.h"
#include "list/prize_list_win32.h"
#include "query/query_outcome.h"

namespace parvane {

class PrizeOverviewWindow;

class PrizeHistoryWindows {
 public:
  PrizeHistoryWindows() = default;
  PrizeHistoryWindows(const PrizeHistoryWindows&) = delete;
  PrizeHistoryWindows& operator=(const PrizeHistoryWindows&) = delete;

  // Opens (or brings to the front) the history of the prize in row of
  // list; nothing for a row no query added.
  void Open(HWND owner, const PrizeList& list, int row);
  // The same for the prize given by key; nothing for a prize no query listed.
  void Open(HWND owner, const PrizeList& list, const PrizeKey& key);
  // Opens (or brings to the front) the prize overview; nothing before a
  // query of the run has listed a prize.
  void OpenOverview(HWND owner, const PrizeList& list);
  // A query has ended as end tells (list holds its rows): the courses catch
  // up with list, then every open window reads its prizes again.
  void OnQueryFinished(const PrizeList& list, const QueryEnd& end);

  const PrizeCourses& courses() const { return courses_; }

 private:
  // Where the user left the history of key's prize; nullptr where nowhere.
  PrizeWindowPlace* KeptPlaceOf(const PrizeKey& key);
  // Keeps where the user left window, for the next history of its prize.
  void KeepPlaceOf(const PrizeHistoryWindow& window);

  PrizeCourses courses_;
  SummaryTime summaryTime_;
  // Where the user left each prize's history and the overview.
  std::vector<std::pair<PrizeKey, PrizeWindowPlace>> historyPlaces_;
  std::optional<PrizeWindowPlace> overviewPlace_;
  // The windows destroy themselves (with their owner at the latest) and
  // leave these as they go.
  std::vector<PrizeHistoryWindow*> open_;
  PrizeOverviewWindow* overview_ = nullptr;
};

}  // namespace parvane
