#pragma once
// A 2 x 2, 24-bit bitmap file in memory: a still picture that GDI+ decodes,
// for tests that need a real image without artwork.

#include <windows.h>

#include <cstring>
#include <string>

namespace parvane::test {

inline std::string SmallBitmapFile() {
  constexpr DWORD kRowBytes = 8;  // 2 pixels of 3 bytes, padded to 4
  constexpr DWORD kPixelOffset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  std::string file(kPixelOffset + 2 * kRowBytes, '\x40');
  BITMAPFILEHEADER head{};
  head.bfType = 0x4D42;
  head.bfSize = static_cast<DWORD>(file.size());
  head.bfOffBits = kPixelOffset;
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = 2;
  info.biHeight = 2;
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  std::memcpy(file.data(), &head, sizeof head);
  std::memcpy(file.data() + sizeof head, &info, sizeof info);
  return file;
}

}  // namespace parvane::test
