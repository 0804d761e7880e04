// PrizeOverviewWindow: its list, sorted by a header's click, and the rows
// read again after each query.
#include "history/prize_overview_window_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "history/overview_list_win32.h"
#include "history/overview_texts.h"
#include "list/prize_list_cells_win32.h"
#include "list/selected_rows_copy_win32.h"

namespace parvane {

namespace {

constexpr PrizeWindowShape kShape = {
    .windowClass = L"ParvanePrizeOverview",
    // The summary line, the list below it.
    .layout = kOverviewLayout,
    .summaryId = kOverviewSummaryId,
    .listId = kOverviewListId,
    .listStyle = kOverviewListStyle,
    .setUpList = SetUpOverviewList,
    .scaleColumns = ScaleOverviewColumns,
    .fitColumns = FitOverviewColumns,
    // Making the window and its list takes a good part of an opening
    // (about 13 ms of 50 under Wine): a closed overview is kept for the
    // next one.
    .keptWhenClosed = true,
    .menuWithHistory = true,
    .alwaysOnTop = true,
};

}  // namespace

PrizeOverviewWindow::PrizeOverviewWindow(const PrizeList& source, const PrizeCourses& courses, const SummaryTime& time,
                                         std::function<void(const PrizeKey&)> openHistory,
                                         std::function<void(PrizeWindowFrame*)> onGone)
    : PrizeWindowFrame(kShape, std::move(onGone)),
      source_(source),
      courses_(courses),
      time_(time),
      openHistory_(std::move(openHistory)) {}

PrizeOverviewWindow* PrizeOverviewWindow::Open(HWND owner, const PrizeList& source, const PrizeCourses& courses,
                                               const SummaryTime& time, const std::optional<PrizeWindowPlace>& place,
                                               std::function<void(const PrizeKey&)> openHistory,
                                               std::function<void(PrizeWindowFrame*)> onGone) {
  auto* window = new PrizeOverviewWindow(source, courses, time, std::move(openHistory), std::move(onGone));
  return PrizeWindowFrame::Open(window, owner, texts::kOverviewCaption, place) ? window : nullptr;
}

void PrizeOverviewWindow::Update() {
  // In the default order already; a chosen sort reorders them.
  const auto marks = source_.marks().marks();
  std::vector<OverviewRow> rows = OverviewRows(courses_, source_.rows().rows(), marks);
  if (sort_) SortOverview(rows, sort_);
  Show(std::move(rows));
  Text summary = OverviewSummaryText(rows_, marks.size());
  time_.AppendTo(summary, marks);
  ShowSummary(std::move(summary));
}

void PrizeOverviewWindow::Show(std::vector<OverviewRow> rows) {
  std::vector<PrizeKey> selected;
  for (int item = ListView_GetNextItem(list(), -1, LVNI_SELECTED); item >= 0;
       item = ListView_GetNextItem(list(), item, LVNI_SELECTED)) {
    if (static_cast<size_t>(item) < rows_.size()) selected.push_back(rows_[static_cast<size_t>(item)].key);
  }
  const int focusedItem = ListView_GetNextItem(list(), -1, LVNI_FOCUSED);
  std::optional<PrizeKey> focused;
  if (focusedItem >= 0 && static_cast<size_t>(focusedItem) < rows_.size()) {
    focused = rows_[static_cast<size_t>(focusedItem)].key;
  }

  rows_ = std::move(rows);
  texts_ = OverviewTexts(rows_);
  ListView_SetItemState(list(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  // Setting the count redraws the list's scroll bar there and then (under
  // Wine that alone takes several ms), so it is set only when it changed;
  // the invalidation below shows the new rows either way.
  if (ListView_GetItemCount(list()) != static_cast<int>(rows_.size())) {
    ListView_SetItemCountEx(list(), static_cast<int>(rows_.size()), LVSICF_NOSCROLL);
  }
  for (size_t item = 0; item < rows_.size(); ++item) {
    const PrizeKey& key = rows_[item].key;
    UINT state = 0;
    if (std::find(selected.begin(), selected.end(), key) != selected.end()) state |= LVIS_SELECTED;
    if (focused && *focused == key) state |= LVIS_FOCUSED;
    if (state != 0) ListView_SetItemState(list(), static_cast<int>(item), state, state);
  }
  ShowOverviewSortArrow(list(), sort_);
  FitOverviewColumns(list(), dpi());
  InvalidateRect(list(), nullptr, FALSE);
}

LRESULT PrizeOverviewWindow::OnListNotify(NMHDR& header) {
  switch (header.code) {
    case LVN_GETDISPINFOW:
      AnswerCellRequest(reinterpret_cast<NMLVDISPINFOW&>(header), texts_);
      return 0;
    case LVN_ODFINDITEMW:
      return FindRowForRequest(reinterpret_cast<const NMLVFINDITEMW&>(header), texts_);
    case NM_CUSTOMDRAW: {
      const auto marks = source_.marks().marks();
      const auto courses = courses_.courses();
      return DrawOverviewRows(
          reinterpret_cast<NMLVCUSTOMDRAW&>(header), rows_,
          [&](const OverviewRow& row) {
            return row.course < courses.size() ? ChartDataOfCourse(courses[row.course], marks) : ChartData{};
          },
          dpi());
    }
    case LVN_COLUMNCLICK:
      OnColumnClick(reinterpret_cast<const NMLISTVIEW&>(header).iSubItem);
      return 0;
    case NM_DBLCLK:
      OpenHistoryOf(reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
      return 0;
    case NM_RETURN:
      OpenHistoryOf(ListView_GetNextItem(list(), -1, LVNI_FOCUSED));
      return 0;
    default:
      return 0;
  }
}

void PrizeOverviewWindow::CopySelectedRows() { CopySelectedListRows(list(), texts_, kOverviewTextColumnCount); }

void PrizeOverviewWindow::OnColumnClick(int column) {
  if (column < 0 || column >= static_cast<int>(kOverviewColumnCount)) return;
  const auto clicked = static_cast<OverviewColumn>(column);
  if (clicked == OverviewColumn::kTrend) return;  // a trend has no order
  // The first click sorts up, the next one reverses.
  if (sort_ && sort_->column == clicked) {
    sort_->descending = !sort_->descending;
  } else {
    sort_ = OverviewSort{clicked, false};
  }
  std::vector<OverviewRow> rows = rows_;
  SortOverview(rows, sort_);
  Show(std::move(rows));
}

void PrizeOverviewWindow::OpenHistoryOf(int item) {
  if (item < 0 || static_cast<size_t>(item) >= rows_.size() || !openHistory_) return;
  // A copy: opening the history may run a query's messages, which can
  // replace the rows.
  const PrizeKey key = rows_[static_cast<size_t>(item)].key;
  openHistory_(key);
}

}  // namespace parvane
