// The summary model of a prize's history: outcome, pace and run-out time.
#include "history/prize_pace.h"

#include <cmath>

namespace parvane {

namespace {

// The oldest point of the pace window ending at the newest point, whose
// remaining is known; the newest itself when no older point is usable.
size_t PaceWindowStart(const std::vector<HistoryPoint>& points) {
  const size_t newest = points.size() - 1;
  const int64_t newestAt = points[newest].atMs;
  size_t start = newest;
  int64_t startRemaining = *QuantityOf(points[newest].remaining);
  while (start > 0) {
    const HistoryPoint& older = points[start - 1];
    const std::optional<int64_t> remaining = QuantityOf(older.remaining);
    if (!remaining || *remaining < startRemaining) break;  // unknown, or restocked after it
    if (older.atMs > points[start].atMs) break;
    const bool spansEnough = newestAt - points[start].atMs >= kShortestPaceSpanMs;
    if (spansEnough && newestAt - older.atMs > kPaceWindowMs) break;
    --start;
    startRemaining = *remaining;
  }
  return start;
}

// When the current run of zeros began: the first of the newest points that
// all show 0.
int64_t SoldOutAt(const std::vector<HistoryPoint>& points) {
  size_t first = points.size() - 1;
  while (first > 0 && QuantityOf(points[first - 1].remaining) == 0) --first;
  return points[first].atMs;
}

}  // namespace

std::optional<int64_t> QuantityOf(std::string_view text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

PrizeSummary SummarizePrize(const PrizeHistory& history) {
  PrizeSummary summary;
  const std::vector<HistoryPoint>& points = history.points;
  summary.queries = static_cast<int>(points.size());
  if (points.empty()) return summary;
  summary.firstRemaining = points.front().remaining;
  summary.newestRemaining = points.back().remaining;

  if (!history.listedByNewest) {
    summary.outcome = PrizeOutcome::kGone;
    return summary;
  }
  const std::optional<int64_t> newestRemaining = QuantityOf(points.back().remaining);
  if (!newestRemaining) return summary;
  if (*newestRemaining == 0) {
    summary.outcome = PrizeOutcome::kSoldOut;
    summary.soldOutAtMs = SoldOutAt(points);
    return summary;
  }

  const HistoryPoint& start = points[PaceWindowStart(points)];
  const int64_t elapsedMs = points.back().atMs - start.atMs;
  if (elapsedMs < kShortestPaceSpanMs) return summary;
  const int64_t fall = *QuantityOf(start.remaining) - *newestRemaining;
  if (fall == 0) {
    summary.outcome = PrizeOutcome::kUnchanged;
    return summary;
  }
  summary.outcome = PrizeOutcome::kFalling;
  summary.perMinute = static_cast<double>(fall) * 60000.0 / static_cast<double>(elapsedMs);
  // The time to fall the rest of the way at the window's rate.
  const double leftMs =
      static_cast<double>(*newestRemaining) * static_cast<double>(elapsedMs) / static_cast<double>(fall);
  if (leftMs <= static_cast<double>(kRunOutHorizonMs)) summary.runsOutAtMs = points.back().atMs + std::llround(leftMs);
  return summary;
}

}  // namespace parvane
