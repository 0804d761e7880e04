#pragma once
// The skin file our library reads: the colours of the look.
//
// Layout (all numbers little-endian):
//   0  4 bytes  ".SHE" (2E 53 48 45)
//   4  u16      version, 1
//   6  u16      colour count n, at least kSkinColourCount
//   8  n * u32  colours as COLORREF (0x00BBGGRR), in the order of Skin's fields
// Colours beyond the ones this version knows are skipped. make_skin_file.py
// writes the file from a "name = #RRGGBB" source.

#include <windows.h>

#include <cstddef>

namespace skinh {

struct Skin {
  COLORREF face;    // window background
  COLORREF text;    // text on the background
  COLORREF border;  // frame and caption underline
  COLORREF captionActive;
  COLORREF captionInactive;
  COLORREF captionTextActive;
  COLORREF captionTextInactive;
  COLORREF button;  // caption buttons
  COLORREF buttonGlyph;
};

inline constexpr int kSkinColourCount = 9;

// Decodes a skin file's bytes; false when they are not a skin of version 1.
bool ParseSkin(const unsigned char* data, size_t size, Skin& skin);
// Reads and decodes the file at path (ANSI); false when the file is missing,
// unreadable or not a skin.
bool ReadSkinFile(const char* path, Skin& skin);

}  // namespace skinh
