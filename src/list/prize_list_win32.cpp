// PrizeList: the owner-data list's notices answered from the program's rows.
#include "list/prize_list_win32.h"

#include <commctrl.h>

#include <utility>
#include <vector>

#include "list/clipboard_win32.h"
#include "list/copied_rows.h"
#include "list/list_popup_menu_win32.h"
#include "list/prize_list_cells_win32.h"
#include "list/prize_list_columns_win32.h"
#include "list/prize_list_marks_win32.h"
#include "list/prize_list_refresh_win32.h"

namespace parvane {

void PrizeList::Attach(HWND list) {
  list_ = list;
  SetUpPrizeList(list_);
}

void PrizeList::ScaleColumns(int dpi) { ScalePrizeColumns(list_, dpi); }

std::optional<PrizeChanges> PrizeList::Refresh(std::string_view log) {
  return RefreshPrizeList(list_, log, rows_, newest_);
}

LRESULT PrizeList::OnNotify(const NMHDR& notice, int dpi) {
  // The notices the list writes its answers into come as a read-only
  // header through the window procedure; they are the list's own structures.
  NMHDR& writable = const_cast<NMHDR&>(notice);
  switch (notice.code) {
    case LVN_GETDISPINFOW:
      AnswerCellRequest(reinterpret_cast<NMLVDISPINFOW&>(writable), rows_.rows());
      return 0;
    case LVN_ODFINDITEMW:
      return FindRowForRequest(reinterpret_cast<const NMLVFINDITEMW&>(notice), rows_.rows());
    case NM_CUSTOMDRAW:
      return DrawPrizeListMarks(notice, newest_);
    case NM_RCLICK:
      ShowListPopupMenu(GetParent(list_), PopupPlaceAtCursor(dpi));
      return 0;
    case LVN_KEYDOWN:
      if (reinterpret_cast<const NMLVKEYDOWN&>(notice).wVKey == 'C' && GetKeyState(VK_CONTROL) < 0) {
        CopySelectedRows();
      }
      return 0;
    default:
      return 0;
  }
}

bool PrizeList::OnContextMenu(WPARAM wParam, LPARAM lParam, int dpi) {
  // A right-click's menu opened at NM_RCLICK: only the keyboard's opens one here.
  if (!IsListMenuKey(list_, wParam, lParam)) return false;
  ShowListPopupMenu(GetParent(list_), PopupPlaceForKeys(list_, dpi));
  return true;
}

void PrizeList::CopySelectedRows() const {
  std::vector<TextArray> selected;
  for (int item = ListView_GetNextItem(list_, -1, LVNI_SELECTED); item >= 0;
       item = ListView_GetNextItem(list_, item, LVNI_SELECTED)) {
    if (static_cast<size_t>(item) >= rows_.size()) continue;
    // Every column's cell, as the list shows them: a short row's missing
    // cells copy as empty ones.
    TextArray cells = rows_[static_cast<size_t>(item)];
    cells.resize(kPrizeColumnCount);
    selected.push_back(std::move(cells));
  }
  if (!selected.empty()) PutTextOnClipboard(GetParent(list_), CopiedRowsText(selected));
}

}  // namespace parvane
