#pragma once
// The value layer's single characters of a GBK text: how long the one at a
// byte is, and the upper-case form of the letters of the double-byte area.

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

// The second byte of a double-byte character with its letter in upper case:
// the letters of the double-byte area that GBK holds in both cases
// (full-width Latin, Greek, Cyrillic, the Roman numerals); any other second
// byte as it is.
inline unsigned char UpperGbkTrail(unsigned char lead, unsigned char trail) {
  if (lead == 0xA3 && trail >= 0xE1 && trail <= 0xFA) return trail - 0x20;  // full-width Latin
  if (lead == 0xA6 && trail >= 0xC1 && trail <= 0xD8) return trail - 0x20;  // Greek
  if (lead == 0xA7 && trail >= 0xD1 && trail <= 0xF1) return trail - 0x30;  // Cyrillic
  if (lead == 0xA2 && trail >= 0xA1 && trail <= 0xAA) return trail + 0x50;  // Roman numerals
  return trail;
}

}  // namespace parvane
