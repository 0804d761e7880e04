// The default GUI font scaled from the screen's DPI to a window's.
#include "system/gui_font_win32.h"

#include "system/display_dpi_win32.h"
#include "system/display_scale.h"

namespace parvane {

FontHandle DefaultGuiFontAt(int dpi) {
  const int screenDpi = ScreenDpi();
  if (dpi == screenDpi) return {};
  LOGFONTW font{};
  if (!GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font)) return {};
  font.lfHeight = RescaledPixels(font.lfHeight, screenDpi, dpi);
  font.lfWidth = RescaledPixels(font.lfWidth, screenDpi, dpi);
  return FontHandle(CreateFontIndirectW(&font));
}

HGDIOBJ GuiFontOrStock(const FontHandle& font) {
  return font ? static_cast<HGDIOBJ>(font.get()) : GetStockObject(DEFAULT_GUI_FONT);
}

}  // namespace parvane
