#pragma once
// Single characters of a GBK text: how long the one at a byte is.

#include <cstddef>
#include <string_view>

namespace parvane {

// The length of the GBK character that begins at byte i: 1 for ASCII, 2 for
// a lead byte (0x81 to 0xFE) followed by a second byte (0x40 to 0x7E or 0x80
// to 0xFE); 0 for a byte that begins no character (0x80, 0xFF, a lead byte
// without a valid second byte after it).
// Inline: scans call it for every character.
inline size_t GbkCharacterLength(std::string_view text, size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) return 1;
  if (lead == 0x80 || lead == 0xFF || i + 1 == text.size()) return 0;
  const auto trail = static_cast<unsigned char>(text[i + 1]);
  return trail >= 0x40 && trail != 0x7F && trail != 0xFF ? 2 : 0;
}

}  // namespace parvane
