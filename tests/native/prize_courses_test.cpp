// Prizes' courses kept up to date query by query: the pairing of rows by
// name and occurrence, catching up and starting over, and that a course
// reads as the same history, summary, chart and history list cells as the
// rescanned history.
#include "history/prize_courses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/history_rows.h"
#include "history/prize_history.h"
#include "history/prize_pace.h"
#include "list/query_marks.h"
#include "query_run.h"
#include "test_support/rescanned_history.h"

namespace parvane {
namespace {

using test::kMinuteMs;
using test::kSecondMs;
using test::kTenOClock;
using test::QueryRun;
using test::RescannedHistory;

std::vector<PrizeKey> KeysOf(std::span<const PrizeCourse> courses) {
  std::vector<PrizeKey> keys;
  for (const PrizeCourse& course : courses) keys.push_back(course.key);
  return keys;
}

// Every prize of the run in the order its first row comes, found by the
// rescanning pairing.
std::vector<PrizeKey> KeysByFirstRow(std::span<const TextArray> rows, std::span<const QueryMark> marks) {
  std::vector<PrizeKey> keys;
  for (size_t row = 0; row < rows.size(); ++row) {
    const std::optional<PrizeKey> key = PrizeKeyOfRow(rows, marks, row);
    if (key && std::find(keys.begin(), keys.end(), *key) == keys.end()) keys.push_back(*key);
  }
  return keys;
}

// Every course of the courses reads as the rescanned history of its prize.
void ExpectCoursesReadAsHistories(const PrizeCourses& courses, std::span<const TextArray> rows,
                                  std::span<const QueryMark> marks, const std::string& what) {
  EXPECT_EQ(KeysOf(courses.courses()), KeysByFirstRow(rows, marks)) << what;
  for (const PrizeCourse& course : courses.courses()) {
    const std::string prize = what + ", " + course.key.name + " #" + std::to_string(course.key.occurrence);
    const PrizeHistory expected = RescannedHistory(rows, marks, course.key);
    const PrizeHistory history = HistoryOfCourse(course, rows, marks);
    EXPECT_EQ(history.name, expected.name) << prize;
    EXPECT_EQ(history.points, expected.points) << prize;
    EXPECT_EQ(history.listedByNewest, expected.listedByNewest) << prize;
    EXPECT_EQ(SummarizeCourse(course, rows, marks), SummarizePrize(expected)) << prize;
    EXPECT_EQ(ChartDataOfCourse(course, marks), ChartDataOf(expected)) << prize;
    // The history list's cells and marks, read point by point; none beyond.
    const std::vector<TextArray> expectedRows = HistoryRows(expected);
    for (size_t point = 0; point <= expectedRows.size(); ++point) {
      TextArray cells;
      for (size_t column = 0; column < 4; ++column) {
        cells.push_back(HistoryCellOfCourse(course, point, column, rows, marks));
      }
      const TextArray expectedCells =
          point < expectedRows.size()
              ? TextArray{expectedRows[point][0], expectedRows[point][1], expectedRows[point][2], ""}
              : TextArray{"", "", "", ""};
      EXPECT_EQ(cells, expectedCells) << prize << ", point " << point;
      EXPECT_EQ(CoursePointChanged(course, point, rows), ChangedFromPrevious(expected, point))
          << prize << ", point " << point;
    }
  }
}

QueryRun PairingRun() {
  QueryRun run;
  // Rows 0-1 are an earlier run's (no query's); then rows 2-4, 5-8, none,
  // 9 and 10-13.
  run.rows = {{"Cup", "10", "50"}, {"Cup", "20", "50"}};
  run.Query(0, {{"Cup", "10", "9"}, {"Mug", "5", "5"}, {"Cup", "20", "20"}});
  run.Query(1, {{"Cup", "10", "8"}, {"Cup", "20", "19"}, {"Mug", "5", "4"}, {"Hat", "3", "1"}});
  run.Query(2, {});
  run.Query(3, {{"Cup", "20", "18"}});
  run.Query(4, {{"Mug", "5", "3"}, {"Cup", "10", "7"}, {"Cup", "20", "17"}, {"Pen"}});
  return run;
}

TEST(PrizeCourses, PairTheKthRowOfANameInEachQueryInTheOrderPrizesFirstAppear) {
  const QueryRun run = PairingRun();
  PrizeCourses courses;
  courses.Update(run.rows, run.marks.marks());
  using Points = std::vector<CoursePoint>;
  const std::vector<std::pair<PrizeKey, Points>> expected = {
      {{"Cup", 0}, {{0, 2, 9}, {1, 5, 8}, {3, 9, 18}, {4, 11, 7}}},
      {{"Mug", 0}, {{0, 3, 5}, {1, 7, 4}, {4, 10, 3}}},
      {{"Cup", 1}, {{0, 4, 20}, {1, 6, 19}, {4, 12, 17}}},
      {{"Hat", 0}, {{1, 8, 1}}},
      {{"Pen", 0}, {{4, 13, CoursePoint::kNoQuantity}}},
  };
  ASSERT_EQ(courses.courses().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const PrizeCourse& course = courses.courses()[i];
    EXPECT_EQ(course.key, expected[i].first) << i;
    EXPECT_EQ(course.points, expected[i].second) << i;
    EXPECT_EQ(courses.Find(expected[i].first), &course) << i;
  }
  EXPECT_EQ(courses.queries(), 5u);
  EXPECT_EQ(courses.Find({"Cup", 2}), nullptr) << "no query lists Cup three times";
  EXPECT_EQ(courses.Find({"Bag", 0}), nullptr);
  ExpectCoursesReadAsHistories(courses, run.rows, run.marks.marks(), "pairing run");
}

// A run with every turn a course takes, from a fixed seed: names listed
// once, twice or not at all (so prizes go and come back), falls, restocks,
// long runs of zeros, unknown and missing quantities, queries that list
// nothing, queries in the same millisecond and a clock set back.
QueryRun VariedRun() {
  QueryRun run;
  run.rows = {{"Cup", "9", "9"}};  // an earlier run's row
  // 充电宝 and an empty name among them.
  const Text names[] = {"Cup", "Mug", "Hat", "\xB3\xE4\xB5\xE7\xB1\xA6", ""};
  int64_t remaining[std::size(names)][2] = {};
  for (auto& counts : remaining) counts[0] = counts[1] = 40;
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % below;
  };
  int64_t at = kTenOClock;
  for (int query = 0; query < 90; ++query) {
    // Mostly up to 90 s on; now and then the clock set back (0) or the
    // millisecond of the query before (1 and 2).
    const uint32_t clock = next(20);
    if (clock == 0) {
      at -= 5 * kMinuteMs;
    } else if (clock > 2) {
      at += static_cast<int64_t>(next(90)) * kSecondMs + next(1000);
    }
    std::vector<TextArray> added;
    if (next(12) != 0) {
      for (size_t n = 0; n < std::size(names); ++n) {
        if (next(6) == 0) continue;  // not listed this time
        const size_t listed = next(4) == 0 ? 2 : 1;
        for (size_t k = 0; k < listed; ++k) {
          int64_t& left = remaining[n][k];
          const uint32_t turn = next(30);
          if (turn == 0) {
            left += 25;  // restocked
          } else if (turn > 12) {
            left = std::max<int64_t>(0, left - static_cast<int64_t>(next(4)));
          }
          if (turn == 1) {
            added.push_back({names[n], "60", "n/a"});
          } else if (turn == 2) {
            added.push_back({names[n]});
          } else {
            added.push_back({names[n], turn == 3 ? "61" : "60", (turn == 4 ? "00" : "") + std::to_string(left)});
          }
        }
      }
      // Another order now and then: the pairing goes by occurrence, not place.
      if (next(3) == 0) std::reverse(added.begin(), added.end());
    }
    run.QueryAt(at, added);
  }
  return run;
}

TEST(PrizeCourses, ReadAsTheRescannedHistoryAfterEveryQuery) {
  const QueryRun run = VariedRun();
  const std::span<const QueryMark> marks = run.marks.marks();
  PrizeCourses courses;
  for (size_t queries = 0; queries <= marks.size(); ++queries) {
    const std::span<const QueryMark> taken = marks.first(queries);
    const std::span<const TextArray> rows(run.rows.data(), queries ? taken.back().endRow : 1);
    courses.Update(rows, taken);
    EXPECT_EQ(courses.queries(), queries);
    ExpectCoursesReadAsHistories(courses, rows, taken, "after query " + std::to_string(queries));
  }
}

TEST(PrizeCourses, CatchUpToTheSameCoursesAsAFreshUpdate) {
  const QueryRun run = VariedRun();
  const std::span<const QueryMark> marks = run.marks.marks();
  PrizeCourses fresh;
  fresh.Update(run.rows, marks);
  // Catching up one query, a few or all at a time, and taking the same
  // marks again, ends with the very same courses.
  for (const size_t step : {size_t{1}, size_t{7}, marks.size()}) {
    PrizeCourses courses;
    for (size_t taken = 0; taken < marks.size(); taken = std::min(marks.size(), taken + step)) {
      courses.Update(run.rows, marks.first(taken));
      courses.Update(run.rows, marks.first(taken));
    }
    courses.Update(run.rows, marks);
    EXPECT_TRUE(
        std::equal(courses.courses().begin(), courses.courses().end(), fresh.courses().begin(), fresh.courses().end()))
        << "step " << step;
    EXPECT_EQ(courses.queries(), fresh.queries()) << "step " << step;
  }
}

TEST(PrizeCourses, StartOverWhenTheMarksOrRowsTakenAreNoLongerThere) {
  QueryRun taken;
  taken.Query(0, {{"Cup", "10", "9"}, {"Mug", "5", "5"}});
  taken.Query(1, {{"Cup", "10", "8"}, {"Mug", "5", "4"}});

  QueryRun replaced;  // the list replaced: other rows, marks from row 0
  replaced.Query(5, {{"Hat", "3", "3"}});
  QueryRun replacedAsMany;
  replacedAsMany.Query(5, {{"Hat", "3", "3"}, {"Pen", "2", "2"}});
  replacedAsMany.Query(6, {{"Hat", "3", "2"}});
  QueryRun lastTakenDiffers;  // the first query as taken, the second not
  lastTakenDiffers.Query(0, {{"Cup", "10", "9"}, {"Mug", "5", "5"}});
  lastTakenDiffers.Query(2, {{"Pen", "7", "7"}});
  lastTakenDiffers.Query(3, {{"Pen", "7", "6"}, {"Cup", "10", "8"}});
  QueryRun firstTakenDiffers;  // the second query as taken, the first not
  firstTakenDiffers.Query(-1, {{"Hat", "3", "3"}, {"Pen", "2", "2"}});
  firstTakenDiffers.Query(1, {{"Cup", "10", "8"}, {"Mug", "5", "4"}});
  QueryRun goesOn = taken;  // not starting over: the marks taken, then more
  goesOn.Query(2, {{"Mug", "5", "3"}, {"Hat", "3", "3"}});

  const struct {
    const char* what;
    std::vector<TextArray> rows;
    std::vector<QueryMark> marks;
  } cases[] = {
      {"marks cleared", {}, {}},
      {"marks cleared, one query since", replaced.rows, {replaced.marks.marks().begin(), replaced.marks.marks().end()}},
      {"as many marks, other ones",
       replacedAsMany.rows,
       {replacedAsMany.marks.marks().begin(), replacedAsMany.marks.marks().end()}},
      {"the first mark taken differs",
       firstTakenDiffers.rows,
       {firstTakenDiffers.marks.marks().begin(), firstTakenDiffers.marks.marks().end()}},
      {"the last mark taken differs",
       lastTakenDiffers.rows,
       {lastTakenDiffers.marks.marks().begin(), lastTakenDiffers.marks.marks().end()}},
      {"fewer rows than taken, the same marks",
       {taken.rows.begin(), taken.rows.begin() + 3},
       {taken.marks.marks().begin(), taken.marks.marks().end()}},
      {"more queries", goesOn.rows, {goesOn.marks.marks().begin(), goesOn.marks.marks().end()}},
  };
  for (const auto& c : cases) {
    PrizeCourses courses;
    courses.Update(taken.rows, taken.marks.marks());
    courses.Update(c.rows, c.marks);
    PrizeCourses fresh;
    fresh.Update(c.rows, c.marks);
    EXPECT_TRUE(
        std::equal(courses.courses().begin(), courses.courses().end(), fresh.courses().begin(), fresh.courses().end()))
        << c.what;
    EXPECT_EQ(courses.queries(), c.marks.size()) << c.what;
    ExpectCoursesReadAsHistories(courses, c.rows, c.marks, c.what);
  }
}

struct Seen {
  int64_t atMs;
  std::optional<Text> remaining;  // none: the query did not list the prize
};

// The turns of one prize's course: the summary of the course is the
// summary of its history, with the outcome each turn should give.
TEST(PrizeCourses, SummarizeAsTheHistoryOfThePrize) {
  const int64_t t = kTenOClock;
  const int64_t m = kMinuteMs;
  using enum PrizeOutcome;
  const struct {
    const char* what;
    std::vector<Seen> seen;
    PrizeOutcome outcome;
  } cases[] = {
      {"steady fall", {{t, "100"}, {t + m, "90"}, {t + 2 * m, "80"}}, kFalling},
      {"a window of ten minutes", {{t, "200"}, {t + 5 * m, "150"}, {t + 10 * m, "100"}, {t + 15 * m, "60"}}, kFalling},
      {"unchanged", {{t, "5"}, {t + m, "5"}}, kUnchanged},
      {"a restock", {{t, "10"}, {t + m, "5"}, {t + 2 * m, "50"}, {t + 3 * m, "45"}}, kFalling},
      {"a restock at the newest", {{t, "10"}, {t + m, "5"}, {t + 2 * m, "50"}}, kNoPace},
      {"gone", {{t, "10"}, {t + m, "5"}, {t + 2 * m, std::nullopt}}, kGone},
      {"gone, then back", {{t, "10"}, {t + m, std::nullopt}, {t + 2 * m, "8"}}, kFalling},
      {"sold out", {{t, "5"}, {t + m, "0"}, {t + 2 * m, "0"}, {t + 3 * m, "0"}}, kSoldOut},
      {"sold out, restocked, sold out again",
       {{t, "0"}, {t + m, "0"}, {t + 2 * m, "3"}, {t + 3 * m, "0"}, {t + 4 * m, "00"}},
       kSoldOut},
      {"sold out, restocked", {{t, "2"}, {t + m, "0"}, {t + 2 * m, "6"}, {t + 3 * m, "5"}}, kFalling},
      {"zeros across a gap", {{t, "0"}, {t + m, std::nullopt}, {t + 2 * m, "0"}}, kSoldOut},
      {"zeros after an unknown", {{t, "0"}, {t + m, ""}, {t + 2 * m, "0"}}, kSoldOut},
      {"the clock set back", {{t + 30 * m, "10"}, {t, "8"}}, kNoPace},
      {"the same millisecond", {{t, "10"}, {t, "8"}}, kNoPace},
      {"one query only", {{t, "5"}}, kNoPace},
  };
  for (const auto& c : cases) {
    QueryRun run;
    for (const Seen& s : c.seen) {
      std::vector<TextArray> added = {{"Other", "1", "1"}};
      if (s.remaining) added.push_back({"Cup", "500", *s.remaining});
      run.QueryAt(s.atMs, added);
    }
    PrizeCourses courses;
    courses.Update(run.rows, run.marks.marks());
    const PrizeCourse* course = courses.Find({"Cup", 0});
    ASSERT_NE(course, nullptr) << c.what;
    const PrizeSummary summary = SummarizeCourse(*course, run.rows, run.marks.marks());
    EXPECT_EQ(summary.outcome, c.outcome) << c.what;
    EXPECT_EQ(summary, SummarizePrize(RescannedHistory(run.rows, run.marks.marks(), {"Cup", 0}))) << c.what;
  }
}

TEST(PrizeCourses, ChartTheRemainingAgainstTheLargestQuantity) {
  QueryRun run;
  run.Query(0, {{"Cup", "12", "9"}});
  run.Query(1, {{"Cup", "x", ""}});
  run.Query(2, {{"Mug", "1", "1"}});
  run.Query(3, {{"Cup", "10", "40"}});
  PrizeCourses courses;
  courses.Update(run.rows, run.marks.marks());
  const ChartData chart = ChartDataOfCourse(*courses.Find({"Cup", 0}), run.marks.marks());
  const std::vector<ChartPoint> points = {{kTenOClock, 9},
                                          {kTenOClock + kMinuteMs, std::nullopt},
                                          {kTenOClock + 3 * kMinuteMs, 40}};
  EXPECT_EQ(chart.points, points);
  EXPECT_EQ(chart.top, 40);
}

}  // namespace
}  // namespace parvane
