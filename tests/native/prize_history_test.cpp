// A prize's history across the run's queries: which rows each query added,
// the query a row belongs to, the pairing of a prize's rows by name and
// occurrence, and which points changed.
#include "history/prize_history.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <vector>

#include "history/history_rows.h"
#include "history/prize_courses.h"
#include "list/query_marks.h"
#include "query_run.h"

namespace parvane {
namespace {

using test::kMinuteMs;
using test::kTenOClock;

// A range is taken when it begins at or after RowsEnd() and does not end before it begins. Gaps
// and empty ranges therefore pass, which keeps the marks in row order without overlap.
TEST(HistoryQueryMarks, RecordsAppendedQueriesAndRefusesRangesThatGoBack) {
  QueryMarks marks;
  EXPECT_EQ(marks.RowsEnd(), 0u);
  EXPECT_TRUE(marks.Add(2, 5, 100));  // rows before the first query: an earlier run's
  EXPECT_TRUE(marks.Add(5, 5, 200));  // a query that listed nothing
  EXPECT_TRUE(marks.Add(5, 8, 300));
  EXPECT_EQ(marks.RowsEnd(), 8u);
  // Row 7 lies before the end at 8, so taking this range would give row 7 to two queries.
  EXPECT_FALSE(marks.Add(7, 9, 400)) << "overlaps the newest query";
  // Beginning at 10 is fine in itself, since it is past 8; only the end before the beginning
  // refuses this one.
  EXPECT_FALSE(marks.Add(10, 9, 400)) << "ends before it begins";
  const std::vector<QueryMark> expected = {{2, 5, 100}, {5, 5, 200}, {5, 8, 300}};
  // A refused Add leaves no trace: the three accepted marks remain, the empty one included.
  EXPECT_EQ(std::vector<QueryMark>(marks.marks().begin(), marks.marks().end()), expected);
  marks.Clear();
  EXPECT_TRUE(marks.marks().empty());
  EXPECT_EQ(marks.RowsEnd(), 0u);
  // Row 0 was behind the end at 8 before the clear; with the end back at 0 the same beginning is
  // accepted.
  EXPECT_TRUE(marks.Add(0, 3, 500)) << "after a clear the rows start over";
}

// Marks are half-open ranges, so a mark's end row is already outside it: row 8 ends the third mark
// and belongs to none, and row 10 is past the fourth.
TEST(HistoryQueryMarks, FindsTheQueryThatAddedARow) {
  // Rows 0-1 before any query, 2-4 the first, none the second, 5-7 the
  // third, 8 added by no query, 9 the fourth.
  const std::vector<QueryMark> marks = {{2, 5, 1}, {5, 5, 2}, {5, 8, 3}, {9, 10, 4}};
  // Row 5 is the begin of both the empty second mark and the third. The answer must be index 2, so
  // a lookup by begin alone must not stop at the empty mark.
  const struct {
    size_t row;
    std::optional<size_t> query;
  } cases[] = {{0, std::nullopt},  {1, std::nullopt},   {2, 0}, {4, 0}, {5, 2}, {7, 2}, {8, std::nullopt}, {9, 3},
               {10, std::nullopt}, {1000, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(QueryOfRow(marks, c.row), c.query) << "row " << c.row;
  EXPECT_EQ(QueryOfRow({}, 0), std::nullopt);
}

using test::QueryRun;

// The history the program shows for a row: the course of the row's prize,
// read as a history; none for a row no query added.
PrizeHistory HistoryShownForRow(std::span<const TextArray> rows, std::span<const QueryMark> marks, size_t row) {
  PrizeCourses courses;
  courses.Update(rows, marks);
  const std::optional<PrizeKey> key = PrizeKeyOfRow(rows, marks, row);
  const PrizeCourse* const course = key ? courses.Find(*key) : nullptr;
  return course ? HistoryOfCourse(*course, rows, marks) : PrizeHistory{};
}

// The two leading rows have to be set before the first Query, so that its mark begins at row 2.
// The row numbers in the tests below depend on this layout.
QueryRun PairingRun() {
  QueryRun run;
  run.rows = {{"Cup", "10", "50"}, {"Cup", "20", "50"}};                       // an earlier run's rows: no query's
  run.Query(0, {{"Cup", "10", "9"}, {"Mug", "5", "5"}, {"Cup", "20", "20"}});  // rows 2-4
  run.Query(1, {{"Cup", "10", "8"},
                {"Cup", "20", "19"},
                {"Mug", "5", "4"},    // rows 5-7
                {"Hat", "3", "1"}});  // row 8
  // Adds no rows but still counts as a query, so the prizes simply have no point at minute 2.
  run.Query(2, {});
  run.Query(3, {{"Cup", "20", "18"}});                                                  // row 9
  run.Query(4, {{"Mug", "5", "3"}, {"Cup", "10", "7"}, {"Cup", "20", "17"}, {"Pen"}});  // rows 10-13
  return run;
}

TEST(PrizeHistory, PairsTheKthRowOfANameWithTheKthOfEveryQuery) {
  const QueryRun run = PairingRun();
  const int64_t t = kTenOClock;
  const int64_t m = kMinuteMs;
  using Points = std::vector<HistoryPoint>;
  const Points firstCup = {{t, "10", "9"}, {t + m, "10", "8"}, {t + 3 * m, "20", "18"}, {t + 4 * m, "10", "7"}};
  const Points secondCup = {{t, "20", "20"}, {t + m, "20", "19"}, {t + 4 * m, "20", "17"}};
  const Points mug = {{t, "5", "5"}, {t + m, "5", "4"}, {t + 4 * m, "5", "3"}};
  const struct {
    const char* what;
    size_t row;
    Text name;
    Points points;
    bool listedByNewest;
  } cases[] = {
      {"first Cup of the first query", 2, "Cup", firstCup, true},
      {"second Cup of the first query", 4, "Cup", secondCup, true},
      {"first Cup of the second query", 5, "Cup", firstCup, true},
      {"second Cup of the second query", 6, "Cup", secondCup, true},
      {"the lone Cup of a later query is its first", 9, "Cup", firstCup, true},
      {"second Cup of the newest query", 12, "Cup", secondCup, true},
      {"a name once per query, moving about", 3, "Mug", mug, true},
      {"listed once, not by the newest", 8, "Hat", {{t + m, "3", "1"}}, false},
      {"missing cells are empty", 13, "Pen", {{t + 4 * m, "", ""}}, true},
      {"a row no query added", 0, "", {}, false},
      {"a row past the rows", 14, "", {}, false},
  };
  for (const auto& c : cases) {
    const PrizeHistory history = HistoryShownForRow(run.rows, run.marks.marks(), c.row);
    EXPECT_EQ(history.name, c.name) << c.what;
    EXPECT_EQ(history.points, c.points) << c.what;
    EXPECT_EQ(history.listedByNewest, c.listedByNewest) << c.what;
  }
}

TEST(PrizeHistory, ReadsOnlyTheRowsThatAreThereWhenMarksRunPastThem) {
  // The rows shrank and the caller has not cleared the marks yet.
  const std::vector<TextArray> rows = {{"Cup", "10", "9"}, {"Cup", "10", "8"}};
  const std::vector<QueryMark> marks = {{0, 1, 1}, {1, 3, 2}, {3, 5, 3}};
  const PrizeHistory history = HistoryShownForRow(rows, marks, 1);
  EXPECT_EQ(history.points, (std::vector<HistoryPoint>{{1, "10", "9"}, {2, "10", "8"}}));
  EXPECT_FALSE(history.listedByNewest);
}

TEST(PrizeHistory, MarksPointsWhoseTotalOrRemainingDiffersFromThePointBefore) {
  PrizeHistory history;
  history.points = {{1, "10", "9"}, {2, "10", "9"}, {3, "10", "8"}, {4, "11", "8"}, {5, "11", ""}, {6, "11", ""}};
  // Point 0 has nothing before it to differ from. Point 3 changes by its total (10 to 11), point 4
  // by its remaining going from 8 to empty, and point 5 repeats that empty cell, so it is
  // unchanged.
  const bool expected[] = {false, false, true, true, true, false, false};  // the last: past the points
  for (size_t point = 0; point < std::size(expected); ++point) {
    EXPECT_EQ(ChangedFromPrevious(history, point), expected[point]) << "point " << point;
  }
}

TEST(HistoryRows, GiveEachQuerysTimeAndQuantitiesAndTheChartsPointsAndTop) {
  PrizeHistory history;
  // 09:05:07 and 23:59:59 on some day.
  const int64_t day = 154000LL * 24 * 60 * kMinuteMs;
  // The day is a whole number of 24-hour spans, so the time of day is just what is added to it.
  // The 999 ms are dropped rather than rounded up to midnight, and a full 24 hours wraps to
  // 00:00:00.
  history.points = {{day + (9 * 3600 + 5 * 60 + 7) * int64_t{1000}, "10", "9"},
                    {day + (23 * 3600 + 59 * 60 + 59) * int64_t{1000} + 999, "12", ""},
                    {day + int64_t{24} * 3600 * 1000, "x", "14"}};
  EXPECT_EQ(HistoryRows(history),
            (std::vector<TextArray>{{"09:05:07", "10", "9"}, {"23:59:59", "12", ""}, {"00:00:00", "x", "14"}}));
  const ChartData chart = ChartDataOf(history);
  // A remaining that is not a number keeps its time but has no value, so the chart's points still
  // match the history one to one.
  EXPECT_EQ(chart.points, (std::vector<ChartPoint>{{history.points[0].atMs, 9},
                                                   {history.points[1].atMs, std::nullopt},
                                                   {history.points[2].atMs, 14}}));
  // The candidates are 10, 9, 12 and 14; the empty remaining and the total "x" are passed over.
  EXPECT_EQ(chart.top, 14) << "the largest total or remaining that is a number";
  EXPECT_EQ(ChartDataOf(PrizeHistory{}).top, 1) << "an empty chart still has a quantity axis";
}

}  // namespace
}  // namespace parvane
