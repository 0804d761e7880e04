#pragma once
// Which DPI a window is drawn at: its own where the system keeps one per
// window (GetDpiForWindow, Windows 10 1607 and later, bound by name), else
// the screen's (LOGPIXELSX), which older systems give every window.

#include <windows.h>

namespace parvane {

// The screen's DPI: the DPI of a window that does not exist yet, and the one
// the system's stock fonts are made for.
int ScreenDpi();
// The DPI the window is drawn at.
int WindowDpi(HWND window);

}  // namespace parvane
