#pragma once
// Traditional to simplified Chinese by our own character table, for systems
// whose LCMapStringA leaves traditional characters as they are. The table is
// generated at build time from the Unihan database (kSimplifiedVariant) and
// holds only pairs that GBK can represent on both sides.

#include <cstdint>
#include <span>
#include <string_view>

#include "text/values.h"

namespace parvane {

struct SimplifiedPair {
  uint16_t traditional;  // GBK code, lead byte high
  uint16_t simplified;
};

// The whole table, sorted by traditional code.
std::span<const SimplifiedPair> SimplifiedTable();

// The GBK text with every traditional character the table knows replaced by
// its simplified form. Steps over double-byte characters as units, so a
// trail byte is never read as the start of a character; other bytes are
// copied as they are.
Text SimplifyByTable(std::string_view gbk);

}  // namespace parvane
