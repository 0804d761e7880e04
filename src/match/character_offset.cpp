// Character index to byte offset in a GBK text.
#include "match/character_offset.h"

namespace parvane {

int CharacterByteOffset(std::string_view text, int characterIndex) {
  size_t offset = 0;
  for (int seen = 0; seen < characterIndex && offset < text.size(); ++seen) {
    const bool doubleByte = static_cast<unsigned char>(text[offset]) >= 0x80 && offset + 1 < text.size();
    offset += doubleByte ? 2 : 1;
  }
  return static_cast<int>(offset);
}

}  // namespace parvane
