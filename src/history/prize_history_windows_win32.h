#pragma once
// The open history windows of the main window's prizes: one per prize.
// Opening a prize whose window is open brings that window to the front; a
// finished query is handed to every open window.

#include <windows.h>

#include <vector>

#include "history/prize_history_window_win32.h"
#include "list/prize_list_win32.h"

namespace parvane {

class PrizeHistoryWindows {
 public:
  PrizeHistoryWindows() = default;
  PrizeHistoryWindows(const PrizeHistoryWindows&) = delete;
  PrizeHistoryWindows& operator=(const PrizeHistoryWindows&) = delete;

  // Opens (or brings to the front) the history of the prize in row of
  // list; nothing for a row no query added.
  void Open(HWND owner, const PrizeList& list, int row);
  // A query has ended: every open window reads its prize's history again.
  void OnQueryFinished();

 private:
  // The windows destroy themselves (with their owner at the latest) and
  // leave this list as they go.
  std::vector<PrizeHistoryWindow*> open_;
};

}  // namespace parvane
