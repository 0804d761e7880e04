// The screen's and a window's DPI.
#include "system/display_dpi_win32.h"

#include "holders/bound_entry_win32.h"
#include "system/display_scale.h"

namespace parvane {

int ScreenDpi() {
  const HDC screen = GetDC(nullptr);
  if (!screen) return kStandardDpi;
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kStandardDpi;
}

int WindowDpi(HWND window) {
  using GetDpiForWindowEntry = UINT(WINAPI*)(HWND);
  // Looked up on the first call only; where the system lacks the entry it stays null and every
  // call takes the screen's DPI.
  static const auto pGetDpiForWindow = FindOptionalEntry<GetDpiForWindowEntry>("user32.dll", "GetDpiForWindow");
  if (pGetDpiForWindow && window) {
    const UINT dpi = pGetDpiForWindow(window);
    // Zero is the system's answer for an invalid window, so that case falls through too.
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return ScreenDpi();
}

}  // namespace parvane
