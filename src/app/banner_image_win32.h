#pragma once
// The banner artwork: a JPEG carried as a resource of the program file,
// decoded with libjpeg and drawn stretched into the banner picture box.

#include <windows.h>

#include <cstddef>

#include "app/decoded_image.h"

namespace parvane {

// An empty image (width 0) when the data is not a JPEG libjpeg can read.
DecodedImage DecodeJpeg(const unsigned char* data, size_t size);

// The banner resource of the program file, decoded; empty when the program
// file carries no banner or it cannot be decoded.
DecodedImage LoadBannerImage();

// Draws the image scaled to fill the rectangle, smoothing as it scales:
// averaged when reduced, filtered (image_resample.h) when enlarged.
void DrawImageStretched(HDC dc, const RECT& area, const DecodedImage& image);

}  // namespace parvane
