// A prize's history as list rows and chart points.
#include "history/history_rows.h"

#include <algorithm>

#include "history/prize_pace.h"
#include "history/summary_text.h"

namespace parvane {

// Turns a prize's history into list rows and chart points, one of each per history point in the
// same order, so an index means the same query in both.
std::vector<TextArray> HistoryRows(const PrizeHistory& history) {
  std::vector<TextArray> rows;
  rows.reserve(history.points.size());
  for (const HistoryPoint& point : history.points) {
    rows.push_back({ClockText(point.atMs, true), point.total, point.remaining});
  }
  return rows;
}

ChartData ChartDataOf(const PrizeHistory& history) {
  ChartData data;
  for (const HistoryPoint& point : history.points) {
    const std::optional<int64_t> remaining = QuantityOf(point.remaining);
    // Added even without a number, so the chart shows a gap there.
    data.points.push_back({point.atMs, remaining});
    if (remaining) data.top = std::max(data.top, *remaining);
    // Totals raise the axis too: 15 remaining of 20 gives 20.
    if (const std::optional<int64_t> total = QuantityOf(point.total)) data.top = std::max(data.top, *total);
  }
  return data;
}

}  // namespace parvane
