#pragma once
// The main window's keys beyond what its controls do by themselves: F5 for
// the refresh command and Ctrl+O for the prize overview wherever the focus
// is, Tab and Shift+Tab between the controls that take input
// (system/keyboard_focus_win32.h).

#include <windows.h>

namespace parvane {

// For SetMessagePreview: F5 anywhere in the main window gives the refresh
// command, Ctrl+O the prize overview command, Tab and Shift+Tab move the
// focus to the next or previous tab stop. Every other key goes on to its
// control. True when it took the message.
bool TranslateMainWindowKeys(MSG& message);

}  // namespace parvane
