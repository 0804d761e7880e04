// The prize list brought up to the log, keeping or moving the view.
#include "list/prize_list_refresh_win32.h"

#include <commctrl.h>

#include <algorithm>

namespace parvane {

namespace {

// What the user sees of the list that a refresh may move or lose.
struct SeenView {
  int top = 0;        // the topmost row in view
  int selected = -1;  // the list selects one row at most
  int focused = -1;
};

SeenView ViewOf(HWND list) {
  return {ListView_GetTopIndex(list), ListView_GetNextItem(list, -1, LVNI_SELECTED),
          ListView_GetNextItem(list, -1, LVNI_FOCUSED)};
}

void SetRowState(HWND list, int row, UINT state) {
  if (row >= 0 && row < ListView_GetItemCount(list)) ListView_SetItemState(list, row, state, state);
}

// Scrolls so that row is the top row, or as near as the list's end allows.
// A report view scrolls by whole rows given in pixels: the row height is
// measured, so this holds at every display scale.
void ScrollToTopRow(HWND list, int row) {
  const int count = ListView_GetItemCount(list);
  if (count == 0) return;
  const int lastTop = std::max(0, count - ListView_GetCountPerPage(list));
  const int target = std::clamp(row, 0, lastTop);
  RECT bounds{};
  if (!ListView_GetItemRect(list, 0, &bounds, LVIR_BOUNDS) || bounds.bottom <= bounds.top) return;
  const int rows = target - ListView_GetTopIndex(list);
  if (rows != 0) ListView_Scroll(list, 0, rows * (bounds.bottom - bounds.top));
}

}  // namespace

std::optional<PrizeChanges> RefreshPrizeList(HWND list, std::span<const TextArray> rows, NewestPrizeRows& newest) {
  const SeenView before = ViewOf(list);
  // The scroll position is the refresh's to set (below). Every row in view
  // is drawn anew: a replaced log may have changed them at the same count,
  // and the marks move to the newest rows.
  ListView_SetItemCountEx(list, static_cast<int>(rows.size()), LVSICF_NOSCROLL);
  InvalidateRect(list, nullptr, TRUE);
  NewestRowsUpdate update = newest.Update(rows);
  SetRowState(list, before.selected, LVIS_SELECTED);
  SetRowState(list, before.focused, LVIS_FOCUSED);
  ScrollToTopRow(list, update.added ? static_cast<int>(newest.first()) : before.top);
  return std::move(update.changes);
}

}  // namespace parvane
