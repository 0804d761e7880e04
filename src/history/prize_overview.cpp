// The prize overview's rows, their orders and its summary line.
#include "history/prize_overview.h"

#include <algorithm>
#include <string>

#include "history/overview_texts.h"
#include "history/summary_text.h"
#include "list/prize_rows.h"

namespace parvane {

namespace {

// Turns the prize courses into table rows, orders them and sums them up in one line. OverviewRows
// does the reading: it takes quantities from each course's newest point, derives outcome, pace,
// run-out text and group from the summary, and sorts the result. OverviewCell then just hands out
// the stored texts. SortOverview puts a chosen column first and falls back on the default order
// for ties, and OverviewSummaryText uses that same default order to name the prize that runs out
// soonest.
template <typename T>
int Compare(const T& a, const T& b) {
  // The two bools subtract as ints: 2 against 5 gives 0 - 1 = -1, equal values give 0. Unlike a -
  // b, this cannot overflow for large 64-bit values.
  return (b < a) - (a < b);
}

// The rows are ordered by this group first. kRunsOut is given only when runsOutAtMs is set, and
// the comparisons and the summary line rely on that when they dereference it.
OverviewGroup GroupOf(const PrizeSummary& summary) {
  switch (summary.outcome) {
    case PrizeOutcome::kFalling:
      return summary.runsOutAtMs ? OverviewGroup::kRunsOut : OverviewGroup::kFalling;
    case PrizeOutcome::kUnchanged:
    case PrizeOutcome::kNoPace:
      return OverviewGroup::kSteady;
    case PrizeOutcome::kSoldOut:
      return OverviewGroup::kSoldOut;
    case PrizeOutcome::kGone:
      return OverviewGroup::kGone;
  }
  return OverviewGroup::kSteady;
}

// Stays empty for a prize with no pace and for a falling one with no run-out time.
Text RunsOutText(const PrizeSummary& summary) {
  switch (summary.outcome) {
    case PrizeOutcome::kFalling:
      return summary.runsOutAtMs ? RunOutClockText(*summary.runsOutAtMs, summary.newestAtMs) : Text();
    case PrizeOutcome::kSoldOut:
      return texts::kOverviewSoldOut;
    case PrizeOutcome::kUnchanged:
      return texts::kOverviewUnchanged;
    case PrizeOutcome::kGone:
      return texts::kOverviewGone;
    case PrizeOutcome::kNoPace:
      break;
  }
  return {};
}

// Whether the newest of the queries changed the course (see OverviewRow).
bool ChangedByNewest(const PrizeCourse& course, std::span<const TextArray> rows, size_t queries) {
  // A single query has nothing before it to differ from.
  if (course.points.empty() || queries < 2) return false;
  const CoursePoint& last = course.points.back();
  // The newest query has position queries - 1. With 5 queries, a last point at 3 means the prize
  // has just dropped out, which is a change; one at 2 means it was already missing a query ago,
  // which is not. The size_t operands keep the sums out of 32 bits.
  if (last.query + size_t{1} != queries) return last.query + size_t{2} == queries;
  // The newest query listed it and no earlier one did, so the prize is new.
  if (course.points.size() < 2) return true;
  const CoursePoint& before = course.points[course.points.size() - 2];
  // A prize absent from the query before has come back, which counts as a change whatever its
  // quantities; otherwise the two rows' quantities decide.
  return before.query + size_t{2} != queries || !SameQuantities(rows, before.row, rows, last.row);
}

// The course index is unique among the rows OverviewRows makes, so two of them never tie here and
// the result of std::sort does not depend on their starting order.
int CompareDefault(const OverviewRow& a, const OverviewRow& b) {
  if (const int group = Compare(a.group, b.group)) return group;
  if (a.group == OverviewGroup::kRunsOut) {
    if (const int time = Compare(*a.summary.runsOutAtMs, *b.summary.runsOutAtMs)) return time;
  }
  if (const int row = Compare(a.newestRow, b.newestRow)) return row;
  return Compare(a.course, b.course);
}

// Numbers by their value before texts that are no number, by their bytes.
int CompareQuantities(std::string_view a, std::string_view b) {
  // Read as numbers, "9" comes before "10", which their bytes would reverse.
  const std::optional<int64_t> numberA = QuantityOf(a);
  const std::optional<int64_t> numberB = QuantityOf(b);
  if (numberA && numberB) return Compare(*numberA, *numberB);
  // One fixed side for mixed pairs keeps the order consistent, as std::sort requires.
  if (numberA || numberB) return numberA ? -1 : 1;
  return Compare(a, b);
}

// Rows with no pace (not falling) before every pace.
int ComparePaces(const OverviewRow& a, const OverviewRow& b) {
  const bool fallingA = a.summary.outcome == PrizeOutcome::kFalling;
  const bool fallingB = b.summary.outcome == PrizeOutcome::kFalling;
  if (fallingA && fallingB) return Compare(a.summary.perMinute, b.summary.perMinute);
  // At most one of them is falling here; false sorts below true, so the one without a pace comes
  // first.
  return Compare(fallingA, fallingB);
}

int CompareRunOuts(const OverviewRow& a, const OverviewRow& b) {
  if (const int group = Compare(a.group, b.group)) return group;
  // Rows of another group tie within it and are left to the default order.
  return a.group == OverviewGroup::kRunsOut ? Compare(*a.summary.runsOutAtMs, *b.summary.runsOutAtMs) : 0;
}

int CompareByColumn(const OverviewRow& a, const OverviewRow& b, OverviewColumn column) {
  switch (column) {
    case OverviewColumn::kName:
      return Compare(std::string_view(a.key.name), std::string_view(b.key.name));
    case OverviewColumn::kTotal:
      return CompareQuantities(a.total, b.total);
    case OverviewColumn::kRemaining:
      return CompareQuantities(a.remaining, b.remaining);
    case OverviewColumn::kPace:
      return ComparePaces(a, b);
    case OverviewColumn::kRunsOut:
      return CompareRunOuts(a, b);
    case OverviewColumn::kTrend:
      break;
  }
  // The trend has no value to sort by, so choosing it gives the default order in either direction.
  return 0;
}

}  // namespace

const char* OverviewColumnTitle(OverviewColumn column) {
  switch (column) {
    case OverviewColumn::kName:
      return texts::kOverviewColumnName;
    case OverviewColumn::kTotal:
      return texts::kOverviewColumnTotal;
    case OverviewColumn::kRemaining:
      return texts::kOverviewColumnRemaining;
    case OverviewColumn::kPace:
      return texts::kOverviewColumnPace;
    case OverviewColumn::kRunsOut:
      return texts::kOverviewColumnRunsOut;
    case OverviewColumn::kTrend:
      return texts::kOverviewColumnTrend;
  }
  return "";
}

// The view points into the row's own strings, so it holds only until the row is changed, moved by
// a sort or destroyed.
std::string_view OverviewCell(const OverviewRow& row, OverviewColumn column) {
  switch (column) {
    case OverviewColumn::kName:
      return row.key.name;
    case OverviewColumn::kTotal:
      return row.total;
    case OverviewColumn::kRemaining:
      return row.remaining;
    case OverviewColumn::kPace:
      return row.pace;
    case OverviewColumn::kRunsOut:
      return row.runsOut;
    case OverviewColumn::kTrend:
      break;
  }
  return {};
}

std::vector<OverviewRow> OverviewRows(const PrizeCourses& courses, std::span<const TextArray> rows,
                                      std::span<const QueryMark> marks) {
  std::vector<OverviewRow> overview;
  overview.reserve(courses.courses().size());
  for (size_t index = 0; index < courses.courses().size(); ++index) {
    const PrizeCourse& course = courses.courses()[index];
    if (course.points.empty()) continue;
    OverviewRow& row = overview.emplace_back();
    row.course = index;
    row.key = course.key;
    // For a prize that is gone this is the last row that listed it, so the table goes on showing
    // its last known quantities.
    row.newestRow = course.points.back().row;
    row.total = Text(CellOfRow(rows, row.newestRow, kTotalColumn));
    row.remaining = Text(CellOfRow(rows, row.newestRow, kRemainingColumn));
    row.summary = SummarizeCourse(course, rows, marks);
    // Left empty for other outcomes, matching ComparePaces, which treats them as having no pace.
    if (row.summary.outcome == PrizeOutcome::kFalling) row.pace = PaceNumberText(row.summary.perMinute);
    row.runsOut = RunsOutText(row.summary);
    // The number of marks serves as the number of queries, so the courses must have been updated
    // with these same marks.
    row.changed = ChangedByNewest(course, rows, marks.size());
    row.group = GroupOf(row.summary);
  }
  SortOverview(overview, std::nullopt);
  return overview;
}

void SortOverview(std::vector<OverviewRow>& rows, std::optional<OverviewSort> sort) {
  std::sort(rows.begin(), rows.end(), [&sort](const OverviewRow& a, const OverviewRow& b) {
    int order = sort ? CompareByColumn(a, b, sort->column) : 0;
    // Reversed before the tie-break, so that rows equal in the column keep the default order when
    // descending too.
    if (sort && sort->descending) order = -order;
    if (order == 0) order = CompareDefault(a, b);
    return order < 0;
  });
}

Text OverviewSummaryText(std::span<const OverviewRow> rows, size_t queries) {
  Text text = JoinTexts(std::to_string(rows.size()), texts::kOverviewPrizesAfter);
  size_t falling = 0;
  size_t listed = 0;
  bool allSteady = true;  // every prize the newest query listed is unchanged or sold out
  const OverviewRow* soonest = nullptr;
  for (const OverviewRow& row : rows) {
    const PrizeOutcome outcome = row.summary.outcome;
    if (outcome == PrizeOutcome::kFalling) ++falling;
    if (outcome != PrizeOutcome::kGone) ++listed;
    // Gone prizes do not count against steadiness, but a listed prize with no pace does.
    if (outcome != PrizeOutcome::kGone && outcome != PrizeOutcome::kUnchanged && outcome != PrizeOutcome::kSoldOut) {
      allSteady = false;
    }
    // Compared by the default order instead of taking the first match, since the rows may be
    // sorted by another column.
    if (row.group == OverviewGroup::kRunsOut && (!soonest || CompareDefault(row, *soonest) < 0)) soonest = &row;
  }
  if (falling > 0) {
    text += JoinTexts(texts::kOverviewComma, std::to_string(falling), texts::kOverviewFallingAfter);
    if (soonest) {
      text +=
          JoinTexts(texts::kOverviewComma, texts::kOverviewSoonestBefore, soonest->key.name, texts::kOverviewSoonestAt,
                    RunOutClockText(*soonest->summary.runsOutAtMs, soonest->summary.newestAtMs));
    }
  } else if (listed > 0 && allSteady && queries >= 2) {
    // Needs a second query, as one alone cannot show that nothing changed, and at least one prize
    // still listed.
    text += JoinTexts(texts::kOverviewComma, texts::kOverviewAllUnchanged);
  }
  return text;
}

}  // namespace parvane
