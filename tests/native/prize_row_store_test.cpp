// The prize list's store of rows: after every update it holds exactly the
// rows of the whole log, whether the log grew, grew in the middle of a line,
// or was replaced.
#include "list/prize_row_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list/prize_rows.h"

namespace parvane {
namespace {

struct StoreCase {
  const char* what;
  std::vector<std::string> logs;  // the log at each update, in turn
  std::vector<bool> grown;        // what each update returns
};

TEST(PrizeRowStore, HoldsTheRowsOfTheWholeLogAfterEveryUpdate) {
  const StoreCase cases[] = {
      {"queries that each add whole lines",
       {"", "Cup 10 3\r\nMug 5 1\r\n", "Cup 10 3\r\nMug 5 1\r\nCup 10 2\r\nMug 5 0\r\n",
        "Cup 10 3\r\nMug 5 1\r\nCup 10 2\r\nMug 5 0\r\n"},
       {true, true, true, true}},
      {"a line that arrives in parts",
       {"Big Cup 1", "Big Cup 10 3", "Big Cup 10 3\r", "Big Cup 10 3\r\nMug"},
       {true, true, true, true}},
      {"empty lines between line ends", {"\r\n", "\r\n\r\nCup 1 2\r\n", "\r\n\r\nCup 1 2\r\n\r\n"}, {true, true, true}},
      {"a log replaced by another",
       {"Cup 10 3\r\nMug 5 1\r\n", "Pen 7 7\r\nMug 5 1\r\n", "Pen 7 7\r\n"},
       {true, false, false}},
      {"a log cut short, then emptied", {"Cup 10 3\r\nMug 5 1\r\n", "Cup 10 3\r\n", ""}, {true, false, false}},
      {"a changed unfinished line", {"Cup 10 3\r\nMug 5", "Cup 10 3\r\nPen 7 7\r\n"}, {true, true}},
      // A GBK lead byte before CR makes the CR its second byte: no line end
      // there, so the line goes on past it.
      {"a line end that is a character's second byte",
       {"\xB1\r\nCup 1 2\r\n", "\xB1\r\nCup 1 2\r\nMug 3 4\r\n"},
       {true, true}},
      {"GBK names",
       {"\xB4\xF3 \xB1\xAD 10 3\r\n", "\xB4\xF3 \xB1\xAD 10 3\r\n\xD3\xEA\xC9\xA1 50 0\r\n"},
       {true, true}},
  };
  for (const StoreCase& test : cases) {
    SCOPED_TRACE(test.what);
    PrizeRowStore store;
    for (size_t i = 0; i < test.logs.size(); ++i) {
      SCOPED_TRACE("update " + std::to_string(i));
      EXPECT_EQ(store.Update(test.logs[i]), test.grown[i]);
      const std::vector<TextArray> whole = PrizeRowsFromLog(test.logs[i]);
      EXPECT_EQ(std::vector<TextArray>(store.rows().begin(), store.rows().end()), whole);
    }
  }
}

TEST(PrizeRowStore, KeepsTheRowsOfEarlierLinesWhereTheLogOnlyGrew) {
  PrizeRowStore store;
  const std::string first = "A prize whose name is long enough to live on the heap 10 3\r\n";
  store.Update(first);
  const char* const cell = store[0][0].data();
  store.Update(first + "Mug 5 1\r\n");
  store.Update(first + "Mug 5 1\r\nPen 7 7\r\n");
  ASSERT_EQ(store.size(), 3u);
  // Rows move with the store's growth, but a row split once keeps its own
  // texts: a split anew would have made new ones.
  EXPECT_EQ(store[0][0].data(), cell);
}

}  // namespace
}  // namespace parvane
