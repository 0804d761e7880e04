#pragma once
// The program's keys beyond what its controls do by themselves: F5 for the
// refresh command and Ctrl+O for the prize overview in every one of the
// program's windows (the main window and the prize windows it owns),
// wherever the focus is in it; Tab and Shift+Tab between the main window's
// controls that take input (system/keyboard_focus_win32.h; a prize window
// moves its own focus).

#include <windows.h>

namespace parvane {

// For SetMessagePreview: one table of shortcut keys for all of the
// program's windows, translated for the one the key went to, which gets
// the command (F5 the refresh command, Ctrl+O the prize overview command)
// and no other window; in the main window, Tab and Shift+Tab move the focus
// to the next or previous tab stop. Every other key goes on to its control.
// True when it took the message.
bool TranslateProgramKeys(MSG& message);

}  // namespace parvane
