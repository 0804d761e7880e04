#pragma once
// The prize overview's model: one row per prize any query of the run listed,
// with its newest quantities, pace and run-out time, ranked by when it runs
// out or sorted by a column, and the overview's summary line.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "history/prize_courses.h"
#include "history/prize_history.h"
#include "history/prize_pace.h"
#include "list/query_marks.h"
#include "text/values.h"

namespace parvane {

enum class OverviewColumn {
  kName,       // 奖品
  kTotal,      // 总数量
  kRemaining,  // 剩余数量
  kPace,       // 每分钟减少
  kRunsOut,    // 预计抽完
  kTrend,      // 走势: the course's chart, drawn by the window
};
inline constexpr size_t kOverviewColumnCount = 6;

// The column's title, GBK.
const char* OverviewColumnTitle(OverviewColumn column);

// The default order ranks the groups in this order.
enum class OverviewGroup {
  kRunsOut,  // falling, with a run-out time: soonest first
  kFalling,  // falling, no run-out time (beyond the horizon)
  kSteady,   // unchanged, or no pace yet
  kSoldOut,  // the newest remaining is 0
  kGone,     // the newest query did not list it
};

struct OverviewRow {
  size_t course = 0;  // its course's index in PrizeCourses::courses()
  PrizeKey key;
  // The cells (the name is key.name): the newest point's total and
  // remaining (the last ones shown, for a prize the newest query did not
  // list); the pace as the history summary words it, where falling; the
  // run-out time "HH:MM" ("明天 HH:MM" on the next day), or 已抽完, 未变化 or
  // 不再出现, or nothing (no pace yet, or a run-out time beyond the horizon).
  Text total;
  Text remaining;
  Text pace;
  Text runsOut;
  // The newest query changed it: it listed the prize, and the query before
  // did not (a new prize, or one back after a gap) or listed other
  // quantities; or the query before listed it and the newest did not.
  bool changed = false;
  PrizeSummary summary;
  OverviewGroup group = OverviewGroup::kSteady;
  size_t newestRow = 0;  // the list's row of its newest point
};

// The text of the row's cell; nothing for kTrend.
std::string_view OverviewCell(const OverviewRow& row, OverviewColumn column);

struct OverviewSort {
  OverviewColumn column = OverviewColumn::kName;
  bool descending = false;
};

// One row per course, in the default order (see SortOverview). The courses
// must be up to date with rows and marks. Its cost follows the number of
// prizes; the queries weigh in only through a binary search per prize.
std::vector<OverviewRow> OverviewRows(const PrizeCourses& courses, std::span<const TextArray> rows,
                                      std::span<const QueryMark> marks);

// Puts rows in the default order (nullopt) or by a column.
// The default order: by group; in kRunsOut the soonest run-out first; then
// (among equal run-out times too) by the list's row of the prize's newest
// point, which is the newest query's order for the prizes it listed. No
// two rows tie in it.
// By a column: kName by its bytes; kTotal and kRemaining by their number
// ("7" and "007" tie), with texts that are no number after every number and
// among themselves by their bytes; kPace by the pace itself rather than its
// rounded text, rows without one lowest; kRunsOut by the
// default order's group and run-out time (the instant, not its clock text,
// so the next day's "明天 00:40" comes after "23:50"); kTrend does not sort
// (the default order). Descending reverses the column's order only: rows whose cells tie
// keep the default order among themselves in both directions.
void SortOverview(std::vector<OverviewRow>& rows, std::optional<OverviewSort> sort);

// "N 项奖品", then "，K 项在减少" when K of them are falling, and
// "，最快抽完：NAME 约 HH:MM" (or "约 明天 HH:MM") for the soonest run-out
// (the first of the default order); when none is falling, the newest query listed prizes and
// each is unchanged or sold out, and the run has two queries or more,
// "，均未变化".
// GBK. queries: the marks' count.
Text OverviewSummaryText(std::span<const OverviewRow> rows, size_t queries);

}  // namespace parvane
