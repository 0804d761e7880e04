#pragma once
// A 32-bit, top-down DIB section selected into a memory DC: a picture to copy
// or draw into, read back pixel by pixel.

#include <windows.h>

#include <cstring>
#include <vector>

namespace parvane::test {

class PixelCanvas {
 public:
  PixelCanvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    bitmap_ = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    ReleaseDC(nullptr, screen);
    previous_ = SelectObject(dc_, bitmap_);
  }
  ~PixelCanvas() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  PixelCanvas(const PixelCanvas&) = delete;
  PixelCanvas& operator=(const PixelCanvas&) = delete;

  HDC dc() const { return dc_; }

  // The pixels as 0x00RRGGBB, rows top to bottom, once GDI has drawn them.
  std::vector<DWORD> Pixels() const {
    GdiFlush();
    std::vector<DWORD> pixels(static_cast<size_t>(width_) * height_);
    if (bits_) std::memcpy(pixels.data(), bits_, pixels.size() * sizeof(DWORD));
    return pixels;
  }

 private:
  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  void* bits_ = nullptr;
};

// A 0x00RRGGBB pixel as a colour.
inline COLORREF ColourOf(DWORD pixel) { return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF); }

}  // namespace parvane::test
