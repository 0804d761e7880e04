// What changed from one query's prizes to the next: rows paired by name and
// occurrence, compared by their report lines' values; and the newest query's
// rows and marks from one rebuild of the list to the next.
#include "list/prize_changes.h"

#include <gtest/gtest.h>

#include <vector>

#include "list/newest_prize_rows.h"
#include "list/prize_rows.h"
#include "query/report_lines.h"

namespace parvane {
namespace {

using Positions = std::vector<size_t>;

struct ChangeCase {
  const char* what;
  std::string earlier;  // the report lines of the earlier query
  std::string newest;   // and of the newest one
  Positions marked;
  size_t gone;
};

TEST(ComparePrizeRows, PairsByNameAndOccurrenceAndTellsChangedNewAndGone) {
  const ChangeCase cases[] = {
      {"equal replies", "Cup 10 3\r\nMug 5 1\r\n", "Cup 10 3\r\nMug 5 1\r\n", {}, 0},
      {"remaining changed", "Cup 10 3\r\nMug 5 1\r\n", "Cup 10 3\r\nMug 5 0\r\n", {1}, 0},
      {"total changed", "Cup 10 3\r\nMug 5 1\r\n", "Cup 11 3\r\nMug 5 1\r\n", {0}, 0},
      {"a new prize", "Cup 10 3\r\n", "Cup 10 3\r\nPen 7 7\r\n", {1}, 0},
      {"a gone prize", "Cup 10 3\r\nMug 5 1\r\n", "Mug 5 1\r\n", {}, 1},
      {"one new, one gone", "Cup 10 3\r\nMug 5 1\r\n", "Pen 5 1\r\nMug 5 1\r\n", {0}, 1},
      {"another order, same values", "Cup 10 3\r\nMug 5 1\r\n", "Mug 5 1\r\nCup 10 3\r\n", {}, 0},
      // A name twice in one reply: the n-th pairs with the n-th.
      {"second of a name changed", "Cup 10 3\r\nCup 10 5\r\n", "Cup 10 3\r\nCup 10 4\r\n", {1}, 0},
      {"a name's rows swapped", "Cup 10 3\r\nCup 10 5\r\n", "Cup 10 5\r\nCup 10 3\r\n", {0, 1}, 0},
      {"a name once more", "Cup 10 3\r\n", "Cup 10 3\r\nCup 10 3\r\n", {1}, 0},
      {"a name once less", "Cup 10 3\r\nCup 10 3\r\n", "Cup 10 3\r\n", {}, 1},
      // Names with spaces are one prize; the quantities are the last two values.
      {"name with spaces, same", "Big Red Cup 10 3\r\n", "Big Red Cup 10 3\r\n", {}, 0},
      {"name with spaces, changed", "Big Red Cup 10 3\r\n", "Big Red Cup 10 2\r\n", {0}, 0},
      {"names that differ after a space", "Big Cup 10 3\r\n", "Big Mug 10 3\r\n", {0}, 1},
      // Quotes are gone from the report line: the names are the same.
      {"name with quotes", ReportLine("Kindle \"Paperwhite\"\"", "20", "7"), "Kindle Paperwhite 20 7\r\n", {}, 0},
      {"name with quotes, changed", ReportLine("\"Cup\"", "10", "3"), ReportLine("Cup\"", "10", "2"), {0}, 0},
      // Empty quantities are values like any other.
      {"empty total, same", "Cup  3\r\n", "Cup  3\r\n", {}, 0},
      {"empty total filled", "Cup  3\r\n", "Cup 10 3\r\n", {0}, 0},
      {"remaining emptied", "Cup 10 3\r\n", "Cup 10 \r\n", {0}, 0},
      {"empty name", " 10 3\r\n", " 10 2\r\n", {0}, 0},
      {"empty previous query", "", "Cup 10 3\r\nMug 5 1\r\n", {0, 1}, 0},
      {"empty newest query", "Cup 10 3\r\nMug 5 1\r\n", "", {}, 2},
      // GBK names (大杯, 雨伞): a byte compare, the space inside kept.
      {"GBK names",
       "\xB4\xF3 \xB1\xAD 10 3\r\n\xD3\xEA\xC9\xA1 50 0\r\n",
       "\xB4\xF3 \xB1\xAD 10 2\r\n\xD3\xEA\xC9\xA1 50 0\r\n",
       {0},
       0},
  };
  for (const ChangeCase& c : cases) {
    const PrizeChanges changes = ComparePrizeRows(PrizeRowsFromLog(c.earlier), PrizeRowsFromLog(c.newest));
    EXPECT_EQ(changes.marked, c.marked) << c.what;
    EXPECT_EQ(changes.gone, c.gone) << c.what;
  }
}

// The rows of a log, as the rebuilt list holds them.
std::vector<TextArray> Rows(const std::string& log) { return PrizeRowsFromLog(log); }

TEST(NewestPrizeRows, MarksTheNewestQuerysChangedRowsAgainstTheQueryBefore) {
  NewestPrizeRows newest;
  std::string log = "Cup 10 3\r\nMug 5 1\r\nPen 7 7\r\n";
  // The first query: nothing to compare with, nothing marked.
  NewestRowsUpdate update = newest.Update(Rows(log));
  EXPECT_TRUE(update.added);
  EXPECT_FALSE(update.changes);
  EXPECT_EQ(newest.first(), 0u);
  for (size_t row = 0; row < 3; ++row) EXPECT_FALSE(newest.IsMarked(row)) << row;

  // The second: Mug changed, Pen gone, Hat new; marks are rows of the list.
  log += "Cup 10 3\r\nMug 5 0\r\nHat 2 2\r\n";
  update = newest.Update(Rows(log));
  EXPECT_TRUE(update.added);
  ASSERT_TRUE(update.changes);
  EXPECT_EQ(*update.changes, (PrizeChanges{{1, 2}, 1}));
  EXPECT_EQ(newest.first(), 3u);
  const std::vector<bool> second = {false, false, false, false, true, true};
  for (size_t row = 0; row < second.size(); ++row) EXPECT_EQ(newest.IsMarked(row), second[row]) << row;

  // A query that added nothing: no comparison, the marks stay.
  update = newest.Update(Rows(log));
  EXPECT_FALSE(update.added);
  EXPECT_FALSE(update.changes);
  EXPECT_EQ(newest.first(), 3u);
  for (size_t row = 0; row < second.size(); ++row) EXPECT_EQ(newest.IsMarked(row), second[row]) << row;

  // The next query compares with the second, not the first: unchanged.
  log += "Cup 10 3\r\nMug 5 0\r\nHat 2 2\r\n";
  update = newest.Update(Rows(log));
  ASSERT_TRUE(update.changes);
  EXPECT_EQ(*update.changes, PrizeChanges{});
  EXPECT_EQ(newest.first(), 6u);
  for (size_t row = 0; row < 9; ++row) EXPECT_FALSE(newest.IsMarked(row)) << row;

  // And the one after with the first's reply: marks move to its rows.
  log += "Cup 10 3\r\nMug 5 1\r\nPen 7 7\r\n";
  update = newest.Update(Rows(log));
  ASSERT_TRUE(update.changes);
  EXPECT_EQ(*update.changes, (PrizeChanges{{1, 2}, 1}));
  const std::vector<bool> fourth = {false, false, false, false, false, false, false, false, false, false, true, true};
  for (size_t row = 0; row < fourth.size(); ++row) EXPECT_EQ(newest.IsMarked(row), fourth[row]) << row;
}

TEST(NewestPrizeRows, StartsOverWhenTheLogIsReplacedByAShorterOne) {
  NewestPrizeRows newest;
  newest.Update(Rows("Cup 10 3\r\n"));
  newest.Update(Rows("Cup 10 3\r\nCup 10 2\r\n"));
  ASSERT_TRUE(newest.IsMarked(1));
  // Fewer rows: nothing is marked, and the next rows have nothing to compare with.
  NewestRowsUpdate update = newest.Update(Rows("Mug 5 1\r\n"));
  EXPECT_FALSE(update.added);
  EXPECT_FALSE(newest.IsMarked(0));
  EXPECT_FALSE(newest.IsMarked(1));
  update = newest.Update(Rows("Mug 5 1\r\nMug 5 0\r\n"));
  EXPECT_TRUE(update.added);
  EXPECT_FALSE(update.changes);
  EXPECT_EQ(newest.first(), 1u);
  EXPECT_FALSE(newest.IsMarked(1));
}

}  // namespace
}  // namespace parvane
