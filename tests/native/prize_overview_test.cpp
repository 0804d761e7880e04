// The prize overview: its rows' cells and changed marks, the default order
// by group and run-out time, sorting by each column both ways, and the
// summary line's GBK wording.
#include "history/prize_overview.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "history/prize_courses.h"
#include "list/query_marks.h"
#include "query_run.h"

namespace parvane {
namespace {

using test::kMinuteMs;
using test::kTenOClock;

const Text kPowerBank = "\xB3\xE4\xB5\xE7\xB1\xA6";  // 充电宝

// A run whose overview the tests read, with courses made from the whole run.
struct QueryRun : test::QueryRun {
  std::vector<OverviewRow> Overview() const {
    PrizeCourses courses;
    courses.Update(rows, marks.marks());
    return OverviewRows(courses, rows, marks.marks());
  }
};

// A prize's name, with "#k" behind it for the k-th more row of a name.
std::string Label(const OverviewRow& row) {
  return row.key.occurrence == 0 ? row.key.name : row.key.name + "#" + std::to_string(row.key.occurrence);
}

std::vector<std::string> Labels(const std::vector<OverviewRow>& rows) {
  std::vector<std::string> labels;
  labels.reserve(rows.size());
  for (const OverviewRow& row : rows) labels.push_back(Label(row));
  return labels;
}

// Four queries a minute apart with a prize in every group: five falling
// with a run-out time (two at the same time), one falling too slowly for
// one, steady ones (unchanged, new, back after a gap), one sold out and two
// gone. Tea is listed twice by every query: two prizes.
QueryRun EveryGroupRun() {
  QueryRun run;
  run.Query(0, {{"Cup", "200", "100"},
                {kPowerBank, "50", "40"},
                {"Tea", "60", "50"},
                {"Hat", "5", "5"},
                {"Pen", "10", "10"},
                {"Tea", "8", "8"},
                {"Fan", "3", "3"},
                {"Bike", "100000", "100000"},
                {"Lamp", "9", "2"},
                {"Sock", "9", "4"},
                {"Ring", "6", "6"},
                {"Ball", "n/a", "9"}});
  run.Query(1, {{"Cup", "200", "90"},
                {kPowerBank, "50", "40"},
                {"Tea", "60", "48"},
                {"Pen", "10", "9"},
                {"Hat", "5", "5"},
                {"Tea", "8", "8"},
                {"Fan", "3", "1"},
                {"Bike", "100000", "99999"},
                {"Lamp", "9", "0"},
                {"Sock", "9", "3"},
                {"Ring", "6", "6"}});
  run.Query(2, {{"Cup", "200", "80"},
                {kPowerBank, "50", "30"},
                {"Tea", "60", "46"},
                {"Hat", "5", "5"},
                {"Pen", "10", "8"},
                {"Tea", "8", "8"},
                {"Fan", "3", "0"},
                {"Bike", "100000", "99998"},
                {"Lamp", "9", "5"},
                {"Ring", "6", "5"}});
  run.Query(3, {{"Pen", "10", "7"},
                {"Kite"},
                {"Tea", "60", "44"},
                {"Hat", "5", "5"},
                {"Cup", "200", "70"},
                {"Ball", "n/a", "9"},
                {kPowerBank, "50", "20"},
                {"Tea", "8", "8"},
                {"Fan", "3", "0"},
                {"Bike", "100000", "99997"},
                {"Lamp", "9", "4"}});
  return run;
}

TEST(PrizeOverview, RowsShowTheNewestQuantitiesPaceAndRunOutInTheDefaultOrder) {
  const QueryRun run = EveryGroupRun();
  using enum OverviewGroup;
  const Text soldOut = "\xD2\xD1\xB3\xE9\xCD\xEA";       // 已抽完
  const Text unchanged = "\xCE\xB4\xB1\xE4\xBB\xAF";     // 未变化
  const Text gone = "\xB2\xBB\xD4\xD9\xB3\xF6\xCF\xD6";  // 不再出现
  const struct {
    std::string label;
    Text total, remaining, pace, runsOut;
    bool changed;
    OverviewGroup group;
  } expected[] = {
      {kPowerBank, "50", "20", "6.7", "10:06", true, kRunsOut},
      {"Lamp", "9", "4", "1.0", "10:07", true, kRunsOut},  // sold out, then restocked
      {"Pen", "10", "7", "1.0", "10:10", true, kRunsOut},  // before Cup at the same time: first in the newest query
      {"Cup", "200", "70", "10.0", "10:10", true, kRunsOut},
      {"Tea", "60", "44", "2.0", "10:25", true, kRunsOut},
      {"Bike", "100000", "99997", "1.0", "", true, kFalling},  // runs out days on
      {"Kite", "", "", "", "", true, kSteady},                 // new: no pace yet
      {"Hat", "5", "5", "", unchanged, false, kSteady},
      {"Ball", "n/a", "9", "", unchanged, true, kSteady},  // back after a gap
      {"Tea#1", "8", "8", "", unchanged, false, kSteady},
      {"Fan", "3", "0", "", soldOut, false, kSoldOut},
      {"Sock", "9", "3", "", gone, false, kGone},  // gone before Ring: its newest row comes first
      {"Ring", "6", "5", "", gone, true, kGone},
  };
  PrizeCourses courses;
  courses.Update(run.rows, run.marks.marks());
  const std::vector<OverviewRow> rows = OverviewRows(courses, run.rows, run.marks.marks());
  ASSERT_EQ(rows.size(), std::size(expected));
  for (size_t i = 0; i < rows.size(); ++i) {
    const OverviewRow& row = rows[i];
    const auto& e = expected[i];
    EXPECT_EQ(Label(row), e.label) << i;
    EXPECT_EQ(OverviewCell(row, OverviewColumn::kName), row.key.name) << e.label;
    EXPECT_EQ(OverviewCell(row, OverviewColumn::kTotal), e.total) << e.label;
    EXPECT_EQ(OverviewCell(row, OverviewColumn::kRemaining), e.remaining) << e.label;
    EXPECT_EQ(OverviewCell(row, OverviewColumn::kPace), e.pace) << e.label;
    EXPECT_EQ(OverviewCell(row, OverviewColumn::kRunsOut), e.runsOut) << e.label;
    EXPECT_EQ(OverviewCell(row, OverviewColumn::kTrend), "") << e.label;
    EXPECT_EQ(row.changed, e.changed) << e.label;
    EXPECT_EQ(row.group, e.group) << e.label;
    ASSERT_LT(row.course, courses.courses().size()) << e.label;
    EXPECT_EQ(courses.courses()[row.course].key, row.key) << e.label;
    EXPECT_EQ(row.newestRow, courses.courses()[row.course].points.back().row) << e.label;
  }
}

TEST(PrizeOverview, SortsByEachColumnBothWaysWithTiesInTheDefaultOrder) {
  const std::vector<OverviewRow> overview = EveryGroupRun().Overview();
  using enum OverviewColumn;
  using Names = std::vector<std::string>;
  const Names byDefault = {kPowerBank, "Lamp", "Pen",   "Cup", "Tea",  "Bike", "Kite",
                           "Hat",      "Ball", "Tea#1", "Fan", "Sock", "Ring"};
  const struct {
    std::optional<OverviewSort> sort;
    Names labels;
  } cases[] = {
      {std::nullopt, byDefault},
      // Bytes: the GBK name after every ASCII one; the two Teas tie.
      {OverviewSort{kName, false},
       {"Ball", "Bike", "Cup", "Fan", "Hat", "Kite", "Lamp", "Pen", "Ring", "Sock", "Tea", "Tea#1", kPowerBank}},
      {OverviewSort{kName, true},
       {kPowerBank, "Tea", "Tea#1", "Sock", "Ring", "Pen", "Lamp", "Kite", "Hat", "Fan", "Cup", "Bike", "Ball"}},
      // Numbers by value ("9" before "10", "200" before "100000": as text
      // both would go the other way), then "" and "n/a"; Lamp and Sock tie.
      {OverviewSort{kTotal, false},
       {"Fan", "Hat", "Ring", "Tea#1", "Lamp", "Sock", "Pen", kPowerBank, "Tea", "Cup", "Bike", "Kite", "Ball"}},
      {OverviewSort{kTotal, true},
       {"Ball", "Kite", "Bike", "Cup", "Tea", kPowerBank, "Pen", "Lamp", "Sock", "Tea#1", "Ring", "Hat", "Fan"}},
      // "9" before "20", "44" and "70"; Hat and Ring tie at 5.
      {OverviewSort{kRemaining, false},
       {"Fan", "Sock", "Lamp", "Hat", "Ring", "Pen", "Tea#1", "Ball", kPowerBank, "Tea", "Cup", "Bike", "Kite"}},
      {OverviewSort{kRemaining, true},
       {"Kite", "Bike", "Cup", "Tea", kPowerBank, "Ball", "Tea#1", "Pen", "Hat", "Ring", "Lamp", "Sock", "Fan"}},
      // No pace lowest, all tied; Lamp, Pen and Bike tie at 1.0 a minute.
      {OverviewSort{kPace, false},
       {"Kite", "Hat", "Ball", "Tea#1", "Fan", "Sock", "Ring", "Lamp", "Pen", "Bike", "Tea", kPowerBank, "Cup"}},
      {OverviewSort{kPace, true},
       {"Cup", kPowerBank, "Tea", "Lamp", "Pen", "Bike", "Kite", "Hat", "Ball", "Tea#1", "Fan", "Sock", "Ring"}},
      // Groups and run-out times; Pen and Cup tie at 10:10, each steady and
      // each gone prize ties with the others of its group.
      {OverviewSort{kRunsOut, false}, byDefault},
      {OverviewSort{kRunsOut, true},
       {"Sock", "Ring", "Fan", "Kite", "Hat", "Ball", "Tea#1", "Bike", "Tea", "Pen", "Cup", "Lamp", kPowerBank}},
      {OverviewSort{kTrend, false}, byDefault},
      {OverviewSort{kTrend, true}, byDefault},
  };
  for (const auto& c : cases) {
    const std::string what = c.sort ? "column " + std::to_string(static_cast<int>(c.sort->column)) +
                                          (c.sort->descending ? " descending" : " ascending")
                                    : "default";
    std::vector<OverviewRow> rows = overview;
    SortOverview(rows, OverviewSort{kName, true});  // sorting starts from any order
    SortOverview(rows, c.sort);
    EXPECT_EQ(Labels(rows), c.labels) << what;
  }
}

using Listing = std::vector<TextArray>;

TEST(PrizeOverview, MarksWhatTheNewestQueryChanged) {
  const struct {
    const char* what;
    std::vector<Listing> queries;
    std::map<std::string, bool> changed;
  } cases[] = {
      {"the same quantities", {{{"Cup", "5", "5"}}, {{"Cup", "5", "5"}}, {{"Cup", "5", "5"}}}, {{"Cup", false}}},
      {"remaining fell", {{{"Cup", "5", "5"}}, {{"Cup", "5", "5"}}, {{"Cup", "5", "4"}}}, {{"Cup", true}}},
      {"total changed", {{{"Cup", "5", "5"}}, {{"Cup", "6", "5"}}}, {{"Cup", true}}},
      {"a remaining emptied", {{{"Cup", "5", "5"}}, {{"Cup", "5"}}}, {{"Cup", true}}},
      {"changed before, not by the newest",
       {{{"Cup", "5", "5"}}, {{"Cup", "5", "4"}}, {{"Cup", "5", "4"}}},
       {{"Cup", false}}},
      {"one query only", {{{"Cup", "5", "5"}}}, {{"Cup", false}}},
      {"new in the newest",
       {{{"Hat", "1", "1"}}, {{"Hat", "1", "1"}, {"Cup", "5", "5"}}},
       {{"Hat", false}, {"Cup", true}}},
      {"disappeared in the newest",
       {{{"Cup", "5", "5"}, {"Hat", "1", "1"}}, {{"Hat", "1", "1"}}},
       {{"Hat", false}, {"Cup", true}}},
      {"disappeared before", {{{"Cup", "5", "5"}}, {}, {}}, {{"Cup", false}}},
      {"back after a gap", {{{"Cup", "5", "5"}}, {}, {{"Cup", "5", "5"}}}, {{"Cup", true}}},
      {"a name once more",
       {{{"Cup", "5", "5"}}, {{"Cup", "5", "5"}, {"Cup", "5", "5"}}},
       {{"Cup", false}, {"Cup#1", true}}},
      {"a name once less",
       {{{"Cup", "5", "5"}, {"Cup", "5", "4"}}, {{"Cup", "5", "5"}}},
       {{"Cup", false}, {"Cup#1", true}}},
  };
  for (const auto& c : cases) {
    QueryRun run;
    for (size_t q = 0; q < c.queries.size(); ++q) run.Query(static_cast<int>(q), c.queries[q]);
    std::map<std::string, bool> changed;
    for (const OverviewRow& row : run.Overview()) changed[Label(row)] = row.changed;
    EXPECT_EQ(changed, c.changed) << c.what;
  }
}

TEST(PrizeOverview, SummarizesThePrizesTheFallingAndTheSoonestRunOutInGbk) {
  const QueryRun everyGroup = EveryGroupRun();
  QueryRun none;
  QueryRun steady;
  steady.Query(0, {{"Hat", "5", "5"}, {"Fan", "3", "1"}, {"Sock", "4", "4"}});
  steady.Query(1, {{"Hat", "5", "5"}, {"Fan", "3", "0"}});
  QueryRun once;  // sold out, but no query before to compare with
  once.Query(0, {{"Lamp", "9", "0"}, {"Fan", "3", "0"}});
  QueryRun slowly;
  slowly.Query(0, {{"Bike", "100000", "100000"}});
  slowly.Query(1, {{"Bike", "100000", "99999"}});
  QueryRun newPrize;
  newPrize.Query(0, {{"Hat", "5", "5"}});
  newPrize.Query(1, {{"Hat", "5", "5"}, {"Kite", "3", "3"}});
  QueryRun listedNothing;
  listedNothing.Query(0, {{"Hat", "5", "5"}});
  listedNothing.Query(1, {{"Hat", "5", "5"}});
  listedNothing.Query(2, {});
  QueryRun clockBack;
  clockBack.Query(30, {{"Cup", "10", "10"}});
  clockBack.Query(0, {{"Cup", "10", "8"}});
  QueryRun sameTime;  // both run out at 10:02: Pen comes first in the newest query
  sameTime.Query(0, {{"Cup", "10", "10"}, {"Pen", "20", "20"}});
  sameTime.Query(1, {{"Pen", "20", "10"}, {"Cup", "10", "5"}});

  const struct {
    const char* what;
    const QueryRun& run;
    Text text;
  } cases[] = {
      // 13 项奖品，6 项在减少，最快抽完：充电宝 约 10:06
      {"falling, with run-out times", everyGroup,
       "13 \xCF\xEE\xBD\xB1\xC6\xB7\xA3\xAC"
       "6 \xCF\xEE\xD4\xDA\xBC\xF5\xC9\xD9\xA3\xAC\xD7\xEE\xBF\xEC\xB3\xE9\xCD"
       "\xEA\xA3\xBA\xB3\xE4\xB5\xE7\xB1\xA6 \xD4\xBC 10:06"},
      // 2 项奖品，2 项在减少，最快抽完：Pen 约 10:02
      {"two run out at the same time", sameTime,
       "2 \xCF\xEE\xBD\xB1\xC6\xB7\xA3\xAC"
       "2 \xCF\xEE\xD4\xDA\xBC\xF5\xC9\xD9\xA3\xAC\xD7\xEE\xBF\xEC\xB3\xE9\xCD"
       "\xEA\xA3\xBAPen \xD4\xBC 10:02"},
      // 1 项奖品，1 项在减少
      {"falling, no run-out time", slowly,
       "1 \xCF\xEE\xBD\xB1\xC6\xB7\xA3\xAC"
       "1 \xCF\xEE\xD4\xDA\xBC\xF5\xC9\xD9"},
      // 3 项奖品，均未变化
      {"unchanged, sold out and gone", steady, "3 \xCF\xEE\xBD\xB1\xC6\xB7\xA3\xAC\xBE\xF9\xCE\xB4\xB1\xE4\xBB\xAF"},
      // 2 项奖品
      {"one query only", once, "2 \xCF\xEE\xBD\xB1\xC6\xB7"},
      {"a new prize has no pace yet", newPrize, "2 \xCF\xEE\xBD\xB1\xC6\xB7"},
      // 1 项奖品
      {"the newest query listed nothing", listedNothing, "1 \xCF\xEE\xBD\xB1\xC6\xB7"},
      {"the clock set back", clockBack, "1 \xCF\xEE\xBD\xB1\xC6\xB7"},
      // 0 项奖品
      {"no query", none, "0 \xCF\xEE\xBD\xB1\xC6\xB7"},
  };
  for (const auto& c : cases) {
    // The rows in any order give the same line: here by name.
    std::vector<OverviewRow> rows = c.run.Overview();
    SortOverview(rows, OverviewSort{OverviewColumn::kName, false});
    EXPECT_EQ(OverviewSummaryText(rows, c.run.marks.marks().size()), c.text) << c.what;
  }
}

// Two queries just before midnight: Pen runs out at 23:50, Mug and Cup on
// the next day, whose run-out times the cells and the summary tell as
// tomorrow's, and whose order is by the instant (as clock texts "00:20" and
// "01:10" would come before "23:50").
TEST(PrizeOverview, TellsRunOutsPastMidnightAsTomorrowsAndOrdersThemByTheInstant) {
  constexpr int64_t kElevenPm = kTenOClock + 13 * 60LL * kMinuteMs;
  QueryRun run;
  run.QueryAt(kElevenPm + 30 * kMinuteMs, {{"Cup", "100", "100"}, {"Mug", "50", "50"}, {"Pen", "20", "20"}});
  run.QueryAt(kElevenPm + 40 * kMinuteMs, {{"Cup", "100", "90"}, {"Mug", "50", "40"}, {"Pen", "20", "10"}});
  QueryRun afterPen = run;  // Pen sold out: the soonest run-out is tomorrow's
  afterPen.QueryAt(kElevenPm + 50 * kMinuteMs, {{"Cup", "100", "80"}, {"Mug", "50", "30"}, {"Pen", "20", "0"}});
  const Text tomorrow = "\xC3\xF7\xCC\xEC ";  // 明天

  std::vector<OverviewRow> rows = run.Overview();
  std::map<std::string, Text> runsOut;
  for (const OverviewRow& row : rows) runsOut[Label(row)] = Text(OverviewCell(row, OverviewColumn::kRunsOut));
  EXPECT_EQ(runsOut,
            (std::map<std::string, Text>{{"Cup", tomorrow + "01:10"}, {"Mug", tomorrow + "00:20"}, {"Pen", "23:50"}}));
  using Names = std::vector<std::string>;
  EXPECT_EQ(Labels(rows), (Names{"Pen", "Mug", "Cup"}));
  SortOverview(rows, OverviewSort{OverviewColumn::kRunsOut, false});
  EXPECT_EQ(Labels(rows), (Names{"Pen", "Mug", "Cup"}));
  SortOverview(rows, OverviewSort{OverviewColumn::kRunsOut, true});
  EXPECT_EQ(Labels(rows), (Names{"Cup", "Mug", "Pen"}));

  // 3 项奖品，3 项在减少，最快抽完：Pen 约 23:50
  EXPECT_EQ(OverviewSummaryText(rows, run.marks.marks().size()),
            "3 \xCF\xEE\xBD\xB1\xC6\xB7\xA3\xAC"
            "3 \xCF\xEE\xD4\xDA\xBC\xF5\xC9\xD9\xA3\xAC\xD7\xEE\xBF\xEC\xB3\xE9\xCD\xEA\xA3\xBAPen \xD4\xBC 23:50");
  // 3 项奖品，2 项在减少，最快抽完：Mug 约 明天 00:20
  EXPECT_EQ(OverviewSummaryText(afterPen.Overview(), afterPen.marks.marks().size()),
            "3 \xCF\xEE\xBD\xB1\xC6\xB7\xA3\xAC"
            "2 \xCF\xEE\xD4\xDA\xBC\xF5\xC9\xD9\xA3\xAC\xD7\xEE\xBF\xEC\xB3\xE9\xCD\xEA\xA3\xBAMug \xD4\xBC " +
                tomorrow + "00:20");
}

}  // namespace
}  // namespace parvane
