// The run's query marks and the query a row of the list belongs to.
#include "list/query_marks.h"

#include <algorithm>

namespace parvane {

bool QueryMarks::Add(size_t firstRow, size_t endRow, int64_t endedAtMs) {
  if (endRow < firstRow || firstRow < RowsEnd()) return false;
  marks_.push_back({firstRow, endRow, endedAtMs});
  return true;
}

std::optional<size_t> QueryOfRow(std::span<const QueryMark> queries, size_t row) {
  // Marks are in row order; the last one that begins at or before row is the
  // only one that can hold it (queries with no rows before it hold nothing).
  const auto after = std::upper_bound(queries.begin(), queries.end(), row,
                                      [](size_t r, const QueryMark& mark) { return r < mark.firstRow; });
  if (after == queries.begin()) return std::nullopt;
  const auto holding = std::prev(after);
  if (row >= holding->endRow) return std::nullopt;
  return static_cast<size_t>(holding - queries.begin());
}

}  // namespace parvane
