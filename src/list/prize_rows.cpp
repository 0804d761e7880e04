// Report log lines to prize list rows.
#include "list/prize_rows.h"

namespace parvane {

TextArray PrizeRowCells(std::string_view line) {
  // A space byte is never part of a GBK double-byte character (their second
  // byte is 0x40 or above), so searching bytes for it is safe.
  const size_t last = line.rfind(' ');
  const size_t beforeLast =
      last == std::string_view::npos || last == 0 ? std::string_view::npos : line.rfind(' ', last - 1);
  if (beforeLast == std::string_view::npos) return SplitText(line, " ");
  return TextArray{Text(line.substr(0, beforeLast)), Text(line.substr(beforeLast + 1, last - beforeLast - 1)),
                   Text(line.substr(last + 1))};
}

std::vector<TextArray> PrizeRowsFromLog(std::string_view log) {
  const TextArray lines = SplitText(log, "\r\n");
  std::vector<TextArray> rows;
  rows.reserve(lines.size());
  for (const Text& line : lines) rows.push_back(PrizeRowCells(line));
  return rows;
}

std::string_view CellOfRow(std::span<const TextArray> rows, size_t row, size_t column) {
  if (row >= rows.size() || column >= rows[row].size()) return {};
  return rows[row][column];
}

bool SameQuantities(std::span<const TextArray> rows, size_t row, std::span<const TextArray> others, size_t other) {
  return CellOfRow(rows, row, kTotalColumn) == CellOfRow(others, other, kTotalColumn) &&
         CellOfRow(rows, row, kRemainingColumn) == CellOfRow(others, other, kRemainingColumn);
}

}  // namespace parvane
