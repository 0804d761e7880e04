#pragma once
// The summary of a prize's history: how many queries listed it, and whether
// it is gone, sold out, unchanged or falling, with the pace of the fall and
// when it would run out at that pace.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "history/prize_history.h"
#include "text/values.h"

namespace parvane {

// The pace looks back at most this far from the newest point...
inline constexpr int64_t kPaceWindowMs = int64_t{10} * 60 * 1000;
// ...but always far enough to hold a point at least this much older than the
// newest: points closer together than this are one observation, and a fall
// over a shorter time is noise that a minute's pace would blow up.
inline constexpr int64_t kShortestPaceSpanMs = 1000;
// A run-out time further ahead than this is left out: it is a guess that
// the clock time alone (no date) would not tell.
inline constexpr int64_t kRunOutHorizonMs = int64_t{24} * 60 * 60 * 1000;

enum class PrizeOutcome {
  kGone,       // the newest query did not list the prize
  kSoldOut,    // the newest remaining is 0
  kFalling,    // the remaining fell over the pace window
  kUnchanged,  // the remaining stayed the same over the pace window
  kNoPace,     // fewer than two usable points
};

struct PrizeSummary {
  int queries = 0;  // the queries that listed the prize
  Text firstRemaining;
  Text newestRemaining;
  // When the query of the newest point ended: the newest query's end for
  // every outcome but kGone (the day a run-out time is told against).
  int64_t newestAtMs = 0;
  PrizeOutcome outcome = PrizeOutcome::kNoPace;
  // kSoldOut: when the first query of the final run of zeros ended.
  int64_t soldOutAtMs = 0;
  // kFalling: how many fewer per minute, above 0.
  double perMinute = 0;
  // kFalling: when the remaining would reach 0 at that pace, when that is
  // within kRunOutHorizonMs of the newest point.
  std::optional<int64_t> runsOutAtMs;
  bool operator==(const PrizeSummary&) const = default;
};

// A quantity: a whole non-negative decimal number, digits only (at most 18,
// so it fits). Anything else (empty, a sign, a blank, "12a") is unknown.
std::optional<int64_t> QuantityOf(std::string_view text);

// The pace window runs from the newest point back over older points while
// each has a known remaining, the remaining never rises going forward (a
// rise is a restock, which the window does not cross), times do not go
// backward (the wall clock was set back), and the point lies within
// kPaceWindowMs of the newest; points are taken regardless of that limit
// until the window reaches one at least kShortestPaceSpanMs before the
// newest. A window spanning less than that gives no pace.
PrizeSummary SummarizePrize(const PrizeHistory& history);

// Whether a pace run ends between two neighbouring points, the older one
// first: a remaining is unknown, the remaining rose (a restock) or the time
// went back (the wall clock was set back).
bool PaceRunBreaks(int64_t olderAtMs, std::string_view olderRemaining, int64_t atMs, std::string_view remaining);
// The same for remainings already read as quantities (nullopt: unknown).
bool PaceRunBreaks(int64_t olderAtMs, std::optional<int64_t> older, int64_t atMs, std::optional<int64_t> newer);

// A prize's points, oldest first, as the summary reads them, wherever they
// are kept. The summary asks only for the points it needs (the first, the
// newest, the start of the pace window's run, a binary search for the
// window's start in it, and the start of the final run of zeros): with a
// view that answers each in constant time its cost grows with the logarithm
// of the points at most.
class PacePoints {
 public:
  virtual ~PacePoints() = default;
  virtual size_t size() const = 0;
  virtual int64_t AtMs(size_t point) const = 0;
  virtual std::string_view Remaining(size_t point) const = 0;
  // The first of the newest points whose remaining all read 0; asked only
  // when the newest point reads 0.
  virtual size_t FinalZerosStart() const = 0;
  // The first point of the final run that the pace window may span: from it
  // to the newest, every remaining but the newest's is known, none is above
  // the one before it and no time is before the one before it (see
  // SummarizePrize). Asked only when the newest remaining is known.
  virtual size_t PaceRunStart() const = 0;
  // Whether the newest query of the run listed the prize.
  virtual bool ListedByNewest() const = 0;
};

// The summary of the points, as SummarizePrize gives it for a history with
// the same points.
PrizeSummary SummarizePoints(const PacePoints& points);

}  // namespace parvane
