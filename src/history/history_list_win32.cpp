// The history list's columns, count and marks.
#include "history/history_list_win32.h"

#include "history/history_texts.h"
#include "list/list_texts.h"
#include "list/prize_list_columns_win32.h"
#include "list/prize_list_marks_win32.h"
#include "system/display_dpi_win32.h"

namespace parvane {

namespace {

// Together as wide as the list less a scroll bar.
constexpr ReportColumn kHistoryColumns[kHistoryColumnCount] = {
    {texts::kHistoryColumnTime, 128},
    {texts::kColumnTotal, 136},
    {texts::kColumnRemaining, 136},
};

}  // namespace

void SetUpHistoryList(HWND list) { SetUpFilledReportList(list, kHistoryColumns); }

void ScaleHistoryColumns(HWND list, int dpi) { ScaleFilledReportColumns(list, kHistoryColumns, dpi); }

void FitHistoryColumns(HWND list, int dpi) { FillLastReportColumn(list, kHistoryColumns, dpi); }

void ShowHistoryCount(HWND list, size_t count) {
  const int rows = static_cast<int>(count);
  const int shown = ListView_GetItemCount(list);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  if (rows < shown) ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  // Setting the count redraws the scroll bar there and then: only when it changed.
  if (rows != shown) ListView_SetItemCountEx(list, rows, LVSICF_NOSCROLL);
  FillLastReportColumn(list, kHistoryColumns, WindowDpi(list));
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  // Only now: while its drawing is off, Wine's list keeps the scroll range
  // of its old count, and the newest row may lie beyond it.
  if (rows > 0) ListView_EnsureVisible(list, rows - 1, FALSE);
  // A new row changes the mark of none before it, but the rows it shows
  // may have been read anew.
  InvalidateRect(list, nullptr, FALSE);
}

LRESULT DrawHistoryMarks(NMLVCUSTOMDRAW& draw, const std::function<bool(size_t row)>& isMarked) {
  return DrawMarkedRows(draw, isMarked);
}

}  // namespace parvane
