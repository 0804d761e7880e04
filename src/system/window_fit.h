#pragma once
// Where a window goes on a screen, as arithmetic on rectangles: beside the
// window that owns it, or back at a place it had, wholly on the screen's
// work area either way.

#include "system/pixel_rect.h"

namespace parvane {

// A window of size right of owner with gap pixels between them where work
// has room for it there, else left of it; its top at the owner's top. Then
// moved onto work as little as it takes (at work's left edge where neither
// side had room), its left or top at work's where it is wider or taller.
PixelRect BesideOwner(const PixelRect& owner, PixelSize size, const PixelRect& work, int gap);

// window moved onto work, as little as it takes: it keeps its size where
// that fits, and is cut to work's width or height where it does not.
PixelRect KeptOnWorkArea(const PixelRect& window, const PixelRect& work);

}  // namespace parvane
