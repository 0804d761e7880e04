#pragma once
// The banner artwork: a JPEG carried as a resource of the program file,
// decoded with libjpeg and drawn stretched into the banner picture box.

#include <windows.h>

#include <cstddef>
#include <vector>

namespace parvane {

// Pixels of a decoded image: rows top to bottom, 3 bytes per pixel in the
// order blue, green, red, each row padded to a multiple of 4 bytes (the
// layout of a 24-bit device-independent bitmap).
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  int RowBytes() const { return (width * 3 + 3) & ~3; }
};

// An empty image (width 0) when the data is not a JPEG libjpeg can read.
DecodedImage DecodeJpeg(const unsigned char* data, size_t size);

// The banner resource of the program file, decoded; empty when the program
// file carries no banner or it cannot be decoded.
DecodedImage LoadBannerImage();

// Draws the image scaled to fill the rectangle, smoothing as it scales.
void DrawImageStretched(HDC dc, const RECT& area, const DecodedImage& image);

}  // namespace parvane
