// Cutting a GBK text into whole characters and stray bytes.
#include "web/gbk_runs.h"

#include "text/gbk_characters.h"

namespace parvane {

std::vector<GbkRun> SplitGbkRuns(std::string_view text) {
  std::vector<GbkRun> runs;
  size_t i = 0;
  while (i < text.size()) {
    const size_t start = i;
    const bool characters = GbkCharacterLength(text, i) != 0;
    while (i < text.size()) {
      const size_t length = GbkCharacterLength(text, i);
      if ((length != 0) != characters) break;
      i += characters ? length : 1;
    }
    runs.push_back(GbkRun{text.substr(start, i - start), characters});
  }
  return runs;
}

}  // namespace parvane
