// The report lists' colours and columns, the titles through the wide messages.
#include "list/prize_list_columns_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "list/list_texts.h"
#include "system/display_scale.h"
#include "text/platform_text_win32.h"

namespace parvane {

namespace {

// Styles report-view lists and sizes their columns from a span of titles and unscaled widths.
// Set-up inserts the columns, so it has to run before the scaling functions, which address columns
// by their position in the span and need the same span. The filled variants run the plain step
// first and then adjust its result.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The prize list's set-up and scaling both read this table, so its order is the column order on
// screen.
constexpr ReportColumn kPrizeColumns[kPrizeColumnCount] = {
    {texts::kColumnName, 400},
    {texts::kColumnTotal, 98},
    {texts::kColumnRemaining, 98},
};

}  // namespace

void SetUpReportList(HWND list, std::span<const ReportColumn> columns) {
  // The first argument is the mask: only these two extended styles are changed.
  ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
                                      LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  ListView_SetTextColor(list, kRed);
  ListView_SetTextBkColor(list, kWhite);
  ListView_SetBkColor(list, kBlack);
  int index = 0;
  for (const ReportColumn& column : columns) {
    // The column item points into this string, which therefore has to live until SendMessageW
    // returns.
    std::wstring title = WideText(column.title);
    LVCOLUMNW item{};
    item.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    item.fmt = LVCFMT_LEFT;
    item.cx = column.width;
    item.pszText = title.data();
    SendMessageW(list, LVM_INSERTCOLUMNW, index++, reinterpret_cast<LPARAM>(&item));
  }
}

void ScaleReportColumns(HWND list, std::span<const ReportColumn> columns, int dpi) {
  // Only the widths that change: each change lays out the header again.
  int index = 0;
  for (const ReportColumn& column : columns) {
    const int width = ScaledPixels(column.width, dpi);
    if (ListView_GetColumnWidth(list, index) != width) ListView_SetColumnWidth(list, index, width);
    ++index;
  }
}

void SetUpFilledReportList(HWND list, std::span<const ReportColumn> columns) {
  SetUpReportList(list, columns);
  // Has to follow the shared set-up, which paints the background black.
  ListView_SetBkColor(list, kWhite);
}

void ScaleFilledReportColumns(HWND list, std::span<const ReportColumn> columns, int dpi) {
  // The other columns need their scaled widths first, because the fill measures them as they
  // currently stand.
  ScaleReportColumns(list, columns, dpi);
  FillLastReportColumn(list, columns, dpi);
}

void FillLastReportColumn(HWND list, std::span<const ReportColumn> columns, int dpi) {
  if (columns.empty()) return;
  RECT client{};
  GetClientRect(list, &client);
  int others = 0;
  for (size_t column = 0; column + 1 < columns.size(); ++column) {
    others += ListView_GetColumnWidth(list, static_cast<int>(column));
  }
  const int last = static_cast<int>(columns.size()) - 1;
  // If the other columns take 498 of a 700-pixel client area, the last gets 202. At 500 pixels
  // only 2 would remain, so a column scaled to 98 gets 49 instead.
  const int width = std::max<int>(ScaledPixels(columns.back().width, dpi) / 2, client.right - others);
  if (ListView_GetColumnWidth(list, last) != width) ListView_SetColumnWidth(list, last, width);
}

void SetUpPrizeList(HWND list) { SetUpReportList(list, kPrizeColumns); }

void ScalePrizeColumns(HWND list, int dpi) { ScaleReportColumns(list, kPrizeColumns, dpi); }

}  // namespace parvane
