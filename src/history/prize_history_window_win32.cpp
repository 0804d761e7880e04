// PrizeHistoryWindow: its chart and list, and the history read again after
// each query.
#include "history/prize_history_window_win32.h"

#include <commctrl.h>

#include <utility>
#include <vector>

#include "history/history_list_win32.h"
#include "history/history_rows.h"
#include "history/history_texts.h"
#include "history/prize_pace.h"
#include "history/summary_text.h"
#include "list/prize_list_cells_win32.h"
#include "list/selected_rows_copy_win32.h"
#include "system/window_placement_win32.h"

namespace parvane {

namespace {

// Places in the client area at 96 DPI: the summary, the chart below it and
// the list at the bottom.
constexpr RECT kChartPlace = {8, 56, 432, 226};

constexpr PrizeWindowShape kShape = {
    .windowClass = L"ParvanePrizeHistory",
    .client = {PrizeHistoryWindow::kClientWidth, PrizeHistoryWindow::kClientHeight},
    .summaryPlace = {8, 8, 432, 48},
    .listPlace = {8, 234, 432, 412},
    .summaryId = kHistorySummaryId,
    .listId = kHistoryListId,
    .listStyle = kHistoryListStyle,
    .setUpList = SetUpHistoryList,
    .scaleColumns = ScaleHistoryColumns,
};

}  // namespace

PrizeHistoryWindow::PrizeHistoryWindow(const PrizeList& source, const PrizeCourses& courses, PrizeKey key,
                                       std::function<void(PrizeWindowFrame*)> onGone)
    : PrizeWindowFrame(kShape, std::move(onGone)), source_(source), courses_(courses), key_(std::move(key)) {}

PrizeHistoryWindow* PrizeHistoryWindow::Open(HWND owner, const PrizeList& source, const PrizeCourses& courses,
                                             PrizeKey key, std::function<void(PrizeWindowFrame*)> onGone) {
  Text caption = JoinTexts(texts::kHistoryCaption, key.name);
  auto* window = new PrizeHistoryWindow(source, courses, std::move(key), std::move(onGone));
  return PrizeWindowFrame::Open(window, owner, std::move(caption)) ? window : nullptr;
}

bool PrizeHistoryWindow::CreateParts() { return chart_.Create(hwnd(), kHistoryChartId); }

void PrizeHistoryWindow::LayOutParts(HFONT font) {
  PlaceScaled(chart_.hwnd(), kChartPlace, dpi());
  chart_.Show(chartData_, font, dpi());
}

const PrizeCourse* PrizeHistoryWindow::Course() const { return courses_.Find(key_); }

void PrizeHistoryWindow::Update() {
  const auto rows = source_.rows().rows();
  const auto marks = source_.marks().marks();
  const PrizeCourse* const course = Course();
  ShowHistoryCount(list(), course ? course->points.size() : 0);
  chartData_ = course ? ChartDataOfCourse(*course, marks) : ChartData{};
  chart_.Show(chartData_, guiFont(), dpi());
  PrizeHistory none;
  none.name = key_.name;
  Text summary = SummaryText(course ? SummarizeCourse(*course, rows, marks) : SummarizePrize(none));
  // The chart is named by what it shows.
  if (ShowSummary(summary)) annotations().SetName(chart_.hwnd(), summary);
}

LRESULT PrizeHistoryWindow::OnListNotify(NMHDR& header) {
  switch (header.code) {
    case LVN_GETDISPINFOW: {
      auto& request = reinterpret_cast<NMLVDISPINFOW&>(header);
      const PrizeCourse* const course = Course();
      const LVITEMW& item = request.item;
      Text cell;
      if (course && item.iItem >= 0 && item.iSubItem >= 0) {
        cell = HistoryCellOfCourse(*course, static_cast<size_t>(item.iItem), static_cast<size_t>(item.iSubItem),
                                   source_.rows().rows(), source_.marks().marks());
      }
      AnswerCellText(request, cell);
      return 0;
    }
    case LVN_ODFINDITEMW:
      return -1;  // typing finds no time
    case NM_CUSTOMDRAW: {
      const PrizeCourse* const course = Course();
      const auto rows = source_.rows().rows();
      return DrawHistoryMarks(reinterpret_cast<NMLVCUSTOMDRAW&>(header),
                              [&](size_t row) { return course && CoursePointChanged(*course, row, rows); });
    }
    default:
      return 0;
  }
}

void PrizeHistoryWindow::CopySelectedRows() {
  const PrizeCourse* const course = Course();
  if (!course) return;
  const std::vector<TextArray> rows =
      HistoryRows(HistoryOfCourse(*course, source_.rows().rows(), source_.marks().marks()));
  CopySelectedListRows(list(), rows, kHistoryColumnCount);
}

}  // namespace parvane
