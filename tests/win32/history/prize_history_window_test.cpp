// A prize's history window: opened from the prize list by a double-click, by
// Enter and by the popup menu's second entry, one window per prize; it
// follows the queries that end while it is open, closes with Esc and with
// the main window, and lays itself out at the window's display scale.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/prize_history_window_win32.h"
#include "list/menu_definition.h"
#include "prize_windows_fixture.h"

namespace parvane::testing_app {
namespace {

// 奖品历史 - (name)
const std::string kCaptionBefore = "\xBD\xB1\xC6\xB7\xC0\xFA\xCA\xB7 - ";
// 共 (N) 次查询列出
const std::string kListedBefore = "\xB9\xB2 ";

std::vector<HWND> HistoryWindowsOf(HWND owner) { return OwnedWindowsOf(owner, "ParvanePrizeHistory"); }

// The history list's rows without their times, which are the clock's.
Rows QuantitiesOf(HWND history) {
  Rows rows = ListRows(GetDlgItem(history, kHistoryListId));
  for (auto& row : rows) row.erase(row.begin());
  return rows;
}

class PrizeHistoryTest : public PrizeWindowsTest {
 protected:
  void SetUp() override {
    PrizeWindowsTest::SetUp();
    Query("Cup 10 5\r\nMug 5 1\r\n");
    Query("Cup 10 4\r\nMug 5 1\r\n");
  }

  void DoubleClick(int row) { DoubleClickRow(list_, row); }
  void PressEnterOn(int row) { PressEnterOnRow(list_, row); }
  // The popup menu's second entry.
  void ChooseHistoryFromMenuOn(int row) {
    const MenuVisit visit = VisitListMenu(hwnd_, list_, RowCentreIn(list_, row), {VK_DOWN, VK_DOWN, VK_RETURN});
    ASSERT_EQ(visit.states.size(), 3u) << "the menu opened";
  }
};

TEST_F(PrizeHistoryTest, OpensByDoubleClickEnterAndTheMenuEntryOneWindowPerPrize) {
  DoubleClick(2);  // Cup, the second query's
  std::vector<HWND> open = HistoryWindowsOf(hwnd_);
  ASSERT_EQ(open.size(), 1u);
  const HWND cup = open[0];
  EXPECT_EQ(WindowText(cup), kCaptionBefore + "Cup");
  EXPECT_EQ(QuantitiesOf(cup), (Rows{{"10", "5"}, {"10", "4"}}));
  EXPECT_EQ(WindowText(GetDlgItem(cup, kHistorySummaryId)).rfind(kListedBefore + "2 ", 0), 0u);
  EXPECT_EQ(GetFocus(), GetDlgItem(cup, kHistoryListId)) << "the focus is on its list";

  PressEnterOn(0);  // Cup again, from the first query: the same prize
  EXPECT_EQ(HistoryWindowsOf(hwnd_), (std::vector<HWND>{cup}));

  ChooseHistoryFromMenuOn(3);  // Mug
  open = HistoryWindowsOf(hwnd_);
  ASSERT_EQ(open.size(), 2u);
  const HWND mug = open[0] == cup ? open[1] : open[0];
  EXPECT_EQ(WindowText(mug), kCaptionBefore + "Mug");
  EXPECT_EQ(QuantitiesOf(mug), (Rows{{"5", "1"}, {"5", "1"}}));
}

TEST_F(PrizeHistoryTest, FollowsTheQueriesThatEndWhileItIsOpen) {
  DoubleClick(0);
  const std::vector<HWND> open = HistoryWindowsOf(hwnd_);
  ASSERT_EQ(open.size(), 1u);
  const HWND summary = GetDlgItem(open[0], kHistorySummaryId);
  const std::string before = WindowText(summary);

  Query("", At(14, 5, 40));  // a query that got nothing adds no row, and the summary says so
  EXPECT_EQ(QuantitiesOf(open[0]), (Rows{{"10", "5"}, {"10", "4"}}));
  EXPECT_EQ(WindowText(summary), before + kNoteBefore + "14:05:40 " + kNoPrizesWords);

  Query("Mug 5 0\r\nCup 10 3\r\n");
  EXPECT_EQ(QuantitiesOf(open[0]), (Rows{{"10", "5"}, {"10", "4"}, {"10", "3"}}));
  EXPECT_EQ(WindowText(summary).rfind(kListedBefore + "3 ", 0), 0u);
  EXPECT_NE(WindowText(summary), before);

  Query("Mug 5 0\r\n");  // Cup no longer listed: no row, and the summary says so
  EXPECT_EQ(QuantitiesOf(open[0]).size(), 3u);
  const std::string gone = "\xD7\xEE\xBD\xFC\xD2\xBB\xB4\xCE\xB2\xE9\xD1\xAF\xD6\xD0\xB2\xBB\xD4\xD9\xB3\xF6\xCF\xD6";
  EXPECT_NE(WindowText(summary).find(gone), std::string::npos);  // 最近一次查询中不再出现
}

TEST_F(PrizeHistoryTest, TabGoesBetweenItsListAndItsChartAndCtrlCCopiesTheSelectedRows) {
  DoubleClick(0);
  const std::vector<HWND> open = HistoryWindowsOf(hwnd_);
  ASSERT_EQ(open.size(), 1u);
  const HWND list = GetDlgItem(open[0], kHistoryListId);
  const HWND chart = GetDlgItem(open[0], kHistoryChartId);
  ASSERT_EQ(GetFocus(), list);
  SendMessageW(list, WM_KEYDOWN, VK_TAB, 0);
  EXPECT_EQ(GetFocus(), chart);
  SendMessageW(chart, WM_KEYDOWN, VK_TAB, 0);
  EXPECT_EQ(GetFocus(), list);

  ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
  ListView_SetItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
  SendWithCtrl(list, 'C');
  const Rows shown = ListRows(list);
  EXPECT_EQ(ClipboardText(), shown[1][0] + "\t10\t4");

  SendMessageW(chart, WM_KEYDOWN, VK_ESCAPE, 0);  // Esc on the chart closes too
  DrainMessages();
  EXPECT_FALSE(IsWindow(open[0]));
}

TEST_F(PrizeHistoryTest, EscClosesItAndTheMainWindowTakesTheOthersAlong) {
  DoubleClick(0);
  DoubleClick(1);
  std::vector<HWND> open = HistoryWindowsOf(hwnd_);
  ASSERT_EQ(open.size(), 2u);
  SendMessageW(GetDlgItem(open[0], kHistoryListId), WM_KEYDOWN, VK_ESCAPE, 0);
  DrainMessages();
  EXPECT_FALSE(IsWindow(open[0]));
  EXPECT_TRUE(IsWindow(open[1]));
  DestroyWindow(hwnd_);
  DrainMessages();
  EXPECT_FALSE(IsWindow(open[1]));
}

TEST_F(PrizeHistoryTest, LaysItselfOutBesideTheMainWindowAt96And144Dpi) {
  DoubleClick(0);
  const std::vector<HWND> open = HistoryWindowsOf(hwnd_);
  ASSERT_EQ(open.size(), 1u);
  const HWND list = GetDlgItem(open[0], kHistoryListId);
  ExpectLaidOutAt96And144Dpi(hwnd_, open[0], {kHistoryLayout.client.width, kHistoryLayout.client.height},
                             {{kHistorySummaryId, {8, 8, 424, 40}},
                              {kHistoryChartId, {8, 56, 424, 170}},
                              {kHistoryListId, {8, 234, 424, 178}}},
                             list);
  EXPECT_EQ(ListView_GetColumnWidth(list, 0), 192);
}

}  // namespace
}  // namespace parvane::testing_app
