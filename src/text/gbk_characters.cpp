// Single GBK characters: their length.
#include "text/gbk_characters.h"

namespace parvane {

size_t GbkCharacterLength(std::string_view text, size_t i) {
  // The caller must keep i below text.size(); this read is unchecked.
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) return 1;
  // The end test here keeps the trail read below inside the view.
  if (lead == 0x80 || lead == 0xFF || i + 1 == text.size()) return 0;
  const auto trail = static_cast<unsigned char>(text[i + 1]);
  return trail >= 0x40 && trail != 0x7F && trail != 0xFF ? 2 : 0;
}

}  // namespace parvane
