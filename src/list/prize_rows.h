#pragma once
// Turning the report log into the rows of the prize list: one row per line,
// each row the cells of the columns name, total and remaining quantity.

#include <string_view>
#include <vector>

#include "text/values.h"

namespace parvane {

// The cells of one report line, from the first column on; a line fills at
// most the three columns. A report line is name, space, total, space,
// remaining, and only the name may hold spaces, so the last two spaces end
// the name and the total. A line with fewer than two spaces fills the
// columns from the left with its space-separated words.
TextArray PrizeRowCells(std::string_view line);

// One row per line of the log (lines end in CR LF; empty lines between
// line ends give empty rows, a final CR LF gives no extra row).
std::vector<TextArray> PrizeRowsFromLog(std::string_view log);

}  // namespace parvane
