#pragma once
// A prize's history found the plain way, by scanning every query's rows for
// the prize's name and occurrence: what the courses, kept up query by query,
// must read as.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>

#include "history/prize_history.h"
#include "list/prize_rows.h"
#include "list/query_marks.h"
#include "text/values.h"

namespace parvane::test {

// The row of the k-th occurrence (from 0) of name among rows [first, end).
inline std::optional<size_t> OccurrenceOf(std::span<const TextArray> rows, size_t first, size_t end, const Text& name,
                                          size_t k) {
  for (size_t row = first; row < end; ++row) {
    if (CellOfRow(rows, row, kNameColumn) != name) continue;
    if (k == 0) return row;
    --k;
  }
  return std::nullopt;
}

// For every query (oldest first) the row of the key's name and occurrence,
// where the query has one. Marks past the rows (the rows shrank before the
// marks were cleared) hold only the rows that are still there.
inline PrizeHistory RescannedHistory(std::span<const TextArray> rows, std::span<const QueryMark> queries,
                                     const PrizeKey& key) {
  PrizeHistory history;
  history.name = key.name;
  for (size_t q = 0; q < queries.size(); ++q) {
    const size_t end = std::min(queries[q].endRow, rows.size());
    const std::optional<size_t> found =
        OccurrenceOf(rows, std::min(queries[q].firstRow, end), end, key.name, key.occurrence);
    if (!found) continue;
    history.points.push_back({queries[q].endedAtMs, Text(CellOfRow(rows, *found, kTotalColumn)),
                              Text(CellOfRow(rows, *found, kRemainingColumn))});
    if (q + 1 == queries.size()) history.listedByNewest = true;
  }
  return history;
}

}  // namespace parvane::test
