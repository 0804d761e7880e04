#pragma once
// What the history window shows of a prize's history: its list's rows (the
// query's time, total and remaining quantity) and the chart's points.

#include <cstdint>
#include <optional>
#include <vector>

#include "history/prize_history.h"
#include "text/values.h"

namespace parvane {

// One row per point: "HH:MM:SS", total, remaining.
std::vector<TextArray> HistoryRows(const PrizeHistory& history);

struct ChartPoint {
  int64_t atMs = 0;
  std::optional<int64_t> remaining;  // none where the query's text is no number
  bool operator==(const ChartPoint&) const = default;
};

struct ChartData {
  std::vector<ChartPoint> points;  // oldest first
  // The top of the quantity axis: the largest total or remaining quantity
  // of any point, at least 1.
  int64_t top = 1;
  bool operator==(const ChartData&) const = default;
};

ChartData ChartDataOf(const PrizeHistory& history);

}  // namespace parvane
