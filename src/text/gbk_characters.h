#pragma once
// Single characters of a GBK text: how long the one at a byte is.

#include <cstddef>
#include <string_view>

namespace parvane {

// The length of the GBK character that begins at byte i: 1 for ASCII, 2 for
// a lead byte (0x81 to 0xFE) followed by a second byte (0x40 to 0x7E or 0x80
// to 0xFE); 0 for a byte that begins no character (0x80, 0xFF, a lead byte
// without a valid second byte after it).
size_t GbkCharacterLength(std::string_view text, size_t i);

}  // namespace parvane
