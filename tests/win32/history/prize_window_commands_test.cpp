// The prize windows as first-class windows: the program's keys (F5, Ctrl+O)
// in the overview and in a history window, nested where a query waits and
// reaching no other window; "总在最前" in the system menus of the main window
// and the overview; the prize windows' popup menus and their commands,
// Ctrl+A and the label tips; and the history list as an owner-data list
// after 1,000 queries.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "history/prize_history_window_win32.h"
#include "history/prize_history_windows_win32.h"
#include "history/prize_overview_window_win32.h"
#include "list/menu_definition.h"
#include "list/prize_list_win32.h"
#include "prize_windows_fixture.h"
#include "query/query_outcome.h"
#include "system/always_on_top_win32.h"
#include "system/local_clock_win32.h"
#include "text/events_win32.h"

namespace parvane::testing_app {
namespace {

using Strings = std::vector<std::string>;

const std::string kHistoryCaptionBefore = "\xBD\xB1\xC6\xB7\xC0\xFA\xCA\xB7 - ";  // 奖品历史 -
const std::string kRefreshed = "PrizeQuery at depth 1";

std::vector<HWND> OverviewWindowsOf(HWND owner) { return OwnedWindowsOf(owner, "ParvanePrizeOverview"); }
std::vector<HWND> HistoryWindowsOf(HWND owner) { return OwnedWindowsOf(owner, "ParvanePrizeHistory"); }

// The prize query as it runs while its fetch waits: in the first one, a key
// pressed in g_keyTarget is handed on by the wait's pump (ProcessEvents).
HWND g_keyTarget = nullptr;
int g_depth = 0;
void WaitingPrizeQuery() {
  ++g_depth;
  Events().push_back("PrizeQuery at depth " + std::to_string(g_depth));
  if (g_depth == 1 && g_keyTarget) {
    PostMessageA(g_keyTarget, WM_KEYDOWN, VK_F5, 1);
    ProcessEvents();
  }
  --g_depth;
}

// The main window after two queries, with the overview and the history of
// Cup open beside it.
class PrizeWindowCommandsTest : public PrizeWindowsTest {
 protected:
  MainWindowActions Actions() const override { return {RecordInstallSkin, WaitingPrizeQuery}; }

  void SetUp() override {
    g_keyTarget = nullptr;
    PrizeWindowsTest::SetUp();
    Query("Cup 10 5\r\nMug 5 1\r\nPen 3 3\r\n");
    Query("Mug 5 0\r\nCup 10 4\r\nPen 3 3\r\n");
    DoubleClickRow(list_, 0);  // Cup
    const std::vector<HWND> histories = HistoryWindowsOf(hwnd_);
    ASSERT_EQ(histories.size(), 1u);
    history_ = histories[0];
    historyList_ = GetDlgItem(history_, kHistoryListId);
    PressKeyIn(list_, 'O', true);
    const std::vector<HWND> overviews = OverviewWindowsOf(hwnd_);
    ASSERT_EQ(overviews.size(), 1u);
    overview_ = overviews[0];
    overviewList_ = GetDlgItem(overview_, kOverviewListId);
    Events().clear();
  }

  void TearDown() override {
    g_keyTarget = nullptr;
    PrizeWindowsTest::TearDown();
  }

  HWND history_ = nullptr;
  HWND historyList_ = nullptr;
  HWND overview_ = nullptr;
  HWND overviewList_ = nullptr;
};

TEST_F(PrizeWindowCommandsTest, F5InEveryWindowRefreshesOnceAndLeavesThatWindowActive) {
  const struct {
    const char* what;
    HWND target;
    WPARAM key;
    Strings events;
  } presses[] = {
      {"overview list", overviewList_, VK_F5, {kRefreshed}},
      {"overview", overview_, VK_F5, {kRefreshed}},
      {"history list", historyList_, VK_F5, {kRefreshed}},
      {"history chart", GetDlgItem(history_, kHistoryChartId), VK_F5, {kRefreshed}},
      {"main list", list_, VK_F5, {kRefreshed}},
      {"overview list, F6", overviewList_, VK_F6, {}},
      {"history list, F6", historyList_, VK_F6, {}},
  };
  for (const auto& press : presses) {
    SCOPED_TRACE(press.what);
    const HWND window = GetAncestor(press.target, GA_ROOT);
    SetActiveWindow(window);
    DrainMessages();
    Events().clear();
    PressKeyIn(press.target, press.key, false);
    EXPECT_EQ(Events(), press.events);
    EXPECT_EQ(GetActiveWindow(), window);
  }
}

TEST_F(PrizeWindowCommandsTest, F5InAnyWindowWhileAQueryWaitsRunsNested) {
  for (const HWND target : {list_, overviewList_, historyList_}) {
    SCOPED_TRACE(ClassNameOf(GetAncestor(target, GA_ROOT)));
    g_keyTarget = target;
    Events().clear();
    PostMessageA(hwnd_, WM_COMMAND, MAKEWPARAM(kRefreshMenuItemId, 0), 0);
    HandOnQueued();
    EXPECT_EQ(Events(), (Strings{kRefreshed, "PrizeQuery at depth 2"}));
  }
}

TEST_F(PrizeWindowCommandsTest, CtrlOOpensOrRaisesTheOverviewFromAHistoryWindowAndFromItself) {
  SendMessageW(overview_, WM_CLOSE, 0, 0);  // hidden, kept
  DrainMessages();
  ASSERT_FALSE(IsWindowVisible(overview_));
  for (const HWND target : {historyList_, overviewList_, historyList_}) {
    SCOPED_TRACE(ClassNameOf(GetAncestor(target, GA_ROOT)));
    SetActiveWindow(GetAncestor(target, GA_ROOT));
    DrainMessages();
    PressKeyIn(target, 'O', true);
    EXPECT_EQ(OverviewWindowsOf(hwnd_), (std::vector<HWND>{overview_})) << "the one overview";
    EXPECT_TRUE(IsWindowVisible(overview_));
    EXPECT_EQ(GetActiveWindow(), overview_);
  }
  EXPECT_TRUE(Events().empty());
}

TEST_F(PrizeWindowCommandsTest, TabAndEscInAPrizeWindowStayInIt) {
  SetActiveWindow(history_);
  DrainMessages();
  ASSERT_EQ(GetFocus(), historyList_);
  PressKeyIn(historyList_, VK_TAB, false);
  EXPECT_EQ(GetFocus(), GetDlgItem(history_, kHistoryChartId));
  SetActiveWindow(overview_);
  DrainMessages();
  ASSERT_EQ(GetFocus(), overviewList_);
  PressKeyIn(overviewList_, VK_TAB, false);
  EXPECT_EQ(GetFocus(), overviewList_) << "its only tab stop";

  PressKeyIn(historyList_, VK_ESCAPE, false);
  EXPECT_FALSE(IsWindow(history_));
  EXPECT_TRUE(IsWindowVisible(overview_));
  EXPECT_TRUE(IsWindowVisible(hwnd_));
}

// The entry's caption, check mark and the window's WS_EX_TOPMOST, read
// back from the system.
struct AlwaysOnTop {
  std::wstring caption;
  bool checked;
  bool topmost;
  bool operator==(const AlwaysOnTop&) const = default;
  friend void PrintTo(const AlwaysOnTop& state, std::ostream* out) {
    *out << (state.caption.empty() ? "no entry" : "entry") << (state.checked ? ", checked" : ", unchecked")
         << (state.topmost ? ", topmost" : ", not topmost");
  }
};
AlwaysOnTop AlwaysOnTopOf(HWND window) {
  const HMENU menu = GetSystemMenu(window, FALSE);
  wchar_t caption[32] = {};
  GetMenuStringW(menu, kAlwaysOnTopCommand, caption, 32, MF_BYCOMMAND);
  return {caption, (GetMenuState(menu, kAlwaysOnTopCommand, MF_BYCOMMAND) & MF_CHECKED) != 0,
          (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0};
}

// Choosing the entry twice: above other programs' windows with the entry
// checked, then back among them.
void ExpectAlwaysOnTopToggles(HWND window) {
  const std::wstring caption = L"\x603B\x5728\x6700\x524D";  // 总在最前
  EXPECT_EQ(AlwaysOnTopOf(window), (AlwaysOnTop{caption, false, false}));
  SendMessageW(window, WM_SYSCOMMAND, kAlwaysOnTopCommand, 0);
  EXPECT_EQ(AlwaysOnTopOf(window), (AlwaysOnTop{caption, true, true}));
  SendMessageW(window, WM_SYSCOMMAND, kAlwaysOnTopCommand, 0);
  EXPECT_EQ(AlwaysOnTopOf(window), (AlwaysOnTop{caption, false, false}));
}

// Before it owns a prize window: under Wine 8 a window that owns others
// never gets WS_EX_TOPMOST (it is put below the windows it owns, which get
// it), where Windows makes it topmost with them.
TEST_F(PrizeWindowsTest, AlwaysOnTopInTheMainWindowsSystemMenuToggles) { ExpectAlwaysOnTopToggles(hwnd_); }

TEST_F(PrizeWindowCommandsTest, AlwaysOnTopInTheOverviewsSystemMenuTogglesItAloneAndAHistoryWindowHasNone) {
  ExpectAlwaysOnTopToggles(overview_);
  EXPECT_EQ(GetMenuState(GetSystemMenu(history_, FALSE), kAlwaysOnTopCommand, MF_BYCOMMAND), static_cast<UINT>(-1))
      << "a history window has none";
}

// The cells of a list's row joined as a copy joins them.
std::string CopiedRow(HWND list, int row, int columns) {
  std::string text;
  for (int column = 0; column < columns; ++column) text += (column ? "\t" : "") + ListCellText(list, row, column);
  return text;
}

TEST_F(PrizeWindowCommandsTest, ThePopupMenusHoldTheirEntriesAndCarryThemOut) {
  const Strings overviewCaptions = {"\xBD\xB1\xC6\xB7\xC0\xFA\xCA\xB7",       // 奖品历史
                                    "\xB8\xB4\xD6\xC6\tCtrl+C",               // 复制
                                    "\xC8\xAB\xD1\xA1\tCtrl+A",               // 全选
                                    "",                                       // separator
                                    "\xCB\xA2\xD0\xC2\xC1\xD0\xB1\xED\tF5"};  // 刷新列表
  const std::vector<UINT> overviewIds = {kPrizeHistoryMenuItemId, kCopyMenuItemId, kSelectAllMenuItemId, 0,
                                         kRefreshMenuItemId};
  enum class Effect { kHistory, kCopy, kSelectAll, kRefresh };
  const struct {
    const char* what;
    bool overview;
    bool byKeys;
    int downs;  // Down presses before Enter
    Effect effect;
  } cases[] = {
      {"overview, right-click, 奖品历史", true, false, 1, Effect::kHistory},
      {"overview, keys, 复制", true, true, 2, Effect::kCopy},
      {"overview, right-click, 全选", true, false, 3, Effect::kSelectAll},
      {"overview, keys, 刷新列表", true, true, 4, Effect::kRefresh},
      {"history, right-click, 复制", false, false, 1, Effect::kCopy},
      {"history, keys, 全选", false, true, 2, Effect::kSelectAll},
      {"history, right-click, 刷新列表", false, false, 3, Effect::kRefresh},
  };
  for (const auto& menuCase : cases) {
    SCOPED_TRACE(menuCase.what);
    const HWND window = menuCase.overview ? overview_ : history_;
    const HWND list = menuCase.overview ? overviewList_ : historyList_;
    constexpr int kRow = 1;
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    std::vector<WPARAM> keys(static_cast<size_t>(menuCase.downs), VK_DOWN);
    keys.push_back(VK_RETURN);
    Events().clear();
    MenuVisit visit;
    if (menuCase.byKeys) {
      ListView_SetItemState(list, kRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      visit = VisitListMenuByKeys(window, list, keys);
      RECT row{};
      row.left = LVIR_BOUNDS;
      SendMessageW(list, LVM_GETITEMRECT, kRow, reinterpret_cast<LPARAM>(&row));
      POINT below{row.left, row.bottom};
      ClientToScreen(list, &below);
      EXPECT_EQ(visit.place.left, below.x + 3) << "below the focused row";
      EXPECT_EQ(visit.place.top, below.y + 3);
    } else {
      visit = VisitListMenu(window, list, RowCentreIn(list, kRow), keys);
    }
    DrainMessages();
    const size_t first = menuCase.overview ? 0 : 1;
    EXPECT_EQ(visit.captions, Strings(overviewCaptions.begin() + first, overviewCaptions.end()));
    EXPECT_EQ(visit.ids, std::vector<UINT>(overviewIds.begin() + first, overviewIds.end()));
    EXPECT_EQ(visit.defaultId, menuCase.overview ? static_cast<UINT>(kPrizeHistoryMenuItemId) : static_cast<UINT>(-1));
    for (size_t entry = 0; entry < visit.states.size(); ++entry) {
      if (visit.ids[entry] == 0) continue;  // a separator
      EXPECT_EQ(visit.states[entry] & MF_GRAYED, 0u) << "on a selected row nothing is greyed";
    }

    switch (menuCase.effect) {
      case Effect::kHistory: {
        std::vector<std::string> captions;
        for (const HWND history : HistoryWindowsOf(hwnd_)) captions.push_back(WindowText(history));
        EXPECT_EQ(captions.size(), 2u);
        EXPECT_NE(std::find(captions.begin(), captions.end(), kHistoryCaptionBefore + ListCellText(list, kRow, 0)),
                  captions.end());
        break;
      }
      case Effect::kCopy:
        EXPECT_EQ(ClipboardText(), CopiedRow(list, kRow, menuCase.overview ? 5 : 3));
        break;
      case Effect::kSelectAll:
        EXPECT_EQ(ListView_GetSelectedCount(list), static_cast<UINT>(ListView_GetItemCount(list)));
        break;
      case Effect::kRefresh:
        EXPECT_EQ(Events(), (Strings{kRefreshed}));
        break;
    }
  }
}

TEST_F(PrizeWindowCommandsTest, WithoutARowTheHistoryEntryAndCopyAreGreyed) {
  ListView_SetItemState(overviewList_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  const MenuVisit visit = VisitListMenuByKeys(overview_, overviewList_, {VK_ESCAPE});
  ASSERT_EQ(visit.states.size(), 5u);
  EXPECT_NE(visit.states[0] & MF_GRAYED, 0u) << "奖品历史";
  EXPECT_NE(visit.states[1] & MF_GRAYED, 0u) << "复制";
  EXPECT_EQ(visit.states[2] & MF_GRAYED, 0u) << "全选";
  EXPECT_EQ(visit.states[4] & MF_GRAYED, 0u) << "刷新列表";
}

TEST_F(PrizeWindowCommandsTest, CtrlASelectsEveryRowAndTheListsHaveLabelTips) {
  for (const HWND list : {overviewList_, historyList_}) {
    SCOPED_TRACE(ClassNameOf(GetAncestor(list, GA_ROOT)));
    ASSERT_GT(ListView_GetItemCount(list), 1);
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    SendMessageW(list, WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(ListView_GetSelectedCount(list), 0u) << "A alone";
    SendWithCtrl(list, 'A');
    EXPECT_EQ(ListView_GetSelectedCount(list), static_cast<UINT>(ListView_GetItemCount(list)));
    EXPECT_NE(ListView_GetExtendedListViewStyle(list) & LVS_EX_LABELTIP, 0u);
  }
}

// The history list holds no items of its own: after 1,000 queries it asks
// for each cell of its 1,000 rows, and a query adds one. The queries come
// to a prize list of the test's own, read from a log in memory (the report
// log's edit control takes about 30 ms a query under Wine at that length).
TEST_F(PrizeWindowsTest, TheHistoryListIsAnOwnerDataListOfEveryQueryAfter1000Queries) {
  const HWND control = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | kPrizeListStyle, 0, 0, 400, 300, hwnd_, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(control, nullptr);
  PrizeList prizes;
  prizes.Attach(control, nullptr);
  PrizeHistoryWindows histories;
  // The windows go before the list and the courses they read.
  struct ClosesHistories {
    HWND owner;
    ~ClosesHistories() {
      for (const HWND history : HistoryWindowsOf(owner)) DestroyWindow(history);
    }
  } closes{hwnd_};
  Text log;
  const auto query = [&](const std::string& lines) {
    log += lines;
    const int64_t now = LocalClockMs();
    prizes.Refresh(log, now);
    histories.OnQueryFinished(prizes, {now, {QueryOutcomeKind::kPrizes, 2, {}}});
  };
  constexpr int kQueries = 1000;
  for (int at = 0; at < kQueries; ++at) {
    query("Cup 1000 " + std::to_string(kQueries - at) + "\r\nMug 5 " + std::to_string(at % 2) + "\r\n");
  }
  histories.Open(hwnd_, prizes, PrizeKey{"Cup", 0});
  const std::vector<HWND> open = HistoryWindowsOf(hwnd_);
  ASSERT_EQ(open.size(), 1u);
  const HWND list = GetDlgItem(open[0], kHistoryListId);
  EXPECT_NE(GetWindowLongPtrW(list, GWL_STYLE) & LVS_OWNERDATA, 0);
  EXPECT_EQ(ListView_GetItemCount(list), kQueries);

  query("Cup 1000 0\r\n");
  DrainMessages();
  EXPECT_GE(ListView_GetTopIndex(list) + ListView_GetCountPerPage(list), kQueries + 1) << "the newest row in view";
  EXPECT_GT(ListView_GetTopIndex(list), 0);
  const Rows rows = ListRows(list);
  ASSERT_EQ(rows.size(), static_cast<size_t>(kQueries + 1));
  for (size_t row = 0; row < rows.size(); ++row) {
    ASSERT_EQ(rows[row][1], "1000") << row;
    ASSERT_EQ(rows[row][2], std::to_string(kQueries - static_cast<int>(row))) << row;
    ASSERT_EQ(rows[row][0].size(), 8u) << "HH:MM:SS, row " << row;
  }
}

}  // namespace
}  // namespace parvane::testing_app
