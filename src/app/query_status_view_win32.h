#pragma once
// The look of the query status that lies over the banner's lower right
// part: the status control paints the piece of the banner artwork it covers,
// so its text stands on the artwork, and draws the text light with a dark
// edge so it reads on the artwork's dark red as on its black. A text longer
// than the control is wide is drawn condensed to fit, its start kept. For
// screen readers it is a live region: each new text is announced.

#include <windows.h>

#include "app/banner_image_win32.h"
#include "text/values.h"

namespace parvane {

// area: the status control's client area; banner: the banner picture's
// client area in the same coordinates, where the artwork is stretched to.
void DrawQueryStatus(HDC dc, const RECT& area, const RECT& banner, const DecodedImage& artwork, HFONT font,
                     const Text& text);

// Puts the text into the status control (its window text), to be painted
// with the next paint messages, and tells screen readers when it changed.
void SetQueryStatusText(HWND status, const Text& text);

}  // namespace parvane
