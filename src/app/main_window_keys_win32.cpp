// The main window's shortcut keys, its tab order and the focus it keeps.
#include "app/main_window_keys_win32.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "app/main_window_win32.h"
#include "list/menu_definition.h"
#include "system/gdi_handles_win32.h"

namespace parvane {

namespace {

// F5 gives the refresh command, the one the popup menu gives.
ACCEL kShortcutKeys[] = {
    {FVIRTKEY, VK_F5, kRefreshMenuItemId},
};

HACCEL ShortcutKeys() {
  static const AcceleratorHandle table(
      CreateAcceleratorTableW(kShortcutKeys, static_cast<int>(std::size(kShortcutKeys))));
  return table.get();
}

bool IsTabStop(HWND window, HWND child) {
  const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
  if (!(style & WS_TABSTOP) || !IsWindowVisible(child) || !IsWindowEnabled(child)) return false;
  RECT client{}, place{}, shown{};
  GetClientRect(window, &client);
  GetWindowRect(child, &place);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  return IntersectRect(&shown, &client, &place) != 0;
}

// Tab (true) or Shift+Tab (false) pressed without Ctrl or Alt.
bool IsTabKey(const MSG& message, bool& backwards) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  backwards = GetKeyState(VK_SHIFT) < 0;
  return true;
}

}  // namespace

HWND NextTabStop(HWND window, HWND from, bool backwards) {
  std::vector<HWND> stops;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsTabStop(window, child)) stops.push_back(child);
  }
  if (stops.empty()) return nullptr;
  const auto at = std::find(stops.begin(), stops.end(), from);
  if (at == stops.end()) return backwards ? stops.back() : stops.front();
  const size_t index = static_cast<size_t>(at - stops.begin());
  const size_t count = stops.size();
  return stops[backwards ? (index + count - 1) % count : (index + 1) % count];
}

bool TranslateMainWindowKeys(MSG& message) {
  MainWindow* const current = MainWindow::Current();
  if (!current) return false;
  const HWND window = current->hwnd();
  if (message.hwnd != window && !IsChild(window, message.hwnd)) return false;
  if (TranslateAcceleratorW(window, ShortcutKeys(), &message)) return true;
  bool backwards = false;
  if (!IsTabKey(message, backwards)) return false;
  if (const HWND next = NextTabStop(window, GetFocus(), backwards)) SetFocus(next);
  return true;
}

void KeyboardFocus::OnActivate(HWND window, WORD state) {
  if (state != WA_INACTIVE) return;
  const HWND focus = GetFocus();
  if (focus && IsChild(window, focus)) kept_ = focus;
}

void KeyboardFocus::OnWindowFocused(HWND window) {
  HWND target = kept_;
  if (!target || !IsChild(window, target) || !IsWindowVisible(target) || !IsWindowEnabled(target)) {
    target = NextTabStop(window, nullptr, false);
  }
  if (target) SetFocus(target);
}

}  // namespace parvane
