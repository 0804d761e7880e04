// Disposing of a GDI+ image through the entry bound by name.
#include "holders/gdiplus_image_win32.h"

#include "holders/bound_entry_win32.h"

namespace parvane {

BOOL WINAPI DisposeGdiplusImage(GdiplusImage* image) {
  static const auto pDispose = PARVANE_BIND("gdiplus.dll", GdipDisposeImage);
  return pDispose(image) == 0;
}

}  // namespace parvane
