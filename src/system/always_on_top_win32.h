#pragma once
// "总在最前" in a window's system menu: an entry with a check mark that keeps
// the window above other programs' windows (WS_EX_TOPMOST) and, chosen
// again, lets it go back among them. Nothing of it is saved.

#include <windows.h>

namespace parvane {

// The entry's command in WM_SYSCOMMAND: below the system's own (0xF000 on)
// and with the four low bits clear, which the system keeps for itself.
inline constexpr UINT kAlwaysOnTopCommand = 0x1000;

// Appends a separator and the entry, unchecked, to the window's system menu.
void AddAlwaysOnTopEntry(HWND window);

// WM_SYSCOMMAND: the entry's command puts the window above other programs'
// windows or back among them, and checks the entry or clears its check.
// True where it was the entry's command.
bool OnAlwaysOnTopCommand(HWND window, WPARAM command);

// WM_INITMENUPOPUP of the system menu: the check mark as the window is (a
// window that is no longer topmost takes its owner and the windows it owns
// along, whose check then follows).
void ShowAlwaysOnTopState(HWND window);

}  // namespace parvane
