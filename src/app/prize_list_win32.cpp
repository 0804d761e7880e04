// The prize list's columns and rows through the list control's wide messages.
#include "app/prize_list_win32.h"

#include <commctrl.h>

#include <string>

#include "app/app_texts.h"
#include "app/display_scale.h"
#include "text/platform_text_win32.h"

namespace parvane {

namespace {

// Fills a report-view list control with rows of GBK texts and reads single rows back, converting
// to UTF-16 on the way in and to GBK on the way out. One constant table drives both the creation
// of the columns and their rescaling, so the indices and base widths in the two always agree. The
// columns have to be set up before rows go in, because the cells after the first are addressed by
// column index. Nothing is kept here between calls: the control holds the rows.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

struct ListColumn {
  const char* title;
  int width;
};
constexpr ListColumn kPrizeColumns[kPrizeColumnCount] = {
    {texts::kColumnName, 400},
    {texts::kColumnTotal, 98},
    {texts::kColumnRemaining, 98},
};

}  // namespace

void SetUpPrizeList(HWND list) {
  ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
                                      LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  // Red text stands on white cells, while the part of the list that no item covers shows black.
  ListView_SetTextColor(list, kRed);
  ListView_SetTextBkColor(list, kWhite);
  ListView_SetBkColor(list, kBlack);
  int index = 0;
  for (const ListColumn& column : kPrizeColumns) {
    std::wstring title = WideText(column.title);
    LVCOLUMNW item{};
    item.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    item.fmt = LVCFMT_LEFT;
    item.cx = column.width;
    item.pszText = title.data();
    SendMessageW(list, LVM_INSERTCOLUMNW, index++, reinterpret_cast<LPARAM>(&item));
  }
}

void ScalePrizeColumns(HWND list, int dpi) {
  int index = 0;
  // The widths come from the table, not from the current ones, so repeated DPI changes add up no
  // rounding error.
  for (const ListColumn& column : kPrizeColumns) ListView_SetColumnWidth(list, index++, ScaledPixels(column.width, dpi));
}

void FillPrizeList(HWND list, const std::vector<TextArray>& rows) {
  // One repaint for the whole list, not one per row.
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(list);
  // Only lets the control reserve memory for that many rows; the inserts below create them.
  ListView_SetItemCount(list, static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    // The first cell goes in with the row itself: setting it afterwards would
    // cost the list view one more message for every row.
    std::wstring first = rows[i].empty() ? std::wstring() : WideText(rows[i][0]);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(i);
    item.pszText = first.data();
    const int inserted = static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    // A row with fewer texts than columns leaves the rest blank, and an empty row still takes its
    // place in the list.
    for (size_t column = 1; column < rows[i].size(); ++column) {
      std::wstring text = WideText(rows[i][column]);
      LVITEMW cell{};
      cell.iSubItem = static_cast<int>(column);
      cell.pszText = text.data();
      SendMessageW(list, LVM_SETITEMTEXTW, inserted, reinterpret_cast<LPARAM>(&cell));
    }
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  // Switching redraw back on does not by itself repaint what changed meanwhile.
  InvalidateRect(list, nullptr, TRUE);
}

TextArray PrizeListItemTexts(HWND list, int item) {
  TextArray cells;
  for (int column = 0; column < kPrizeColumnCount; ++column) {
    // Zeroed for each column, so a cell that yields nothing reads as empty. Texts are cut at 1023
    // characters plus the terminator.
    wchar_t buffer[1024] = {};
    LVITEMW cell{};
    cell.iSubItem = column;
    cell.pszText = buffer;
    cell.cchTextMax = static_cast<int>(std::size(buffer));
    SendMessageW(list, LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(&cell));
    cells.push_back(GbkText(buffer));
  }
  return cells;
}

}  // namespace parvane
