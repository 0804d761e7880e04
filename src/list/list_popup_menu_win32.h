#pragma once
// The lists' popup menus: built from a menu definition's entries, opened by
// a right-click at the cursor or by the keyboard (Shift+F10, the
// context-menu key) at the focused row. The prize list's, and the one
// builder every list's menu goes through.

#include <windows.h>

#include <functional>
#include <span>

#include "list/menu_definition.h"

namespace parvane {

// Shows a popup menu of entries (separators, the default entry bold) with
// its top-left corner at `at` (screen coordinates); the entries for whose
// identifier greyed holds are greyed. Returns, once it has closed, the
// identifier of the entry chosen, 0 for none.
int ShowPopupMenu(HWND owner, POINT at, std::span<const MenuEntry> entries, const std::function<bool(int id)>& greyed);

// Shows the list's popup menu with its top-left corner at `at` (screen
// coordinates) and returns, once it has closed, the identifier of the entry
// chosen (menu_definition.h), 0 for none. Without a row (the click or the
// focus on none) the prize history entry is greyed; the prize overview entry
// is greyed until a query has listed a prize (anyPrize).
int ShowListPopupMenu(HWND owner, POINT at, bool onRow, bool anyPrize);

// For a right-click: 3 pixels (at 96 DPI) right of and below the cursor.
POINT PopupPlaceAtCursor(int dpi);

// Whether a WM_CONTEXTMENU the owner got is the keyboard's for the list:
// from the list, at (-1, -1). The list sends one after a right-click too,
// with the cursor's place; the right-click has opened its menu by then.
bool IsListMenuKey(HWND list, WPARAM wParam, LPARAM lParam);

// For the keyboard: the same distance right of and below the focused row's
// lower left corner, or the list's top left corner when no row has the
// focus or the focused row lies out of view.
POINT PopupPlaceForKeys(HWND list, int dpi);

}  // namespace parvane
