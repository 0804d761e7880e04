#pragma once
// The look of the program's report-view lists: red text on white cells over
// black, grid lines, full-row selection and titled columns, at the window's
// display scale. The prize list's three columns, and any other list's own.

#include <windows.h>

#include <span>

namespace parvane {

// The number of the prize list's columns: name, total quantity, remaining quantity.
inline constexpr int kPrizeColumnCount = 3;

struct ReportColumn {
  const char* title;  // GBK
  int width;          // at 96 DPI
};

// Colours, grid lines, full-row selection and the columns at their 96-DPI widths.
void SetUpReportList(HWND list, std::span<const ReportColumn> columns);
// The columns at their widths for a window drawn at dpi.
void ScaleReportColumns(HWND list, std::span<const ReportColumn> columns, int dpi);
// Widens (or narrows) the last column so that the columns end at the
// client area's right edge; never narrower than half its width at dpi.
void FillLastReportColumn(HWND list, std::span<const ReportColumn> columns, int dpi);

// A list whose columns fill its width: set up as above but white instead of
// black where no row is, and scaled with its last column reaching the
// right edge.
void SetUpFilledReportList(HWND list, std::span<const ReportColumn> columns);
void ScaleFilledReportColumns(HWND list, std::span<const ReportColumn> columns, int dpi);

// The same for the prize list's columns.
void SetUpPrizeList(HWND list);
void ScalePrizeColumns(HWND list, int dpi);

}  // namespace parvane
