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
#include "main_window_fixture.h"

namespace parvane::testing_app {
namespace {

// 奖品历史 - (name)
const std::string kCaptionBefore = "\xBD\xB1\xC6\xB7\xC0\xFA\xCA\xB7 - ";
// 共 (N) 次查询列出
const std::string kListedBefore = "\xB9\xB2 ";

struct FoundWindows {
  HWND owner;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectHistoryWindow(HWND window, LPARAM context) {
  auto& found = *reinterpret_cast<FoundWindows*>(context);
  if (ClassNameOf(window) == "ParvanePrizeHistory" && GetWindow(window, GW_OWNER) == found.owner) {
    found.windows.push_back(window);
  }
  return TRUE;
}

std::vector<HWND> HistoryWindowsOf(HWND owner) {
  FoundWindows found{owner, {}};
  EnumThreadWindows(GetCurrentThreadId(), CollectHistoryWindow, reinterpret_cast<LPARAM>(&found));
  return found.windows;
}

// The history list's rows without their times, which are the clock's.
Rows QuantitiesOf(HWND history) {
  Rows rows = ListRows(GetDlgItem(history, kHistoryListId));
  for (auto& row : rows) row.erase(row.begin());
  return rows;
}

// Picks the popup menu's second entry once the menu loop goes idle.
HWND g_menuOwner = nullptr;
LRESULT CALLBACK PickSecondEntry(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && g_menuOwner && sent->hwnd == g_menuOwner && sent->message == WM_ENTERIDLE &&
      sent->wParam == MSGF_MENU) {
    g_menuOwner = nullptr;
    for (const WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN}) PostMessageA(sent->hwnd, WM_KEYDOWN, key, 0);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
void CALLBACK GiveUpOnMenu(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }

class PrizeHistoryTest : public ShownMainWindowTest {
 protected:
  void SetUp() override {
    ShownMainWindowTest::SetUp();
    list_ = Control(kPrizeListId);
    Query("Cup 10 5\r\nMug 5 1\r\n");
    Query("Cup 10 4\r\nMug 5 1\r\n");
  }

  void Query(const std::string& lines) {
    AppendToReportLog(lines);
    RebuildPrizeList();
    DrainMessages();
  }

  POINT RowCentre(int row) const {
    RECT bounds{};
    bounds.left = LVIR_BOUNDS;
    SendMessageW(list_, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
    return {bounds.left + 40, (bounds.top + bounds.bottom) / 2};
  }

  void DoubleClick(int row) {
    const POINT at = RowCentre(row);
    SendMessageW(list_, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    SendMessageW(list_, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    DrainMessages();
  }

  void PressEnterOn(int row) {
    ListView_SetItemState(list_, row, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    SetFocus(list_);
    SendMessageW(list_, WM_KEYDOWN, VK_RETURN, 0);
    DrainMessages();
  }

  void ChooseHistoryFromMenuOn(int row) {
    g_menuOwner = hwnd_;
    const HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, PickSecondEntry, nullptr, GetCurrentThreadId());
    const UINT_PTR timer = SetTimer(nullptr, 0, 5000, GiveUpOnMenu);
    const POINT at = RowCentre(row);
    PostMessageA(list_, WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    SendMessageA(list_, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
    DrainMessages();
    KillTimer(nullptr, timer);
    UnhookWindowsHookEx(hook);
    g_menuOwner = nullptr;
  }

  HWND list_ = nullptr;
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

  Query("");  // a query that got nothing adds nothing
  EXPECT_EQ(QuantitiesOf(open[0]), (Rows{{"10", "5"}, {"10", "4"}}));
  EXPECT_EQ(WindowText(summary), before);

  Query("Mug 5 0\r\nCup 10 3\r\n");
  EXPECT_EQ(QuantitiesOf(open[0]), (Rows{{"10", "5"}, {"10", "4"}, {"10", "3"}}));
  EXPECT_EQ(WindowText(summary).rfind(kListedBefore + "3 ", 0), 0u);
  EXPECT_NE(WindowText(summary), before);

  Query("Mug 5 0\r\n");  // Cup no longer listed: no row, and the summary says so
  EXPECT_EQ(QuantitiesOf(open[0]).size(), 3u);
  const std::string gone = "\xD7\xEE\xBD\xFC\xD2\xBB\xB4\xCE\xB2\xE9\xD1\xAF\xD6\xD0\xB2\xBB\xD4\xD9\xB3\xF6\xCF\xD6";
  EXPECT_NE(WindowText(summary).find(gone), std::string::npos);  // 最近一次查询中不再出现
}

// The clipboard's text (CF_TEXT).
std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return "(not opened)";
  if (const HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const auto* at = static_cast<const char*>(GlobalLock(data))) {
      text = at;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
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
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  SendMessageW(list, WM_KEYDOWN, 'C', 0);
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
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
  const HWND history = open[0];
  RECT main{}, place{}, client{};
  GetWindowRect(hwnd_, &main);
  GetWindowRect(history, &place);
  GetClientRect(history, &client);
  EXPECT_EQ(client.right, PrizeHistoryWindow::kClientWidth);
  EXPECT_EQ(client.bottom, PrizeHistoryWindow::kClientHeight);
  EXPECT_EQ(place.top, main.top);
  EXPECT_GE(place.left, 0);
  EXPECT_LE(place.right, GetSystemMetrics(SM_CXSCREEN));
  const struct {
    int id;
    ControlPlace at96;
  } controls[] = {{kHistorySummaryId, {8, 8, 424, 40}},
                  {kHistoryChartId, {8, 56, 424, 170}},
                  {kHistoryListId, {8, 234, 424, 178}}};
  for (const auto& control : controls) EXPECT_EQ(PlaceInParent(GetDlgItem(history, control.id)), control.at96);

  RECT suggested{place.left, place.top, place.left + (place.right - place.left) * 3 / 2,
                 place.top + (place.bottom - place.top) * 3 / 2};
  SendMessageW(history, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  for (const auto& control : controls) {
    const ControlPlace seen = PlaceInParent(GetDlgItem(history, control.id));
    EXPECT_EQ(seen, (ControlPlace{control.at96.left * 3 / 2, control.at96.top * 3 / 2, control.at96.width * 3 / 2,
                                  control.at96.height * 3 / 2}));
  }
  EXPECT_EQ(SendMessageW(GetDlgItem(history, kHistoryListId), LVM_GETCOLUMNWIDTH, 0, 0), 192);
}

}  // namespace
}  // namespace parvane::testing_app
