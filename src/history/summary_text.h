#pragma once
// The wording of a prize's history summary, and the clock times in it
// (ClockTimeOf, the time of day of a local time, is the query status's).

#include <cstdint>

#include "history/prize_pace.h"
#include "query/query_status_text.h"
#include "text/values.h"

namespace parvane {

// "HH:MM" or "HH:MM:SS" of the time of day of a local time in ms since
// 1601-01-01.
Text ClockText(int64_t localMs, bool withSeconds);

// A run-out time "HH:MM", as "明天 HH:MM" where it falls on a later local
// day than the newest query's (newestAtMs), so that a time past midnight is
// not read as one already gone. The run-out horizon (a day) keeps it within
// the next day. GBK.
Text RunOutClockText(int64_t runsOutAtMs, int64_t newestAtMs);

// The pace "X" of "约每分钟少 X 个": one decimal, or as many more (up to
// three) as it takes not to read 0 for a prize that is falling.
Text PaceNumberText(double perMinute);

// "共 N 次查询列出，剩余 A → B", then by outcome "，最近一次查询中不再出现",
// "，已抽完（HH:MM:SS）", "，约每分钟少 X 个" (and "，按此速度约 HH:MM 抽完"
// with a run-out time, as RunOutClockText words it) or "，剩余未变化";
// nothing more without a pace. GBK.
Text SummaryText(const PrizeSummary& summary);

}  // namespace parvane
