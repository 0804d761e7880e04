// Table lookup for traditional to simplified Chinese over GBK texts.

#include "web/simplified_map.h"

#include <algorithm>

namespace parvane {
namespace {

// Entries must ascend by traditional code, because SimplifyByTable searches them by halves.
constexpr SimplifiedPair kTable[] = {
#include "simplified_table.inc"
};

bool IsGbkLead(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

}  // namespace

std::span<const SimplifiedPair> SimplifiedTable() { return kTable; }

Text SimplifyByTable(std::string_view gbk) {
  Text out;
  // Pairs replace pairs and single bytes stay single, so the output is exactly as long as the
  // input.
  out.reserve(gbk.size());
  size_t i = 0;
  while (i < gbk.size()) {
    const auto lead = static_cast<unsigned char>(gbk[i]);
    // A lead byte at the very end has no trail byte; it is copied alone, which keeps the read of i
    // + 1 in bounds.
    if (!IsGbkLead(lead) || i + 1 == gbk.size()) {
      out.push_back(gbk[i]);
      ++i;
      continue;
    }
    const auto trail = static_cast<unsigned char>(gbk[i + 1]);
    uint16_t code = static_cast<uint16_t>(lead << 8 | trail);
    const auto found = std::lower_bound(std::begin(kTable), std::end(kTable), code,
                                        [](const SimplifiedPair& pair, uint16_t c) { return pair.traditional < c; });
    // lower_bound stops at the first code not below this one, so only an equal code is a match.
    if (found != std::end(kTable) && found->traditional == code) code = found->simplified;
    out.push_back(static_cast<char>(code >> 8));
    out.push_back(static_cast<char>(code & 0xFF));
    i += 2;
  }
  return out;
}

}  // namespace parvane
