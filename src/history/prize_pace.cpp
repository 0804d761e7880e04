// The summary model of a prize's history: outcome, pace and run-out time.
#include "history/prize_pace.h"

#include <cmath>

namespace parvane {

namespace {

// The oldest point of the pace window ending at the newest point, whose
// remaining is known; the newest itself when no older point is usable.
size_t PaceWindowStart(const PacePoints& points) {
  const size_t newest = points.size() - 1;
  const int64_t newestAt = points.AtMs(newest);
  size_t start = newest;
  int64_t startAt = newestAt;
  int64_t startRemaining = *QuantityOf(points.Remaining(newest));
  while (start > 0) {
    const int64_t olderAt = points.AtMs(start - 1);
    const std::optional<int64_t> remaining = QuantityOf(points.Remaining(start - 1));
    if (!remaining || *remaining < startRemaining) break;  // unknown, or restocked after it
    if (olderAt > startAt) break;
    const bool spansEnough = newestAt - startAt >= kShortestPaceSpanMs;
    if (spansEnough && newestAt - olderAt > kPaceWindowMs) break;
    --start;
    startAt = olderAt;
    startRemaining = *remaining;
  }
  return start;
}

// The points of a history the history window holds in full.
class HistoryPacePoints final : public PacePoints {
 public:
  explicit HistoryPacePoints(const PrizeHistory& history) : history_(history) {}
  size_t size() const override { return history_.points.size(); }
  int64_t AtMs(size_t point) const override { return history_.points[point].atMs; }
  std::string_view Remaining(size_t point) const override { return history_.points[point].remaining; }
  size_t FinalZerosStart() const override {
    size_t first = size() - 1;
    while (first > 0 && QuantityOf(Remaining(first - 1)) == 0) --first;
    return first;
  }
  bool ListedByNewest() const override { return history_.listedByNewest; }

 private:
  const PrizeHistory& history_;
};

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

PrizeSummary SummarizePrize(const PrizeHistory& history) { return SummarizePoints(HistoryPacePoints(history)); }

PrizeSummary SummarizePoints(const PacePoints& points) {
  PrizeSummary summary;
  summary.queries = static_cast<int>(points.size());
  if (points.size() == 0) return summary;
  const size_t newest = points.size() - 1;
  summary.firstRemaining = Text(points.Remaining(0));
  summary.newestRemaining = Text(points.Remaining(newest));

  if (!points.ListedByNewest()) {
    summary.outcome = PrizeOutcome::kGone;
    return summary;
  }
  const std::optional<int64_t> newestRemaining = QuantityOf(summary.newestRemaining);
  if (!newestRemaining) return summary;
  const int64_t newestAt = points.AtMs(newest);
  if (*newestRemaining == 0) {
    summary.outcome = PrizeOutcome::kSoldOut;
    summary.soldOutAtMs = points.AtMs(points.FinalZerosStart());
    return summary;
  }

  const size_t start = PaceWindowStart(points);
  const int64_t elapsedMs = newestAt - points.AtMs(start);
  if (elapsedMs < kShortestPaceSpanMs) return summary;
  const int64_t fall = *QuantityOf(points.Remaining(start)) - *newestRemaining;
  if (fall == 0) {
    summary.outcome = PrizeOutcome::kUnchanged;
    return summary;
  }
  summary.outcome = PrizeOutcome::kFalling;
  summary.perMinute = static_cast<double>(fall) * 60000.0 / static_cast<double>(elapsedMs);
  // The time to fall the rest of the way at the window's rate.
  const double leftMs =
      static_cast<double>(*newestRemaining) * static_cast<double>(elapsedMs) / static_cast<double>(fall);
  if (leftMs <= static_cast<double>(kRunOutHorizonMs)) summary.runsOutAtMs = newestAt + std::llround(leftMs);
  return summary;
}

}  // namespace parvane
