#pragma once
// The text that copying rows of the prize list puts on the clipboard: one
// line per row, its cells joined by TAB, CR LF between the lines.

#include <vector>

#include "text/values.h"

namespace parvane {

Text CopiedRowsText(const std::vector<TextArray>& rows);

}  // namespace parvane
