// Cutting a GBK text into whole characters and stray bytes.
#include "web/gbk_runs.h"

namespace parvane {

namespace {

// The length of the GBK character at i: 1 for ASCII, 2 for a lead byte
// (81 to FE) followed by a second byte (40 to 7E or 80 to FE); 0 for a byte
// that begins no character.
size_t CharacterLength(std::string_view text, size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) return 1;
  if (lead == 0x80 || lead == 0xFF || i + 1 == text.size()) return 0;
  const auto trail = static_cast<unsigned char>(text[i + 1]);
  return trail >= 0x40 && trail != 0x7F && trail != 0xFF ? 2 : 0;
}

}  // namespace

std::vector<GbkRun> SplitGbkRuns(std::string_view text) {
  std::vector<GbkRun> runs;
  size_t i = 0;
  while (i < text.size()) {
    const size_t start = i;
    const bool characters = CharacterLength(text, i) != 0;
    while (i < text.size()) {
      const size_t length = CharacterLength(text, i);
      if ((length != 0) != characters) break;
      i += characters ? length : 1;
    }
    runs.push_back(GbkRun{text.substr(start, i - start), characters});
  }
  return runs;
}

}  // namespace parvane
