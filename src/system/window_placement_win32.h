#pragma once
// Where windows go: a window next to the window that owns it (beside it, at
// its top, wholly on its screen), and a control at its 96-DPI place scaled.

#include <windows.h>

namespace parvane {

// Moves window (its size unchanged) right of owner with gap pixels between
// them, else left of it; its top at the owner's top, and always wholly on
// that screen's work area where it fits (BesideOwner).
void PlaceBesideOwner(HWND window, HWND owner, int gap);

// Moves and sizes control to place (in its parent's client area at 96 DPI)
// scaled for dpi.
void PlaceScaled(HWND control, const RECT& place, int dpi);

}  // namespace parvane
