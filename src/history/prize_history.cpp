// A prize's points across the run's queries, paired by name and occurrence.
#include "history/prize_history.h"

#include <algorithm>
#include <optional>

namespace parvane {

namespace {

Text Cell(const TextArray& row, size_t column) { return column < row.size() ? row[column] : Text(); }

// The row of the k-th occurrence (from 0) of name among rows [first, end).
std::optional<size_t> OccurrenceOf(std::span<const TextArray> rows, size_t first, size_t end, const Text& name,
                                   size_t k) {
  for (size_t row = first; row < end; ++row) {
    if (Cell(rows[row], 0) != name) continue;
    if (k == 0) return row;
    --k;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PrizeKey> PrizeKeyOfRow(std::span<const TextArray> rows, std::span<const QueryMark> queries, size_t row) {
  const std::optional<size_t> own = QueryOfRow(queries, row);
  if (!own || row >= rows.size()) return std::nullopt;
  PrizeKey key{Cell(rows[row], 0), 0};
  for (size_t earlier = queries[*own].firstRow; earlier < row; ++earlier) {
    if (Cell(rows[earlier], 0) == key.name) ++key.occurrence;
  }
  return key;
}

PrizeHistory HistoryOfPrize(std::span<const TextArray> rows, std::span<const QueryMark> queries, const PrizeKey& key) {
  PrizeHistory history;
  history.name = key.name;
  for (size_t q = 0; q < queries.size(); ++q) {
    // Marks past the rows (the rows shrank before the caller cleared) hold
    // only the rows that are still there.
    const size_t end = std::min(queries[q].endRow, rows.size());
    const std::optional<size_t> found =
        OccurrenceOf(rows, std::min(queries[q].firstRow, end), end, key.name, key.occurrence);
    if (!found) continue;
    history.points.push_back({queries[q].endedAtMs, Cell(rows[*found], 1), Cell(rows[*found], 2)});
    if (q + 1 == queries.size()) history.listedByNewest = true;
  }
  return history;
}

PrizeHistory HistoryOfRow(std::span<const TextArray> rows, std::span<const QueryMark> queries, size_t row) {
  const std::optional<PrizeKey> key = PrizeKeyOfRow(rows, queries, row);
  return key ? HistoryOfPrize(rows, queries, *key) : PrizeHistory{};
}

bool ChangedFromPrevious(const PrizeHistory& history, size_t point) {
  if (point == 0 || point >= history.points.size()) return false;
  const HistoryPoint& before = history.points[point - 1];
  const HistoryPoint& now = history.points[point];
  return now.total != before.total || now.remaining != before.remaining;
}

}  // namespace parvane
