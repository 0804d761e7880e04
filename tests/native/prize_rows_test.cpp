// Report log lines to prize list rows, including names that hold spaces, and
// rows back to the text that copying them puts on the clipboard.
#include "list/prize_rows.h"

#include <gtest/gtest.h>

#include "list/copied_rows.h"

namespace parvane {
namespace {

struct LineCase {
  const char* line;
  TextArray cells;
};

class PrizeRowCellsTest : public testing::TestWithParam<LineCase> {};

TEST_P(PrizeRowCellsTest, PutsEachValueInItsColumn) {
  EXPECT_EQ(PrizeRowCells(GetParam().line), GetParam().cells) << "line: [" << GetParam().line << "]";
}

INSTANTIATE_TEST_SUITE_P(Lines, PrizeRowCellsTest,
                         testing::Values(LineCase{"Cup 10 3", {"Cup", "10", "3"}},
                                         // A name with spaces keeps the quantities in their columns.
                                         LineCase{"Big Cup 10 3", {"Big Cup", "10", "3"}},
                                         LineCase{"A  B C 7 1", {"A  B C", "7", "1"}},
                                         // Empty name, total or remaining: an empty cell in its own column.
                                         LineCase{" 10 3", {"", "10", "3"}}, LineCase{"Cup  3", {"Cup", "", "3"}},
                                         LineCase{"Cup 10 ", {"Cup", "10", ""}},
                                         LineCase{"Big Cup 10 ", {"Big Cup", "10", ""}}, LineCase{"  ", {"", "", ""}},
                                         // Fewer than two spaces: the words from the left.
                                         LineCase{"Cup", {"Cup"}}, LineCase{"Cup 10", {"Cup", "10"}},
                                         LineCase{" 10", {"", "10"}}, LineCase{"Cup ", {"Cup"}}, LineCase{"", {}},
                                         // GBK names: 大杯 (two double-byte characters) with a space between words.
                                         LineCase{"\xB4\xF3 \xB1\xAD 10 3", {"\xB4\xF3 \xB1\xAD", "10", "3"}}));

TEST(PrizeRowsFromLog, GivesOneRowPerLine) {
  const std::vector<TextArray> rows = PrizeRowsFromLog("Cup 10 3\r\nBig Cup 5 0\r\nCup 10 3\r\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (TextArray{"Cup", "10", "3"}));
  EXPECT_EQ(rows[1], (TextArray{"Big Cup", "5", "0"}));
  EXPECT_EQ(rows[2], rows[0]);
}

TEST(PrizeRowsFromLog, EmptyLogGivesNoRowAndEmptyLinesGiveEmptyRows) {
  EXPECT_TRUE(PrizeRowsFromLog("").empty());
  const std::vector<TextArray> rows = PrizeRowsFromLog("\r\nCup 1 2");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].empty());
  EXPECT_EQ(rows[1], (TextArray{"Cup", "1", "2"}));
}

TEST(PrizeRowsFromLog, LoneLineFeedsStayInsideTheLine) {
  const std::vector<TextArray> rows = PrizeRowsFromLog("a\nb 1 2\r\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (TextArray{"a\nb", "1", "2"}));
}

TEST(CopiedRowsText, JoinsCellsWithTabAndRowsWithCrLf) {
  const struct {
    const char* what;
    std::vector<TextArray> rows;
    const char* text;
  } cases[] = {
      {"one row, no line end", {{"Cup", "10", "3"}}, "Cup\t10\t3"},
      {"two rows", {{"Cup", "10", "3"}, {"Big Cup", "20", "0"}}, "Cup\t10\t3\r\nBig Cup\t20\t0"},
      {"empty cells stay", {{"", "10", ""}}, "\t10\t"},
      {"GBK name", {{"\xB1\xAD\xD7\xD3", "10", "3"}}, "\xB1\xAD\xD7\xD3\t10\t3"},
      {"no rows", {}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CopiedRowsText(c.rows), c.text) << c.what;
}

}  // namespace
}  // namespace parvane
