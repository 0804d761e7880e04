// The history list's columns, rows, marks and copy.
#include "history/history_list_win32.h"

#include <algorithm>
#include <string>

#include "history/history_texts.h"
#include "list/list_texts.h"
#include "list/prize_list_columns_win32.h"
#include "list/prize_list_marks_win32.h"
#include "system/display_dpi_win32.h"
#include "text/platform_text_win32.h"

namespace parvane {

namespace {

// Together as wide as the list less a scroll bar.
constexpr ReportColumn kHistoryColumns[kHistoryColumnCount] = {
    {texts::kHistoryColumnTime, 128},
    {texts::kColumnTotal, 136},
    {texts::kColumnRemaining, 136},
};

void InsertRow(HWND list, int at, const TextArray& row) {
  std::wstring first = WideText(row[0]);
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = at;
  item.pszText = first.data();
  const int inserted = static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  for (int column = 1; column < static_cast<int>(kHistoryColumnCount); ++column) {
    std::wstring text = WideText(row[static_cast<size_t>(column)]);
    LVITEMW cell{};
    cell.iSubItem = column;
    cell.pszText = text.data();
    SendMessageW(list, LVM_SETITEMTEXTW, inserted, reinterpret_cast<LPARAM>(&cell));
  }
}

}  // namespace

void SetUpHistoryList(HWND list) { SetUpFilledReportList(list, kHistoryColumns); }

void ScaleHistoryColumns(HWND list, int dpi) { ScaleFilledReportColumns(list, kHistoryColumns, dpi); }

void FitHistoryColumns(HWND list, int dpi) { FillLastReportColumn(list, kHistoryColumns, dpi); }

void ShowHistoryRows(HWND list, const std::vector<TextArray>& before, const std::vector<TextArray>& rows) {
  int shown = ListView_GetItemCount(list);
  const bool added = before.size() <= rows.size() && std::equal(before.begin(), before.end(), rows.begin());
  if (!added || shown != static_cast<int>(before.size())) {
    ListView_DeleteAllItems(list);
    shown = 0;
  }
  for (size_t row = static_cast<size_t>(shown); row < rows.size(); ++row)
    InsertRow(list, static_cast<int>(row), rows[row]);
  if (!rows.empty()) ListView_EnsureVisible(list, static_cast<int>(rows.size()) - 1, FALSE);
  FillLastReportColumn(list, kHistoryColumns, WindowDpi(list));
  // A new row changes the mark of none before it, but the list repaints
  // what it shows anyway.
  InvalidateRect(list, nullptr, FALSE);
}

LRESULT DrawHistoryMarks(NMLVCUSTOMDRAW& draw, const std::vector<bool>& marked) {
  return DrawMarkedRows(draw, [&marked](size_t row) { return row < marked.size() && marked[row]; });
}

}  // namespace parvane
