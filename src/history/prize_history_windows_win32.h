#pragma once
// The main window's prize windows: the open history windows, one per prize,
// and the prize overview, one at most, kept hidden once closed. Opening a
// window that is open brings it to the front. Every prize's course is kept
// here, caught up with each finished query whether or not a window is open,
// and every open window reads its prizes from it.

#include <windows.h>

#include <vector>

#include "history/prize_courses.h"
#include "history/prize_history_window_win32.h"
#include "list/prize_list_win32.h"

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
  // A query has ended: the courses catch up with list, then every open
  // window reads its prizes again.
  void OnQueryFinished(const PrizeList& list);

  const PrizeCourses& courses() const { return courses_; }

 private:
  PrizeCourses courses_;
  // The windows destroy themselves (with their owner at the latest) and
  // leave these as they go.
  std::vector<PrizeHistoryWindow*> open_;
  PrizeOverviewWindow* overview_ = nullptr;
};

}  // namespace parvane
