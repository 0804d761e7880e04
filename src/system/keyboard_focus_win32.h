#pragma once
// A window's tab stops and the keyboard focus it keeps while the user is in
// another window.

#include <windows.h>

namespace parvane {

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
  // focus on to the kept control, or to the first tab stop; false where the
  // window has neither.
  bool OnWindowFocused(HWND window);

 private:
  HWND kept_ = nullptr;
};

}  // namespace parvane
