#pragma once
// Pixels of a decoded picture, in the layout GDI draws directly.

#include <vector>

namespace parvane {

// Rows top to bottom, 3 bytes per pixel in the order blue, green, red, each
// row padded to a multiple of 4 bytes (the layout of a 24-bit
// device-independent bitmap).
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  int RowBytes() const { return (width * 3 + 3) & ~3; }
};

}  // namespace parvane
