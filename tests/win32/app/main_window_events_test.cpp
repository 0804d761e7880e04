// The window's events: creation handler, query button, the list's popup menu
// (by right-click and by keyboard) and its refresh command, and the end of
// the window.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list/menu_definition.h"
#include "main_window_fixture.h"
#include "system/run_directory_win32.h"
#include "test_support/wait_until_win32.h"

namespace parvane::testing_app {
namespace {

using Strings = std::vector<std::string>;

TEST_F(MainWindowTest, CreationHandlerInstallsTheSkinThenQueriesAndRunsOnlyWhenRaised) {
  EXPECT_TRUE(Events().empty());  // creating the window raises nothing by itself
  EXPECT_FALSE(IsWindowVisible(hwnd_));
  window_->OnMainWindowCreated();
  EXPECT_EQ(Events(), (Strings{"InstallSkin", "PrizeQuery"}));
}

TEST_F(MainWindowTest, QueryButtonClickRunsThePrizeQuery) {
  SendMessageA(Control(kQueryButtonId), BM_CLICK, 0, 0);
  DrainMessages();
  EXPECT_EQ(Events(), (Strings{"PrizeQuery"}));
}

TEST_F(MainWindowTest, RefreshCommandRunsThePrizeQueryAndOtherCommandsDoNot) {
  PostMessageA(hwnd_, WM_COMMAND, MAKEWPARAM(kListMenuId, 0), 0);
  PostMessageA(hwnd_, WM_COMMAND, MAKEWPARAM(kQueryButtonId, 0), 0);  // not from the button itself
  DrainMessages();
  EXPECT_TRUE(Events().empty());
  PostMessageA(hwnd_, WM_COMMAND, MAKEWPARAM(kRefreshMenuItemId, 0), 0);
  DrainMessages();
  EXPECT_EQ(Events(), (Strings{"PrizeQuery"}));
}

// Watches the popup menu while TrackPopupMenu runs: when its loop goes idle,
// the owner gets WM_ENTERIDLE with the menu window; the watcher reads the
// menu and its place, then picks the first entry with the keyboard. It
// counts the menus opened (WM_ENTERMENULOOP) and ends any after the first.
struct PopupWatch {
  HWND owner = nullptr;
  int opened = 0;
  bool seen = false;
  RECT place{};
  std::vector<std::string> captions;
  std::vector<UINT> ids;
  std::vector<bool> greyed;
};
PopupWatch* g_watch = nullptr;

LRESULT CALLBACK WatchSentMessages(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && g_watch && sent->hwnd == g_watch->owner && sent->message == WM_ENTERMENULOOP) {
    ++g_watch->opened;
  }
  if (code == HC_ACTION && g_watch && g_watch->seen && g_watch->opened > 1 && sent->hwnd == g_watch->owner &&
      sent->message == WM_ENTERIDLE && sent->wParam == MSGF_MENU) {
    EndMenu();
  }
  if (code == HC_ACTION && g_watch && !g_watch->seen && sent->hwnd == g_watch->owner && sent->message == WM_ENTERIDLE &&
      sent->wParam == MSGF_MENU && sent->lParam) {
    g_watch->seen = true;
    const auto menuWindow = reinterpret_cast<HWND>(sent->lParam);
    GetWindowRect(menuWindow, &g_watch->place);
    const auto menu = reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      char caption[64] = {};
      GetMenuStringA(menu, i, caption, sizeof caption, MF_BYPOSITION);
      g_watch->captions.emplace_back(caption);
      g_watch->ids.push_back(GetMenuItemID(menu, i));
      g_watch->greyed.push_back((GetMenuState(menu, i, MF_BYPOSITION) & MF_GRAYED) != 0);
    }
    PostMessageA(g_watch->owner, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(g_watch->owner, WM_KEYDOWN, VK_RETURN, 0);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Ends a menu that nobody chose from, so a broken watch fails the test
// instead of leaving it waiting.
void CALLBACK GiveUpOnMenu(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }

class PopupMenuTest : public ShownMainWindowTest {
 protected:
  void SetUp() override {
    ShownMainWindowTest::SetUp();
    watch_.owner = hwnd_;
    g_watch = &watch_;
    hook_ = SetWindowsHookExA(WH_CALLWNDPROC, WatchSentMessages, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook_, nullptr);
  }
  void TearDown() override {
    UnhookWindowsHookEx(hook_);
    g_watch = nullptr;
    ShownMainWindowTest::TearDown();
  }

  // A right click at a point of the list's client area, with the mouse
  // cursor there, as the list control sees it.
  void RightClickList(POINT client) {
    const HWND list = Control(kPrizeListId);
    POINT screen = client;
    ClientToScreen(list, &screen);
    SetCursorPos(screen.x, screen.y);
    cursor_ = screen;
    const UINT_PTR timer = SetTimer(nullptr, 0, 5000, GiveUpOnMenu);
    const LPARAM at = MAKELPARAM(client.x, client.y);
    PostMessageA(list, WM_RBUTTONUP, 0, at);
    SendMessageA(list, WM_RBUTTONDOWN, MK_RBUTTON, at);
    DrainMessages();
    KillTimer(nullptr, timer);
    DrainMessages();
  }

  // Shift+F10 (true) or the context-menu key on the list, pressed as input
  // of the keyboard: the system turns either into WM_CONTEXTMENU for the
  // control with the focus. The input goes to the foreground window and
  // arrives after SendInput returns, so the window is put in front first and
  // the messages are handed on until the query ran or the bound passed.
  void PressMenuKeyOnList(bool shiftF10) {
    const HWND list = Control(kPrizeListId);
    SetForegroundWindow(hwnd_);
    SetFocus(list);
    ASSERT_TRUE(test::PumpUntil([&] { return GetForegroundWindow() == hwnd_ && GetFocus() == list; }, 5000))
        << "the window did not become the foreground one";
    std::vector<INPUT> keys;
    auto key = [&keys](WORD code, bool up) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wVk = code;
      input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
      keys.push_back(input);
    };
    if (shiftF10) {
      key(VK_SHIFT, false), key(VK_F10, false), key(VK_F10, true), key(VK_SHIFT, true);
    } else {
      key(VK_APPS, false), key(VK_APPS, true);
    }
    const UINT_PTR timer = SetTimer(nullptr, 0, ScaledMs(5000), GiveUpOnMenu);
    ASSERT_EQ(SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT)), keys.size());
    test::PumpUntil([] { return !Events().empty(); }, 6000);
    KillTimer(nullptr, timer);
    DrainMessages();
  }

  // The popup menu's top-left corner at a list point 3 pixels right of and
  // below the given one (client coordinates of the list).
  POINT BelowRightOf(POINT client) const {
    POINT screen{client.x + 3, client.y + 3};
    ClientToScreen(Control(kPrizeListId), &screen);
    return screen;
  }

  // The refresh entry first, then the prize history entry, greyed unless
  // the menu is for a row, then the prize overview entry, greyed unless a
  // query listed a prize (the list has rows: each came with a query).
  void ExpectOneMenuAtAndRefreshChosen(POINT topLeft, bool onRow) {
    const bool anyPrize = ListView_GetItemCount(Control(kPrizeListId)) > 0;
    ASSERT_TRUE(watch_.seen) << "no popup menu went idle";
    EXPECT_EQ(watch_.opened, 1);
    EXPECT_EQ(watch_.captions, (Strings{"\xCB\xA2\xD0\xC2\xC1\xD0\xB1\xED",             // 刷新列表
                                        "\xBD\xB1\xC6\xB7\xC0\xFA\xCA\xB7",             // 奖品历史
                                        "\xBD\xB1\xC6\xB7\xB8\xC5\xC0\xC0\tCtrl+O"}));  // 奖品概览
    EXPECT_EQ(watch_.ids, (std::vector<UINT>{kRefreshMenuItemId, kPrizeHistoryMenuItemId, kPrizeOverviewMenuItemId}));
    EXPECT_EQ(watch_.greyed, (std::vector<bool>{false, !onRow, !anyPrize}));
    EXPECT_EQ(watch_.place.left, topLeft.x);
    EXPECT_EQ(watch_.place.top, topLeft.y);
    EXPECT_EQ(Events(), (Strings{"PrizeQuery"}));
  }
  void ExpectMenuShownAndRefreshChosen(bool onRow) {
    ExpectOneMenuAtAndRefreshChosen({cursor_.x + 3, cursor_.y + 3}, onRow);
  }

  PopupWatch watch_;
  HHOOK hook_ = nullptr;
  POINT cursor_{};
};

TEST_F(PopupMenuTest, RightClickOnARowShowsTheRefreshEntryAtTheCursorAndRunsTheQuery) {
  AppendToReportLog("Cup 10 3\r\n");
  RebuildPrizeList();
  RECT row{};
  row.left = LVIR_BOUNDS;
  ASSERT_TRUE(SendMessageA(Control(kPrizeListId), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row)));
  RightClickList({row.left + 40, (row.top + row.bottom) / 2});
  ExpectMenuShownAndRefreshChosen(true);
}

TEST_F(PopupMenuTest, RightClickOnEmptySpaceBelowTheRowsDoesTheSame) {
  RightClickList({300, 250});
  ExpectMenuShownAndRefreshChosen(false);
}

TEST_F(PopupMenuTest, MenuKeysOnTheListShowTheRefreshEntryBelowTheFocusedRow) {
  AppendToReportLog("Cup 10 3\r\nMug 5 1\r\nPen 7 7\r\n");
  RebuildPrizeList();
  const HWND list = Control(kPrizeListId);
  ListView_SetItemState(list, 1, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
  RECT row{};
  row.left = LVIR_BOUNDS;
  ASSERT_TRUE(SendMessageA(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row)));
  for (const bool shiftF10 : {true, false}) {
    SCOPED_TRACE(shiftF10 ? "Shift+F10" : "context-menu key");
    watch_ = PopupWatch{};
    watch_.owner = hwnd_;
    Events().clear();
    PressMenuKeyOnList(shiftF10);
    ExpectOneMenuAtAndRefreshChosen(BelowRightOf({row.left, row.bottom}), true);
  }
}

TEST_F(PopupMenuTest, MenuKeysWithoutAFocusedRowShowTheMenuAtTheListsTopLeft) {
  for (const char* log : {"", "Cup 10 3\r\n"}) {  // no rows; a row, none focused
    SCOPED_TRACE(log);
    AppendToReportLog(log);
    RebuildPrizeList();
    ListView_SetItemState(Control(kPrizeListId), -1, 0, LVIS_FOCUSED);
    watch_ = PopupWatch{};
    watch_.owner = hwnd_;
    Events().clear();
    PressMenuKeyOnList(true);
    ExpectOneMenuAtAndRefreshChosen(BelowRightOf({0, 0}), false);
  }
}

TEST_F(PopupMenuTest, AContextMenuMessageWithTheCursorsPlaceOpensNoMenu) {
  // What the list sends after a right-click, whose menu opened already.
  const HWND list = Control(kPrizeListId);
  POINT at{100, 100};
  ClientToScreen(list, &at);
  const UINT_PTR timer = SetTimer(nullptr, 0, 5000, GiveUpOnMenu);
  SendMessageA(list, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), MAKELPARAM(at.x, at.y));
  SendMessageA(hwnd_, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd_), MAKELPARAM(-1, -1));  // not from the list
  DrainMessages();
  KillTimer(nullptr, timer);
  EXPECT_EQ(watch_.opened, 0);
  EXPECT_TRUE(Events().empty());
}

TEST_F(MainWindowTest, ClosingTheWindowEndsTheLoopAndLeavesTheLogAlone) {
  EXPECT_EQ(MainWindow::Current(), window_);
  SendMessageA(hwnd_, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(hwnd_));
  EXPECT_EQ(MainWindow::Current(), nullptr);
  EXPECT_TRUE(DrainMessages()) << "no WM_QUIT after the main window was destroyed";
  // A query that ends after the window is gone touches nothing.
  AppendToReportLog("Cup 10 3\r\n");
  RebuildPrizeList();
}

TEST(RunDirectory, IsTheProgramFolderWithoutTrailingBackslash) {
  wchar_t path[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameW(nullptr, path, MAX_PATH), 0u);
  const std::wstring file = path;
  const std::wstring& folder = RunDirectoryPath();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), L'\\');
  EXPECT_EQ(file.substr(0, file.rfind(L'\\')), folder);
  EXPECT_EQ(&RunDirectoryPath(), &folder) << "kept, not taken again";
}

TEST(SetUpUserInterface, LeavesOleInitialisedOnTheThread) {
  SetUpUserInterface();
  // A second initialisation on the same thread only counts up.
  EXPECT_EQ(OleInitialize(nullptr), S_FALSE);
  OleUninitialize();
}

}  // namespace
}  // namespace parvane::testing_app
