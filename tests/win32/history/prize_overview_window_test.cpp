// The prize overview: offered by the popup menu once a query has listed a
// prize and by Ctrl+O, one window only; its rows in the default order and
// sorted by a header both ways, following the queries with the sort and
// the selection kept; opening a prize's history, copying rows, closing with
// Esc (kept, and shown again) and with the main window, and its layout at
// 96 and 144 DPI.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "history/prize_history_window_win32.h"
#include "history/prize_overview_window_win32.h"
#include "list/menu_definition.h"
#include "prize_windows_fixture.h"

namespace parvane::testing_app {
namespace {

const std::string kOverviewCaption = "\xBD\xB1\xC6\xB7\xB8\xC5\xC0\xC0";          // 奖品概览
const std::string kHistoryCaptionBefore = "\xBD\xB1\xC6\xB7\xC0\xFA\xCA\xB7 - ";  // 奖品历史 -
const std::string kPrizesAfter = " \xCF\xEE\xBD\xB1\xC6\xB7";                     // (N) 项奖品
const std::string kSoldOut = "\xD2\xD1\xB3\xE9\xCD\xEA";                          // 已抽完
constexpr size_t kOverviewEntry = 2;                                              // the popup menu's third entry

std::vector<HWND> OverviewWindowsOf(HWND owner) { return OwnedWindowsOf(owner, "ParvanePrizeOverview"); }
std::vector<HWND> HistoryWindowsOf(HWND owner) { return OwnedWindowsOf(owner, "ParvanePrizeHistory"); }

// The names the overview's list shows, top to bottom.
std::vector<std::string> NamesIn(HWND list) {
  std::vector<std::string> names;
  for (const auto& row : ListRows(list)) names.push_back(row[0]);
  return names;
}

std::vector<int> SelectedItems(HWND list) {
  std::vector<int> items;
  for (int item = ListView_GetNextItem(list, -1, LVNI_SELECTED); item >= 0;
       item = ListView_GetNextItem(list, item, LVNI_SELECTED)) {
    items.push_back(item);
  }
  return items;
}

// The header's sort arrow on column: +1 up, -1 down, 0 none.
int SortArrowOf(HWND list, int column) {
  HDITEMW item{};
  item.mask = HDI_FORMAT;
  Header_GetItem(ListView_GetHeader(list), column, &item);
  if (item.fmt & HDF_SORTUP) return 1;
  if (item.fmt & HDF_SORTDOWN) return -1;
  return 0;
}

class PrizeOverviewTest : public PrizeWindowsTest {
 protected:
  // Two queries whose prizes fall in each group the default order knows
  // without a pace (the queries end within a second): Cup and Bag listed by
  // the newest query, Mug sold out, Pen gone.
  void QueryTwice() {
    Query("Cup 10 5\r\nMug 5 1\r\nPen 3 3\r\n");
    Query("Mug 5 0\r\nCup 10 4\r\nBag 2 2\r\n");
  }

  void PressCtrlO() { PressKeyIn(list_, 'O', true); }

  // Opens the overview by Ctrl+O and finds its window and list.
  void OpenOverview() {
    PressCtrlO();
    const std::vector<HWND> open = OverviewWindowsOf(hwnd_);
    ASSERT_EQ(open.size(), 1u);
    overview_ = open[0];
    overviewList_ = GetDlgItem(overview_, kOverviewListId);
    ASSERT_NE(overviewList_, nullptr);
  }

  // A click on the header of the overview list's column.
  void ClickHeader(int column) {
    const HWND header = ListView_GetHeader(overviewList_);
    RECT place{};
    Header_GetItemRect(header, column, &place);
    const LPARAM at = MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(header, WM_LBUTTONUP, 0, at);
    DrainMessages();
  }

  std::string Summary() const { return WindowText(GetDlgItem(overview_, kOverviewSummaryId)); }

  HWND overview_ = nullptr;
  HWND overviewList_ = nullptr;
};

TEST_F(PrizeOverviewTest, TheMenuEntryIsGreyedUntilAQueryListedAPrizeAndThenOpensTheOneWindow) {
  MenuVisit visit = VisitListMenu(hwnd_, list_, {20, 60}, {VK_ESCAPE});
  ASSERT_EQ(visit.states.size(), 3u);
  EXPECT_NE(visit.states[kOverviewEntry] & MF_GRAYED, 0u) << "before any query";
  PressCtrlO();
  EXPECT_TRUE(OverviewWindowsOf(hwnd_).empty()) << "Ctrl+O before any prize is listed";

  Query("");  // a query that listed no prize
  visit = VisitListMenu(hwnd_, list_, {20, 60}, {VK_ESCAPE});
  ASSERT_EQ(visit.states.size(), 3u);
  EXPECT_NE(visit.states[kOverviewEntry] & MF_GRAYED, 0u) << "after a query that listed nothing";

  QueryTwice();
  visit = VisitListMenu(hwnd_, list_, RowCentreIn(list_, 0), {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
  ASSERT_EQ(visit.states.size(), 3u);
  EXPECT_EQ(visit.states[kOverviewEntry] & MF_GRAYED, 0u);
  std::vector<HWND> open = OverviewWindowsOf(hwnd_);
  ASSERT_EQ(open.size(), 1u) << "chosen from the menu";
  EXPECT_EQ(WindowText(open[0]), kOverviewCaption);
  EXPECT_EQ(GetFocus(), GetDlgItem(open[0], kOverviewListId)) << "the focus starts on its list";

  SetFocus(list_);
  PressCtrlO();
  EXPECT_EQ(OverviewWindowsOf(hwnd_), open) << "Ctrl+O brings the same window";
  EXPECT_EQ(GetActiveWindow(), open[0]);
}

TEST_F(PrizeOverviewTest, ListsEveryPrizeInTheDefaultOrderWithItsSummary) {
  QueryTwice();
  OpenOverview();
  EXPECT_EQ(ListRows(overviewList_),
            (Rows{{"Cup", "10", "4"}, {"Bag", "2", "2"}, {"Mug", "5", "0"}, {"Pen", "3", "3"}}));
  EXPECT_EQ(ListCellText(overviewList_, 2, 4), kSoldOut);
  EXPECT_EQ(Summary().rfind("4" + kPrizesAfter, 0), 0u) << Summary();
  EXPECT_EQ(SortArrowOf(overviewList_, 0), 0);
}

TEST_F(PrizeOverviewTest, AHeaderClickSortsUpThenDownAndTheTrendDoesNotSort) {
  QueryTwice();
  OpenOverview();
  const struct {
    int column;
    std::vector<std::string> names;
    int arrow;
  } clicks[] = {
      {0, {"Bag", "Cup", "Mug", "Pen"}, 1},
      {0, {"Pen", "Mug", "Cup", "Bag"}, -1},
      {2, {"Mug", "Bag", "Pen", "Cup"}, 1},  // remaining 0, 2, 3 (last shown), 4
      {2, {"Cup", "Pen", "Bag", "Mug"}, -1},
      {5, {"Cup", "Pen", "Bag", "Mug"}, -1},  // the trend leaves the order as it was
  };
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.column);
    ClickHeader(click.column);
    EXPECT_EQ(NamesIn(overviewList_), click.names);
    EXPECT_EQ(SortArrowOf(overviewList_, click.column == 5 ? 2 : click.column), click.arrow);
  }
  EXPECT_EQ(SortArrowOf(overviewList_, 0), 0) << "only the sorted column has an arrow";
}

TEST_F(PrizeOverviewTest, FollowsTheQueriesKeepingTheSortAndTheSelectionOnTheSamePrize) {
  QueryTwice();
  OpenOverview();
  ClickHeader(0);
  ListView_SetItemState(overviewList_, 2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);  // Mug
  const std::string before = Summary();

  Query("", At(14, 5, 40));  // a query that listed nothing changes no row, and the summary says so
  EXPECT_EQ(NamesIn(overviewList_), (std::vector<std::string>{"Bag", "Cup", "Mug", "Pen"}));
  EXPECT_EQ(SelectedItems(overviewList_), (std::vector<int>{2}));
  EXPECT_EQ(Summary(), before + kNoteBefore + "14:05:40 " + kNoPrizesWords);

  Query("Ant 1 1\r\nMug 5 0\r\n");
  EXPECT_EQ(NamesIn(overviewList_), (std::vector<std::string>{"Ant", "Bag", "Cup", "Mug", "Pen"}));
  EXPECT_EQ(SelectedItems(overviewList_), (std::vector<int>{3})) << "still Mug";
  EXPECT_EQ(ListView_GetNextItem(overviewList_, -1, LVNI_FOCUSED), 3);
  EXPECT_EQ(ListRows(overviewList_)[2], (std::vector<std::string>{"Cup", "10", "4"})) << "the last shown";
  EXPECT_EQ(Summary().rfind("5" + kPrizesAfter, 0), 0u) << Summary();
  EXPECT_EQ(SortArrowOf(overviewList_, 0), 1);
}

TEST_F(PrizeOverviewTest, DoubleClickAndEnterOpenTheRowsHistory) {
  QueryTwice();
  OpenOverview();
  DoubleClickRow(overviewList_, 1);  // Bag
  std::vector<HWND> histories = HistoryWindowsOf(hwnd_);
  ASSERT_EQ(histories.size(), 1u);
  EXPECT_EQ(WindowText(histories[0]), kHistoryCaptionBefore + "Bag");

  PressEnterOnRow(overviewList_, 2);  // Mug
  std::vector<std::string> captions;
  for (const HWND history : HistoryWindowsOf(hwnd_)) captions.push_back(WindowText(history));
  std::sort(captions.begin(), captions.end());
  EXPECT_EQ(captions, (std::vector<std::string>{kHistoryCaptionBefore + "Bag", kHistoryCaptionBefore + "Mug"}));

  DoubleClickRow(overviewList_, 1);  // Bag again: its window, no other
  EXPECT_EQ(HistoryWindowsOf(hwnd_).size(), 2u);
}

TEST_F(PrizeOverviewTest, CtrlCCopiesTheSelectedRowsAndEscClosesIt) {
  QueryTwice();
  OpenOverview();
  ListView_SetItemState(overviewList_, -1, 0, LVIS_SELECTED);
  for (const int item : {0, 2}) ListView_SetItemState(overviewList_, item, LVIS_SELECTED, LVIS_SELECTED);
  SendWithCtrl(overviewList_, 'C');
  EXPECT_EQ(ClipboardText(), "Cup\t10\t4\t\t\r\nMug\t5\t0\t\t" + kSoldOut);

  SendMessageW(overviewList_, WM_KEYDOWN, VK_ESCAPE, 0);
  DrainMessages();
  EXPECT_FALSE(IsWindowVisible(overview_));
  EXPECT_EQ(GetActiveWindow(), hwnd_) << "the main window active again";
}

// A closed overview is kept hidden: opening it again shows the same window
// with the queries that ended while it was closed, beside the main window.
TEST_F(PrizeOverviewTest, OpensAgainAfterEscWithTheQueriesThatEndedMeanwhile) {
  QueryTwice();
  OpenOverview();
  const HWND first = overview_;
  PostMessageW(first, WM_CLOSE, 0, 0);  // its close button
  DrainMessages();
  ASSERT_FALSE(IsWindowVisible(first));
  Query("Ant 1 1\r\nMug 5 0\r\n");
  SetWindowPos(hwnd_, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

  OpenOverview();
  EXPECT_EQ(overview_, first);
  EXPECT_TRUE(IsWindowVisible(overview_));
  EXPECT_EQ(GetFocus(), overviewList_);
  std::vector<std::string> names = NamesIn(overviewList_);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Ant", "Bag", "Cup", "Mug", "Pen"}));
  EXPECT_EQ(Summary().rfind("5" + kPrizesAfter, 0), 0u) << Summary();
  RECT owner{}, overview{};
  GetWindowRect(hwnd_, &owner);
  GetWindowRect(overview_, &overview);
  EXPECT_EQ(overview.top, owner.top) << "placed beside the main window where it is now";
}

TEST_F(PrizeOverviewTest, ClosesWithTheMainWindow) {
  QueryTwice();
  OpenOverview();
  DestroyWindow(hwnd_);
  DrainMessages();
  EXPECT_FALSE(IsWindow(overview_));
}

TEST_F(PrizeOverviewTest, LaysItselfOutBesideTheMainWindowAt96And144Dpi) {
  QueryTwice();
  OpenOverview();
  ExpectLaidOutAt96And144Dpi(hwnd_, overview_, {kOverviewLayout.client.width, kOverviewLayout.client.height},
                             {{kOverviewSummaryId, {8, 8, 624, 32}}, {kOverviewListId, {8, 48, 624, 344}}},
                             overviewList_);
  EXPECT_EQ(ListView_GetColumnWidth(overviewList_, 0), 270);
}

}  // namespace
}  // namespace parvane::testing_app
