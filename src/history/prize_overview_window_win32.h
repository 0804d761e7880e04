#pragma once
// PrizeOverviewWindow: every prize the run's queries listed, in a prize
// window (history/prize_window_frame_win32.h): a summary line above a list
// with one row per prize, in the default order or sorted by a header's
// column. It follows every query that ends while it is open (Update),
// keeping the chosen sort and the selection and focus on the same prizes;
// its summary line ends with the time of the newest query its rows come
// from, and with a later query's failure.
// Double-click or Enter on a row, or the popup menu's default entry, opens
// that prize's history; Ctrl+C copies the selected rows. Its system menu
// offers "总在最前". Closing it hides it, kept for the next opening.

#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

#include "history/prize_courses.h"
#include "history/prize_overview.h"
#include "history/prize_window_frame_win32.h"
#include "history/summary_time.h"
#include "list/prize_list_win32.h"
#include "text/values.h"

namespace parvane {

// Child window identifiers of its controls.
enum PrizeOverviewControl : int {
  kOverviewSummaryId = 301,
  kOverviewListId,
};

class PrizeOverviewWindow final : public PrizeWindowFrame {
 public:
  // Opens the overview of the prizes in courses (kept up to date with
  // source by the caller), its summary line ended by time, at place (where
  // the user left the overview before) or beside owner, fully on a screen.
  // openHistory opens a prize's history; onGone runs when the window is
  // destroyed. nullptr when the window cannot be made.
  static PrizeOverviewWindow* Open(HWND owner, const PrizeList& source, const PrizeCourses& courses,
                                   const SummaryTime& time, const std::optional<PrizeWindowPlace>& place,
                                   std::function<void(const PrizeKey&)> openHistory,
                                   std::function<void(PrizeWindowFrame*)> onGone);

  // Reads the rows again from the courses: a query has ended.
  void Update() override;

 private:
  PrizeOverviewWindow(const PrizeList& source, const PrizeCourses& courses, const SummaryTime& time,
                      std::function<void(const PrizeKey&)> openHistory, std::function<void(PrizeWindowFrame*)> onGone);
  ~PrizeOverviewWindow() override = default;

  LRESULT OnListNotify(NMHDR& header) override;
  void CopySelectedRows() override;
  void OpenHistoryOf(int item) override;
  void OnColumnClick(int column);

  // Shows rows in place of rows_, the selection and focus kept on their prizes.
  void Show(std::vector<OverviewRow> rows);

  const PrizeList& source_;
  const PrizeCourses& courses_;
  const SummaryTime& time_;
  std::function<void(const PrizeKey&)> openHistory_;
  std::vector<OverviewRow> rows_;  // what the list shows, in its order
  std::vector<TextArray> texts_;   // their cells' texts
  std::optional<OverviewSort> sort_;
};

}  // namespace parvane
