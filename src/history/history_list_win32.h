#pragma once
// The history window's list: an owner-data report list with one row per
// query that listed the prize (its time, total and remaining quantity),
// oldest first with the newest in view, the rows that differ from the row
// before marked as the prize list marks its changes, white where no row is,
// its columns filling its width. It holds no rows: it asks its parent for
// each cell (LVN_GETDISPINFOW), which answers from the prize's course.

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <functional>

namespace parvane {

// The columns: time, total and remaining (HistoryRows).
inline constexpr size_t kHistoryColumnCount = 3;

inline constexpr DWORD kHistoryListStyle =
    WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_NOSORTHEADER | LVS_SHOWSELALWAYS | LVS_OWNERDATA;

// White where no row is.
void SetUpHistoryList(HWND list);
// The columns at their widths for dpi, the last one reaching the list's
// right edge.
void ScaleHistoryColumns(HWND list, int dpi);
// The last column reaching the right edge again, after the list's width changed.
void FitHistoryColumns(HWND list, int dpi);

// The list shows count rows: where it showed more (its rows were read anew)
// the selection is cleared, where the count changed it is set; then the
// last column still reaches the right edge (a scroll bar may have come),
// the newest row is scrolled into view and the rows are drawn again.
void ShowHistoryCount(HWND list, size_t count);

// The list's custom draw: the marked rows (those whose total or remaining
// quantity differs from the row before) on light yellow.
LRESULT DrawHistoryMarks(NMLVCUSTOMDRAW& draw, const std::function<bool(size_t row)>& isMarked);

}  // namespace parvane
