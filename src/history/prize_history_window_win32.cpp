// PrizeHistoryWindow: its chart and list, and the history read again after
// each query.
#include "history/prize_history_window_win32.h"

#include <commctrl.h>

#include <utility>

#include "history/history_list_win32.h"
#include "history/history_rows.h"
#include "history/history_texts.h"
#include "history/prize_pace.h"
#include "history/summary_text.h"
#include "list/selected_rows_copy_win32.h"

namespace parvane {

namespace {

constexpr PrizeWindowShape kShape = {
    .windowClass = L"ParvanePrizeHistory",
    // The summary, the chart below it and the list at the bottom.
    .layout = kHistoryLayout,
    .summaryId = kHistorySummaryId,
    .listId = kHistoryListId,
    .listStyle = kHistoryListStyle,
    .setUpList = SetUpHistoryList,
    .scaleColumns = ScaleHistoryColumns,
    .fitColumns = FitHistoryColumns,
};

}  // namespace

PrizeHistoryWindow::PrizeHistoryWindow(const PrizeList& source, const PrizeCourses& courses, const SummaryTime& time,
                                       PrizeKey key, std::function<void(PrizeWindowFrame*)> onGone)
    : PrizeWindowFrame(kShape, std::move(onGone)),
      source_(source),
      courses_(courses),
      time_(time),
      key_(std::move(key)) {}

PrizeHistoryWindow* PrizeHistoryWindow::Open(HWND owner, const PrizeList& source, const PrizeCourses& courses,
                                             const SummaryTime& time, PrizeKey key,
                                             const std::optional<PrizeWindowPlace>& place,
                                             std::function<void(PrizeWindowFrame*)> onGone) {
  Text caption = JoinTexts(texts::kHistoryCaption, key.name);
  auto* window = new PrizeHistoryWindow(source, courses, time, std::move(key), std::move(onGone));
  return PrizeWindowFrame::Open(window, owner, std::move(caption), place) ? window : nullptr;
}

bool PrizeHistoryWindow::CreateParts() { return chart_.Create(hwnd(), kHistoryChartId); }

void PrizeHistoryWindow::LayOutParts(HFONT font) { chart_.Show(chartData_, font, dpi()); }

void PrizeHistoryWindow::PlaceParts(const PrizeWindowLayout& layout) {
  // The chart draws itself anew at every size (its class redraws on a resize).
  SetWindowPos(chart_.hwnd(), nullptr, layout.chart.left, layout.chart.top, layout.chart.width(), layout.chart.height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void PrizeHistoryWindow::Update() {
  const auto rows = source_.rows().rows();
  const auto marks = source_.marks().marks();
  const PrizeCourse* const course = courses_.Find(key_);
  PrizeHistory history;
  history.name = key_.name;
  if (course) history = HistoryOfCourse(*course, rows, marks);
  std::vector<TextArray> shown = HistoryRows(history);
  ShowHistoryRows(list(), rows_, shown);
  rows_ = std::move(shown);
  marked_.resize(history.points.size());
  for (size_t point = 0; point < marked_.size(); ++point) marked_[point] = ChangedFromPrevious(history, point);
  chartData_ = ChartDataOf(history);
  chart_.Show(chartData_, guiFont(), dpi());
  Text summary = SummaryText(course ? SummarizeCourse(*course, rows, marks) : SummarizePrize(history));
  time_.AppendTo(summary, marks);
  // The chart is named by what it shows.
  if (ShowSummary(summary)) annotations().SetName(chart_.hwnd(), summary);
}

LRESULT PrizeHistoryWindow::OnListNotify(NMHDR& header) {
  if (header.code == static_cast<UINT>(NM_CUSTOMDRAW)) {
    return DrawHistoryMarks(reinterpret_cast<NMLVCUSTOMDRAW&>(header), marked_);
  }
  return 0;
}

void PrizeHistoryWindow::OnListKey(WORD key) {
  if (key == 'C' && GetKeyState(VK_CONTROL) < 0) CopySelectedListRows(list(), rows_, kHistoryColumnCount);
}

}  // namespace parvane
