// The summary model of a prize's history: outcome, pace and run-out time.
#include "history/prize_pace.h"

#include <cmath>

namespace parvane {

namespace {

// The oldest point of the pace window ending at the newest point, whose
// remaining is known; the newest itself when no older point is usable.
// Going back from the newest, the window stops at the start of the pace run
// or at the first point start where it spans kShortestPaceSpanMs and the
// point before lies beyond kPaceWindowMs. Times never go back within the
// run, so once that holds for a point it holds for every older one: the
// window's start is found by a binary search.
size_t PaceWindowStart(const PacePoints& points) {
  const size_t newest = points.size() - 1;
  const int64_t newestAt = points.AtMs(newest);
  const auto stopsAt = [&](size_t start) {
    return newestAt - points.AtMs(start) >= kShortestPaceSpanMs && newestAt - points.AtMs(start - 1) > kPaceWindowMs;
  };
  size_t low = points.PaceRunStart();  // the window starts in [low, high]
  size_t high = newest;
  while (low < high) {
    const size_t middle = low + (high - low + 1) / 2;
    if (stopsAt(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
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
  size_t PaceRunStart() const override {
    size_t start = size() - 1;
    while (start > 0 && !PaceRunBreaks(AtMs(start - 1), Remaining(start - 1), AtMs(start), Remaining(start))) --start;
    return start;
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

bool PaceRunBreaks(int64_t olderAtMs, std::string_view olderRemaining, int64_t atMs, std::string_view remaining) {
  return PaceRunBreaks(olderAtMs, QuantityOf(olderRemaining), atMs, QuantityOf(remaining));
}

bool PaceRunBreaks(int64_t olderAtMs, std::optional<int64_t> older, int64_t atMs, std::optional<int64_t> newer) {
  return !older || !newer || *older < *newer || olderAtMs > atMs;
}

PrizeSummary SummarizePrize(const PrizeHistory& history) { return SummarizePoints(HistoryPacePoints(history)); }

PrizeSummary SummarizePoints(const PacePoints& points) {
  PrizeSummary summary;
  summary.queries = static_cast<int>(points.size());
  if (points.size() == 0) return summary;
  const size_t newest = points.size() - 1;
  summary.firstRemaining = Text(points.Remaining(0));
  summary.newestRemaining = Text(points.Remaining(newest));
  summary.newestAtMs = points.AtMs(newest);

  if (!points.ListedByNewest()) {
    summary.outcome = PrizeOutcome::kGone;
    return summary;
  }
  const std::optional<int64_t> newestRemaining = QuantityOf(summary.newestRemaining);
  if (!newestRemaining) return summary;
  const int64_t newestAt = summary.newestAtMs;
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
