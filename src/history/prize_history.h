#pragma once
// The history of one prize across the run's queries: the quantities each
// query listed for it, read from the list's rows and the query marks.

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
// (0 for the first), for a query that lists a name more than once.
struct PrizeKey {
  Text name;
  size_t occurrence = 0;
  bool operator==(const PrizeKey&) const = default;
};

// The prize of rows[row]; nullopt for a row no query added.
std::optional<PrizeKey> PrizeKeyOfRow(std::span<const TextArray> rows, std::span<const QueryMark> queries, size_t row);

// The prize's history: for every query (oldest first) the row of its name
// and occurrence, where the query has one.
PrizeHistory HistoryOfPrize(std::span<const TextArray> rows, std::span<const QueryMark> queries, const PrizeKey& key);

// The history of the prize in rows[row]. Each row holds name, total and
// remaining (missing cells count as empty). A prize is its name; a name
// listed more than once by one query is as many prizes, so when row is the
// k-th row of its name in its query, each query contributes its own k-th row
// of that name, if it has one. A row no query added has an empty history.
PrizeHistory HistoryOfRow(std::span<const TextArray> rows, std::span<const QueryMark> queries, size_t row);

// Whether the point's total or remaining differs from the point before; the
// first point (and a point beyond the last) is not changed.
bool ChangedFromPrevious(const PrizeHistory& history, size_t point);

}  // namespace parvane
