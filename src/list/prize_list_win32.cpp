// PrizeList: the owner-data list's notices answered from the program's rows.
#include "list/prize_list_win32.h"

#include <commctrl.h>

#include <algorithm>

#include "list/list_popup_menu_win32.h"
#include "list/menu_definition.h"
#include "list/prize_list_cells_win32.h"
#include "list/prize_list_columns_win32.h"
#include "list/prize_list_marks_win32.h"
#include "list/prize_list_refresh_win32.h"
#include "list/selected_rows_copy_win32.h"

namespace parvane {

void PrizeList::Attach(HWND list, std::function<void(int row)> openHistory) {
  list_ = list;
  openHistory_ = std::move(openHistory);
  SetUpPrizeList(list_);
}

void PrizeList::ScaleColumns(int dpi) { ScalePrizeColumns(list_, dpi); }

std::optional<PrizeChanges> PrizeList::Refresh(std::string_view log, int64_t endedAtMs) {
  const size_t before = rows_.size();
  if (!rows_.Update(log)) marks_.Clear();
  const size_t from = marks_.RowsEnd();
  if (rows_.size() > from && (rows_.size() > before || marks_.marks().empty())) {
    marks_.Add(from, rows_.size(), endedAtMs);
  }
  return RefreshPrizeList(list_, rows_.rows(), newest_);
}

LRESULT PrizeList::OnNotify(NMHDR& notice, int dpi) {
  switch (notice.code) {
    case LVN_GETDISPINFOW:
      AnswerCellRequest(reinterpret_cast<NMLVDISPINFOW&>(notice), rows_.rows());
      return 0;
    case LVN_ODFINDITEMW:
      return FindRowForRequest(reinterpret_cast<const NMLVFINDITEMW&>(notice), rows_.rows());
    case NM_CUSTOMDRAW:
      return DrawPrizeListMarks(reinterpret_cast<NMLVCUSTOMDRAW&>(notice), newest_);
    case NM_RCLICK:
      ShowMenu(PopupPlaceAtCursor(dpi), reinterpret_cast<const NMITEMACTIVATE&>(notice).iItem);
      return 0;
    case NM_DBLCLK:
      AskForHistory(reinterpret_cast<const NMITEMACTIVATE&>(notice).iItem);
      return 0;
    case NM_RETURN:
      AskForHistory(ListView_GetNextItem(list_, -1, LVNI_FOCUSED));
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
  ShowMenu(PopupPlaceForKeys(list_, dpi), ListView_GetNextItem(list_, -1, LVNI_FOCUSED));
  return true;
}

void PrizeList::ShowMenu(POINT at, int row) {
  const HWND parent = GetParent(list_);
  const int chosen = ShowListPopupMenu(parent, at, IsRow(row), HasListedPrize());
  if (chosen == kPrizeHistoryMenuItemId) {
    AskForHistory(row);
  } else if (chosen != 0) {
    // The parent's own commands (F5 and Ctrl+O give them too), posted as a
    // menu posts its choice.
    PostMessageW(parent, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
  }
}

bool PrizeList::IsRow(int row) const { return row >= 0 && static_cast<size_t>(row) < rows_.size(); }

bool PrizeList::HasListedPrize() const {
  const auto marks = marks_.marks();
  return std::any_of(marks.begin(), marks.end(), [](const QueryMark& mark) { return mark.endRow > mark.firstRow; });
}

void PrizeList::AskForHistory(int row) {
  if (IsRow(row) && openHistory_) openHistory_(row);
}

void PrizeList::CopySelectedRows() const { CopySelectedListRows(list_, rows_.rows(), kPrizeColumnCount); }

}  // namespace parvane
