#pragma once
// Drawing a dressed window's frame and caption bar in the skin's colours.

#include <windows.h>

#include "skin_file.h"

namespace skinh {

// True when the window has a caption bar for us to draw.
bool HasSkinnedFrame(HWND hwnd);
// True when the non-client area holds more than frame and caption (a menu
// bar, scroll bars, a client edge): the system draws those, we draw the rest.
bool HasSystemDrawnParts(HWND hwnd);
// Paints frame and caption bar (icon, title, caption buttons) into the
// window's own DC, leaving the client area and any system-drawn parts alone.
// The off-screen bitmap of the caption strip is kept between paints.
void PaintFrame(HWND hwnd, const Skin& skin, bool active);
// Frees the kept off-screen bitmap (when the skin is detached).
void FreeFrameCanvas();

}  // namespace skinh
