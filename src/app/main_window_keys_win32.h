#pragma once
// The main window's keys beyond what its controls do by themselves: F5 for
// the refresh command wherever the focus is, Tab and Shift+Tab between the
// controls that take input, and the keyboard focus kept while the user is
// in another window.

#include <windows.h>

namespace parvane {

// For SetMessagePreview: F5 anywhere in the main window gives the refresh
// command, Tab and Shift+Tab move the focus to the next or previous tab
// stop. Every other key goes on to its control. True when it took the message.
bool TranslateMainWindowKeys(MSG& message);

// The window's tab stop after `from` (before it when backwards), round
// again at the end; the first (last) one when `from` is none of them. Tab
// stops are the visible, enabled children marked WS_TABSTOP that lie in the
// client area; nullptr when there is none.
HWND NextTabStop(HWND window, HWND from, bool backwards);

// The control with the keyboard focus, kept while the window is inactive.
class KeyboardFocus {
 public:
  // WM_ACTIVATE: on leaving the window, keeps the control that has the focus.
  void OnActivate(HWND window, WORD state);
  // WM_SETFOCUS at the window itself (it is shown or activated): hands the
  // focus on to the kept control, or to the first tab stop.
  void OnWindowFocused(HWND window);

 private:
  HWND kept_ = nullptr;
};

}  // namespace parvane
