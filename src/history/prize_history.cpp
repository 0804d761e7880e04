// The prize of a row, paired by name and occurrence, and a history's changes.
#include "history/prize_history.h"

#include "list/prize_rows.h"

namespace parvane {

// Identifies a row's prize by counting the earlier rows of its name from the first row of the same
// query, so a name's third row there gets occurrence 2, and compares neighbouring history points
// by their texts.
std::optional<PrizeKey> PrizeKeyOfRow(std::span<const TextArray> rows, std::span<const QueryMark> queries, size_t row) {
  const std::optional<size_t> own = QueryOfRow(queries, row);
  if (!own || row >= rows.size()) return std::nullopt;
  PrizeKey key{Text(CellOfRow(rows, row, kNameColumn)), 0};
  for (size_t earlier = queries[*own].firstRow; earlier < row; ++earlier) {
    if (CellOfRow(rows, earlier, kNameColumn) == key.name) ++key.occurrence;
  }
  return key;
}

bool ChangedFromPrevious(const PrizeHistory& history, size_t point) {
  // Point 0 has no predecessor, so point - 1 would wrap around.
  if (point == 0 || point >= history.points.size()) return false;
  const HistoryPoint& before = history.points[point - 1];
  const HistoryPoint& now = history.points[point];
  return now.total != before.total || now.remaining != before.remaining;
}

}  // namespace parvane
