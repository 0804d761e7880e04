#pragma once
// The history of one prize across the run's queries: the quantities each
// query listed for it (its course gives them, prize_courses.h), and the
// prize a row of the list's rows is.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "list/query_marks.h"
#include "text/values.h"

namespace parvane {

// What one query listed for the prize, at the time the query ended.
struct HistoryPoint {
  int64_t atMs = 0;
  Text total;
  Text remaining;
  bool operator==(const HistoryPoint&) const = default;
};

struct PrizeHistory {
  Text name;
  // One point per query that listed the prize, oldest first.
  std::vector<HistoryPoint> points;
  // Whether the newest query of the run listed the prize.
  bool listedByNewest = false;
};

// A prize: its name, and which of the rows of that name in one query it is
// (0 for the first). A prize is its name; a name listed more than once by
// one query is as many prizes, so the k-th row of a name in one query is the
// same prize as the k-th row of that name in every other.
struct PrizeKey {
  Text name;
  size_t occurrence = 0;
  bool operator==(const PrizeKey&) const = default;
};

// The prize of rows[row] (each row holds name, total and remaining; a
// missing name counts as empty); nullopt for a row no query added.
std::optional<PrizeKey> PrizeKeyOfRow(std::span<const TextArray> rows, std::span<const QueryMark> queries, size_t row);

// Whether the point's total or remaining differs from the point before; the
// first point (and a point beyond the last) is not changed.
bool ChangedFromPrevious(const PrizeHistory& history, size_t point);

}  // namespace parvane
