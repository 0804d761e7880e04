#pragma once
// Turning the report log into the rows of the prize list: one row per line,
// each row the cells of the columns name, total and remaining quantity.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "text/values.h"

namespace parvane {

// The columns of a row.
inline constexpr size_t kNameColumn = 0;
inline constexpr size_t kTotalColumn = 1;
inline constexpr size_t kRemainingColumn = 2;

// The cells of one report line, from the first column on; a line fills at
// most the three columns. A report line is name, space, total, space,
// remaining, and only the name may hold spaces, so the last two spaces end
// the name and the total. A line with fewer than two spaces fills the
// columns from the left with its space-separated words.
TextArray PrizeRowCells(std::string_view line);

// One row per line of the log (lines end in CR LF; empty lines between
// line ends give empty rows, a final CR LF gives no extra row).
std::vector<TextArray> PrizeRowsFromLog(std::string_view log);

// Cell column of rows[row]: empty where the row or the cell is missing (a
// line fills fewer columns where it has fewer words).
std::string_view CellOfRow(std::span<const TextArray> rows, size_t row, size_t column);

// Whether rows[row] and others[other] hold the same total and remaining
// (read as CellOfRow reads them).
bool SameQuantities(std::span<const TextArray> rows, size_t row, std::span<const TextArray> others, size_t other);

}  // namespace parvane
