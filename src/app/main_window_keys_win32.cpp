// The program's shortcut keys, the main window's tab order and the focus it
// keeps.
#include "app/main_window_keys_win32.h"

#include <iterator>

#include "app/main_window_win32.h"
#include "holders/gdi_handles_win32.h"
#include "list/menu_definition.h"
#include "system/keyboard_focus_win32.h"

namespace parvane {

namespace {

// F5 gives the refresh command and Ctrl+O the prize overview command, the
// ones the popup menus give.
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

// The program's window that holds window: the main window itself, or one
// of the top-level windows it owns (the prize windows); nullptr for any
// other.
HWND ProgramWindowOf(HWND window, HWND main) {
  if (!window) return nullptr;
  const HWND top = GetAncestor(window, GA_ROOT);
  return top == main || GetWindow(top, GW_OWNER) == main ? top : nullptr;
}

}  // namespace

bool TranslateProgramKeys(MSG& message) {
  MainWindow* const current = MainWindow::Current();
  if (!current) return false;
  const HWND main = current->hwnd();
  const HWND window = ProgramWindowOf(message.hwnd, main);
  if (!window) return false;
  // The command goes to the window the key went to, and to none other.
  if (TranslateAcceleratorW(window, ShortcutKeys(), &message)) return true;
  bool backwards = false;
  if (window != main || !IsTabKey(message, backwards)) return false;
  if (const HWND next = NextTabStop(main, GetFocus(), backwards)) SetFocus(next);
  return true;
}

}  // namespace parvane
