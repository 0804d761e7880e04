// The overview list's columns, texts, arrows and custom draw.
#include "history/overview_list_win32.h"

#include <iterator>

#include "history/overview_texts.h"
#include "history/sparkline_win32.h"
#include "list/prize_list_columns_win32.h"
#include "list/prize_list_marks_win32.h"

namespace parvane {

namespace {

// At 96 DPI; together as wide as the list less a scroll bar.
constexpr ReportColumn kOverviewColumns[kOverviewColumnCount] = {
    {texts::kOverviewColumnName, 180}, {texts::kOverviewColumnTotal, 70},   {texts::kOverviewColumnRemaining, 70},
    {texts::kOverviewColumnPace, 90},  {texts::kOverviewColumnRunsOut, 80}, {texts::kOverviewColumnTrend, 110},
};
constexpr int kTrendColumn = static_cast<int>(OverviewColumn::kTrend);

// The bounds test comes first, so an item number past the span counts as unchanged and is never
// used as an index: with 3 rows, item 3 gives false.
bool IsChanged(std::span<const OverviewRow> rows, DWORD_PTR item) { return item < rows.size() && rows[item].changed; }

}  // namespace

void SetUpOverviewList(HWND list) { SetUpFilledReportList(list, kOverviewColumns); }

void ScaleOverviewColumns(HWND list, int dpi) { ScaleFilledReportColumns(list, kOverviewColumns, dpi); }

void FitOverviewColumns(HWND list, int dpi) {
  // Read before the fill, because only the difference tells whether the trends must be drawn at a
  // new width.
  const int before = ListView_GetColumnWidth(list, kTrendColumn);
  FillLastReportColumn(list, kOverviewColumns, dpi);
  // The list draws again only the part of a widened column where a text may
  // have been cut off; a trend fills its whole cell at any width.
  if (ListView_GetColumnWidth(list, kTrendColumn) != before) InvalidateRect(list, nullptr, FALSE);
}

std::vector<TextArray> OverviewTexts(std::span<const OverviewRow> rows) {
  std::vector<TextArray> texts;
  texts.reserve(rows.size());
  for (const OverviewRow& row : rows) {
    TextArray cells;
    cells.reserve(kOverviewTextColumnCount);
    // A cell's place in the row is its column number, and the loop stops short of the trend, which
    // has no text.
    for (size_t column = 0; column < kOverviewTextColumnCount; ++column) {
      cells.emplace_back(OverviewCell(row, static_cast<OverviewColumn>(column)));
    }
    texts.push_back(std::move(cells));
  }
  return texts;
}

void ShowOverviewSortArrow(HWND list, std::optional<OverviewSort> sort) {
  const HWND header = ListView_GetHeader(list);
  const int count = Header_GetItemCount(header);
  for (int column = 0; column < count; ++column) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    if (!Header_GetItem(header, column, &item)) continue;
    // Both arrow bits go first, so a change of direction cannot leave the two set together; the
    // other format bits are kept. Without a sort, this alone removes the old arrow.
    int format = item.fmt & ~(HDF_SORTUP | HDF_SORTDOWN);
    if (sort && static_cast<int>(sort->column) == column) format |= sort->descending ? HDF_SORTDOWN : HDF_SORTUP;
    // Only headers whose arrow changes are written: moving the sort from column 1 to column 3 sets
    // those two and leaves the rest alone.
    if (format == item.fmt) continue;
    item.fmt = format;
    Header_SetItem(header, column, &item);
  }
}

// Each stage's return value asks the list for the next one: the whole list for its items, an item
// for its cells, the trend cell for a call after it is painted. Without any one of these flags no
// trend would be drawn.
LRESULT DrawOverviewRows(NMLVCUSTOMDRAW& draw, std::span<const OverviewRow> rows,
                         const std::function<ChartData(const OverviewRow&)>& chartOf, int dpi) {
  const DWORD_PTR item = draw.nmcd.dwItemSpec;
  switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
      if (IsChanged(rows, item)) draw.clrTextBk = kMarkedRowColour;  // the text colour stays the list's red
      return CDRF_NEWFONT | CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
      if (IsChanged(rows, item)) draw.clrTextBk = kMarkedRowColour;
      return CDRF_NEWFONT | (draw.iSubItem == kTrendColumn ? CDRF_NOTIFYPOSTPAINT : 0);
    case CDDS_ITEMPOSTPAINT | CDDS_SUBITEM: {
      // By now the list has painted the cell's background, so the trend lies on top of it. The
      // item is checked again because it indexes rows below.
      if (draw.iSubItem != kTrendColumn || item >= rows.size()) return CDRF_DODEFAULT;
      RECT cell{};
      if (!ListView_GetSubItemRect(draw.nmcd.hdr.hwndFrom, static_cast<int>(item), kTrendColumn, LVIR_BOUNDS, &cell)) {
        return CDRF_DODEFAULT;
      }
      // The chart is asked for here only, so one is made just for a trend cell being painted, not
      // for every row.
      DrawSparkline(draw.nmcd.hdc, cell, chartOf(rows[item]), dpi);
      return CDRF_DODEFAULT;
    }
    default:
      return CDRF_DODEFAULT;
  }
}

}  // namespace parvane
