// The always-on-top entry of a system menu, and its command.
#include "system/always_on_top_win32.h"

#include "system/system_texts.h"
#include "text/platform_text_win32.h"

namespace parvane {

namespace {

bool IsTopmost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

}  // namespace

void AddAlwaysOnTopEntry(HWND window) {
  const HMENU menu = GetSystemMenu(window, FALSE);
  if (!menu) return;
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING | MF_UNCHECKED, kAlwaysOnTopCommand, WideText(texts::kAlwaysOnTop).c_str());
}

bool OnAlwaysOnTopCommand(HWND window, WPARAM command) {
  if ((command & 0xFFF0) != kAlwaysOnTopCommand) return false;
  SetWindowPos(window, IsTopmost(window) ? HWND_NOTOPMOST : HWND_TOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ShowAlwaysOnTopState(window);
  return true;
}

void ShowAlwaysOnTopState(HWND window) {
  if (const HMENU menu = GetSystemMenu(window, FALSE)) {
    CheckMenuItem(menu, kAlwaysOnTopCommand, MF_BYCOMMAND | (IsTopmost(window) ? MF_CHECKED : MF_UNCHECKED));
  }
}

}  // namespace parvane
