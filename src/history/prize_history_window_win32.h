#pragma once
// PrizeHistoryWindow: the history of one prize over the run's queries, in a
// prize window (history/prize_window_frame_win32.h): a summary line, a chart
// of the remaining quantity and a list of the queries, an owner-data list
// answered from the prize's course (so opening it costs the same after any
// number of queries). It follows every query that ends while it is open
// (Update: a query that listed the prize adds to the list's count), its
// summary line ended by the time of the newest query that listed prizes
// and a later query's failure; Ctrl+C copies the selected rows of its list.

#include <windows.h>

#include <functional>

#include "history/history_chart_win32.h"
#include "history/prize_courses.h"
#include "history/prize_window_frame_win32.h"
#include "history/summary_time.h"
#include "list/prize_list_win32.h"
#include "text/values.h"

namespace parvane {

// Child window identifiers of its controls.
enum PrizeHistoryControl : int {
  kHistorySummaryId = 201,
  kHistoryChartId,
  kHistoryListId,
};

class PrizeHistoryWindow final : public PrizeWindowFrame {
 public:
  // Opens the history of the prize of `source` given by key, read from its
  // course in courses (kept up to date with source by the caller), its
  // summary line ended by time, shown at place (where the user left this
  // prize's history before) or beside owner, fully on a screen; onGone runs
  // when the window is destroyed. nullptr when the window cannot be made.
  static PrizeHistoryWindow* Open(HWND owner, const PrizeList& source, const PrizeCourses& courses,
                                  const SummaryTime& time, PrizeKey key, const std::optional<PrizeWindowPlace>& place,
                                  std::function<void(PrizeWindowFrame*)> onGone);

  const PrizeKey& key() const { return key_; }
  // Reads the prize's history again from its course: a query has ended.
  void Update() override;

 private:
  PrizeHistoryWindow(const PrizeList& source, const PrizeCourses& courses, const SummaryTime& time, PrizeKey key,
                     std::function<void(PrizeWindowFrame*)> onGone);
  ~PrizeHistoryWindow() override = default;

  bool CreateParts() override;
  void LayOutParts(HFONT font) override;
  void PlaceParts(const PrizeWindowLayout& layout) override;
  LRESULT OnListNotify(NMHDR& header) override;
  void CopySelectedRows() override;
  // The prize's course as the courses hold it now; nullptr where they
  // lost it (the list was read anew).
  const PrizeCourse* Course() const;

  const PrizeList& source_;
  const PrizeCourses& courses_;
  const SummaryTime& time_;
  PrizeKey key_;
  HistoryChart chart_;
  ChartData chartData_;
};

}  // namespace parvane
