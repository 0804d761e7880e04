#pragma once
// The system's default GUI font at a window's DPI.

#include <windows.h>

#include "holders/gdi_handles_win32.h"

namespace parvane {

// The default GUI font made for dpi; empty where the stock font, made for
// the screen's DPI, is already at it.
FontHandle DefaultGuiFontAt(int dpi);
// The font to give a control: font where there is one, else the stock font.
HGDIOBJ GuiFontOrStock(const FontHandle& font);

}  // namespace parvane
