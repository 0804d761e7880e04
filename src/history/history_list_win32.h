#pragma once
// The history window's list: one row per query that listed the prize (its
// time, total and remaining quantity), oldest first with the newest in view,
// the rows that differ from the row before marked as the prize list marks
// its changes, white where no row is, its columns filling its width.

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <vector>

#include "text/values.h"

namespace parvane {

// The columns: time, total and remaining (HistoryRows).
inline constexpr size_t kHistoryColumnCount = 3;

inline constexpr DWORD kHistoryListStyle = WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_NOSORTHEADER | LVS_SHOWSELALWAYS;

// White where no row is.
void SetUpHistoryList(HWND list);
// The columns at their widths for dpi, the last one reaching the list's
// right edge.
void ScaleHistoryColumns(HWND list, int dpi);
// The last column reaching the right edge again, after the list's width changed.
void FitHistoryColumns(HWND list, int dpi);

// Brings the list from the rows it shows (before) to rows: where rows only
// added some at the end, those go in (selection and focus stay), else it is
// filled anew; then the newest row is scrolled into view, and the last
// column still reaches the right edge (a scroll bar may have come).
void ShowHistoryRows(HWND list, const std::vector<TextArray>& before, const std::vector<TextArray>& rows);

// The list's custom draw: the marked rows (those whose total or remaining
// quantity differs from the row before) on light yellow.
LRESULT DrawHistoryMarks(NMLVCUSTOMDRAW& draw, const std::vector<bool>& marked);

}  // namespace parvane
