#pragma once
// Where windows go: a window next to the window that owns it (beside it, at
// its top, wholly on its screen), or back at a place it had (wholly on a
// screen).

#include <windows.h>

#include "system/pixel_rect.h"

namespace parvane {

// Moves window (its size unchanged) right of owner with gap pixels between
// them, else left of it; its top at the owner's top, and always wholly on
// that screen's work area where it fits (BesideOwner).
void PlaceBesideOwner(HWND window, HWND owner, int gap);

// A window's rectangle in screen pixels.
PixelRect WindowPlaceOf(HWND window);
// place (screen pixels) moved onto the work area of the screen nearest to
// it, as little as it takes (KeptOnWorkArea).
PixelRect KeptOnNearestWorkArea(const PixelRect& place);

}  // namespace parvane
