// The list's popup menu and where it opens.
#include "list/list_popup_menu_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <functional>

#include "holders/gdi_handles_win32.h"
#include "list/menu_definition.h"
#include "system/display_scale.h"
#include "text/platform_text_win32.h"

namespace parvane {

namespace {

// The menu's top-left corner lies this far right of and below its anchor.
constexpr int kPopupOffset = 3;

POINT OffsetFrom(POINT anchor, int dpi) {
  const int offset = ScaledPixels(kPopupOffset, dpi);
  return {anchor.x + offset, anchor.y + offset};
}

// The part of the list's client area that shows rows: below the header.
RECT RowArea(HWND list) {
  RECT area{};
  GetClientRect(list, &area);
  const HWND header = ListView_GetHeader(list);
  RECT headerPlace{};
  if (header && IsWindowVisible(header) && GetWindowRect(header, &headerPlace)) {
    MapWindowPoints(nullptr, list, reinterpret_cast<POINT*>(&headerPlace), 2);
    area.top = std::max(area.top, headerPlace.bottom);
  }
  return area;
}

}  // namespace

int ShowPopupMenu(HWND owner, POINT at, std::span<const MenuEntry> entries, const std::function<bool(int id)>& greyed) {
  MenuHandle popup(CreatePopupMenu());
  if (!popup) return 0;
  for (const MenuEntry& entry : entries) {
    if (!entry.caption) {
      AppendMenuW(popup.get(), MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const UINT state = greyed && greyed(entry.id) ? MF_GRAYED : MF_ENABLED;
    AppendMenuW(popup.get(), MF_STRING | state, static_cast<UINT_PTR>(entry.id), WideText(entry.caption).c_str());
    if (entry.isDefault) SetMenuDefaultItem(popup.get(), static_cast<UINT>(entry.id), FALSE);
  }
  return static_cast<int>(TrackPopupMenu(popup.get(), TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, 0, owner, nullptr));
}

int ShowListPopupMenu(HWND owner, POINT at, bool onRow, bool anyPrize) {
  return ShowPopupMenu(owner, at, VisibleEntriesUnder(MainWindowMenu(), kListMenuId), [onRow, anyPrize](int id) {
    return (id == kPrizeHistoryMenuItemId && !onRow) || (id == kPrizeOverviewMenuItemId && !anyPrize);
  });
}

POINT PopupPlaceAtCursor(int dpi) {
  POINT cursor{};
  GetCursorPos(&cursor);
  return OffsetFrom(cursor, dpi);
}

bool IsListMenuKey(HWND list, WPARAM wParam, LPARAM lParam) {
  // Each coordinate is a signed 16-bit value.
  const auto x = static_cast<short>(LOWORD(lParam));
  const auto y = static_cast<short>(HIWORD(lParam));
  return reinterpret_cast<HWND>(wParam) == list && x == -1 && y == -1;
}

POINT PopupPlaceForKeys(HWND list, int dpi) {
  POINT anchor{0, 0};
  const int row = ListView_GetNextItem(list, -1, LVNI_FOCUSED);
  RECT bounds{};
  if (row >= 0 && ListView_GetItemRect(list, row, &bounds, LVIR_BOUNDS)) {
    const RECT area = RowArea(list);
    if (bounds.bottom > area.top && bounds.top < area.bottom) {
      anchor = {std::clamp(bounds.left, area.left, area.right), std::min(bounds.bottom, area.bottom)};
    }
  }
  ClientToScreen(list, &anchor);
  return OffsetFrom(anchor, dpi);
}

}  // namespace parvane
