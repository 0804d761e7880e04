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

namespace parvane {

namespace {

// Shows one prize's course as a summary line, a chart and an owner-data list, reading data that is
// held elsewhere by reference. Update pulls the course after a query: it sets the list's count,
// rebuilds the chart data and rewrites the summary. Cell texts are not stored; OnListNotify works
// them out from the course when the list asks. The caller has to bring the courses up to date
// before Update, and the source, courses and time must outlive the window.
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
  // The caption is built while key still holds its name, since the next line moves key away.
  Text caption = JoinTexts(texts::kHistoryCaption, key.name);
  auto* window = new PrizeHistoryWindow(source, courses, time, std::move(key), std::move(onGone));
  return PrizeWindowFrame::Open(window, owner, std::move(caption), place) ? window : nullptr;
}

bool PrizeHistoryWindow::CreateParts() { return chart_.Create(hwnd(), kHistoryChartId); }

// A new font or scale redraws the chart data kept from the last Update; the course is not read.
void PrizeHistoryWindow::LayOutParts(HFONT font) { chart_.Show(chartData_, font, dpi()); }

void PrizeHistoryWindow::PlaceParts(const PrizeWindowLayout& layout) {
  // The chart draws itself anew at every size (its class redraws on a resize).
  SetWindowPos(chart_.hwnd(), nullptr, layout.chart.left, layout.chart.top, layout.chart.width(), layout.chart.height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// Looked up at each use and not kept, because catching up may grow or rebuild the vector the
// course lives in, which would leave an old pointer dangling.
const PrizeCourse* PrizeHistoryWindow::Course() const { return courses_.Find(key_); }

void PrizeHistoryWindow::Update() {
  const auto rows = source_.rows().rows();
  const auto marks = source_.marks().marks();
  const PrizeCourse* const course = Course();
  ShowHistoryCount(list(), course ? course->points.size() : 0);
  chartData_ = course ? ChartDataOfCourse(*course, marks) : ChartData{};
  chart_.Show(chartData_, guiFont(), dpi());
  // With the course gone the list's count is 0, the chart is empty and the summary is made from a
  // history that holds just the name.
  PrizeHistory none;
  none.name = key_.name;
  Text summary = SummaryText(course ? SummarizeCourse(*course, rows, marks) : SummarizePrize(none));
  // Appended before the text is shown, so the chart's name carries the same ending as the summary
  // line.
  time_.AppendTo(summary, marks);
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
      // Negative indices are stopped here, since the casts would turn -1 into a huge size_t; too
      // large ones get an empty cell from HistoryCellOfCourse.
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
  // Builds the rows of the whole history, not just the selected ones, so that a row's position
  // matches its index in the list.
  const std::vector<TextArray> rows =
      HistoryRows(HistoryOfCourse(*course, source_.rows().rows(), source_.marks().marks()));
  CopySelectedListRows(list(), rows, kHistoryColumnCount);
}

}  // namespace parvane
