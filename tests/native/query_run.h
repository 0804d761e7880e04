#pragma once
// A run of queries for the history tests: the prize list's rows and the
// marks of the queries that added them, one query after another.

#include <cstdint>
#include <vector>

#include "list/query_marks.h"
#include "text/values.h"

namespace parvane::test {

constexpr int64_t kSecondMs = 1000;
constexpr int64_t kMinuteMs = 60 * kSecondMs;
// 10:00 local on some day: ms counts from a midnight.
constexpr int64_t kTenOClock = (154000LL * 24 + 10) * 60 * kMinuteMs;

struct QueryRun {
  std::vector<TextArray> rows;
  QueryMarks marks;
  // A query that ended at atMs and added these rows.
  void QueryAt(int64_t atMs, const std::vector<TextArray>& added) {
    const size_t first = rows.size();
    rows.insert(rows.end(), added.begin(), added.end());
    marks.Add(first, rows.size(), atMs);
  }
  // A query that ended this many minutes after 10:00.
  void Query(int minute, const std::vector<TextArray>& added) { QueryAt(kTenOClock + minute * kMinuteMs, added); }
};

}  // namespace parvane::test
