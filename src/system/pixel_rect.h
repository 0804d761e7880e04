#pragma once
// A size and a rectangle in pixels, for the layout and placement arithmetic
// that needs no window (the Windows code turns them into RECT and SIZE).

namespace parvane {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

// From left and top to right and bottom, the right and bottom edges outside.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const PixelRect&) const = default;
};

}  // namespace parvane
