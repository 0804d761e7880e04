#pragma once
// Which rows of the prize list each finished query of this run added, and
// when the query ended: the queries a prize's history is read from.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace parvane {

// One finished query: it added the rows [firstRow, endRow) of the list's
// rows (none when it listed no prize) and ended at endedAtMs, local
// wall-clock time in ms since 1601-01-01 (a local FILETIME / 10000).
struct QueryMark {
  size_t firstRow = 0;
  size_t endRow = 0;
  int64_t endedAtMs = 0;
  bool operator==(const QueryMark&) const = default;
};

// The run's queries, oldest first. Only queries that got a list (possibly an
// empty one) belong here: a failed query says nothing about the prizes. When
// the list's rows are replaced rather than appended to, the caller clears.
class QueryMarks {
 public:
  // Records a query that added [firstRow, endRow). Queries append, so a range
  // that begins before the previous query's end or ends before it begins is
  // refused (false) and nothing is recorded.
  bool Add(size_t firstRow, size_t endRow, int64_t endedAtMs);
  void Clear() { marks_.clear(); }
  std::span<const QueryMark> marks() const { return marks_; }
  // The end of the newest query's rows; 0 without queries.
  size_t RowsEnd() const { return marks_.empty() ? 0 : marks_.back().endRow; }

 private:
  std::vector<QueryMark> marks_;
};

// The position in queries of the query that added row; nullopt for a row no
// query added.
std::optional<size_t> QueryOfRow(std::span<const QueryMark> queries, size_t row);

}  // namespace parvane
