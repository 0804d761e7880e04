#pragma once
// How the tests print a pixel size or rectangle that differs.

#include <ostream>

#include "system/pixel_rect.h"

namespace parvane {

inline void PrintTo(const PixelSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

inline void PrintTo(const PixelRect& rect, std::ostream* out) {
  *out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}

}  // namespace parvane
