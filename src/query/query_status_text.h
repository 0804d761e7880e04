#pragma once
// The wording of the query status that the banner shows: the clock time the
// query started (while it waits) or ended, then what it got.

#include <cstdint>
#include <optional>

#include "list/prize_changes.h"
#include "query/query_outcome.h"
#include "text/values.h"

namespace parvane {

// A local time of day.
struct ClockTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// A day of local time in ms.
inline constexpr int64_t kDayMs = int64_t{24} * 60 * 60 * 1000;

// The time of day of a local time in ms since 1601-01-01 (as LocalClockMs
// gives it; that day began at midnight, so the time of day is the count
// modulo a day).
ClockTime ClockTimeOf(int64_t localMs);

// "HH:MM:SS 正在查询…"
Text QueryWaitingText(ClockTime startedAt);
// "HH:MM:SS " and the outcome's wording, as GBK. A query that found prizes
// and had an earlier query to compare with says what changed behind the
// number of prizes; other outcomes leave changes unsaid.
Text QueryOutcomeText(ClockTime endedAt, const QueryOutcome& outcome,
                      const std::optional<PrizeChanges>& changes = std::nullopt);

}  // namespace parvane
