#pragma once
// Where a character index, as the platform's wide-string matching counts it,
// falls in a GBK text, as a byte offset.

#include <string_view>

namespace parvane {

// Byte offset, from 0, at which the character with the given index (from 0)
// starts. A byte of 0x80 or above starts a double-byte character (one
// character, two bytes) unless it is the text's last byte. An index below 0
// gives 0; one at or beyond the number of characters gives the text's length.
int CharacterByteOffset(std::string_view text, int characterIndex);

}  // namespace parvane
