// The main window's shortcut keys, its tab order and the focus it keeps.
#include "app/main_window_keys_win32.h"

#include <iterator>

#include "app/main_window_win32.h"
#include "holders/gdi_handles_win32.h"
#include "list/menu_definition.h"
#include "system/keyboard_focus_win32.h"

namespace parvane {

namespace {

// F5 gives the refresh command and Ctrl+O the prize overview command, the
// ones the popup menu gives.
ACCEL kShortcutKeys[] = {
    {FVIRTKEY, VK_F5, kRefreshMenuItemId},
    {FVIRTKEY | FCONTROL, 'O', kPrizeOverviewMenuItemId},
};

HACCEL ShortcutKeys() {
  static const AcceleratorHandle table(
      CreateAcceleratorTableW(kShortcutKeys, static_cast<int>(std::size(kShortcutKeys))));
  return table.get();
}

// Tab (true) or Shift+Tab (false) pressed without Ctrl or Alt.
bool IsTabKey(const MSG& message, bool& backwards) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  backwards = GetKeyState(VK_SHIFT) < 0;
  return true;
}

}  // namespace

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

}  // namespace parvane
