#pragma once
// The prize overview's list: an owner-data report list with one row per
// prize (name, total, remaining, pace, run-out time and its trend), white
// where no row is, the rows the newest query changed on the prize list's
// light yellow, each row's trend drawn into its cell and a sort arrow on the
// sorted column's header.

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "history/history_rows.h"
#include "history/prize_overview.h"
#include "text/values.h"

namespace parvane {

inline constexpr DWORD kOverviewListStyle = WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_OWNERDATA;

// Colours, grid lines, full-row selection and the columns.
void SetUpOverviewList(HWND list);
// The columns at their widths for dpi, the last one reaching the right edge.
void ScaleOverviewColumns(HWND list, int dpi);
// The last column reaching the right edge again, after rows came or went
// (a scroll bar may have come or gone) or the list's width changed.
void FitOverviewColumns(HWND list, int dpi);

// The columns with texts: all but the trend.
inline constexpr size_t kOverviewTextColumnCount = kOverviewColumnCount - 1;

// The texts the list shows of each row: every column's cell but the trend's.
std::vector<TextArray> OverviewTexts(std::span<const OverviewRow> rows);

// The sort arrow on the sorted column's header, none on the others.
void ShowOverviewSortArrow(HWND list, std::optional<OverviewSort> sort);

// The list's custom draw: the changed rows on light yellow and each row's
// trend, whose chart chartOf gives, in its cell.
LRESULT DrawOverviewRows(NMLVCUSTOMDRAW& draw, std::span<const OverviewRow> rows,
                         const std::function<ChartData(const OverviewRow&)>& chartOf, int dpi);

}  // namespace parvane
