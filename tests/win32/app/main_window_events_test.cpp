// The window's events: creation handler, query button, the list's popup menu
// and its refresh command, and the end of the window.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu_definition.h"
#include "app/run_directory_win32.h"
#include "main_window_fixture.h"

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
// menu and its place, then picks the first entry with the keyboard.
struct PopupWatch {
  HWND owner = nullptr;
  bool seen = false;
  RECT place{};
  std::vector<std::string> captions;
  std::vector<UINT> ids;
};
PopupWatch* g_watch = nullptr;

LRESULT CALLBACK WatchSentMessages(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && g_watch && !g_watch->seen && sent->hwnd == g_watch->owner &&
      sent->message == WM_ENTERIDLE && sent->wParam == MSGF_MENU && sent->lParam) {
    g_watch->seen = true;
    const auto menuWindow = reinterpret_cast<HWND>(sent->lParam);
    GetWindowRect(menuWindow, &g_watch->place);
    const auto menu = reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      char caption[64] = {};
      GetMenuStringA(menu, i, caption, sizeof caption, MF_BYPOSITION);
      g_watch->captions.push_back(caption);
      g_watch->ids.push_back(GetMenuItemID(menu, i));
    }
    PostMessageA(g_watch->owner, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(g_watch->owner, WM_KEYDOWN, VK_RETURN, 0);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Ends a menu that nobody chose from, so a broken watch fails the test
// instead of leaving it waiting.
void CALLBACK GiveUpOnMenu(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }

class PopupMenuTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    UpdateWindow(hwnd_);
    DrainMessages();
    watch_.owner = hwnd_;
    g_watch = &watch_;
    hook_ = SetWindowsHookExA(WH_CALLWNDPROC, WatchSentMessages, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook_, nullptr);
  }
  void TearDown() override {
    UnhookWindowsHookEx(hook_);
    g_watch = nullptr;
    MainWindowTest::TearDown();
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

  void ExpectMenuShownAndRefreshChosen() {
    ASSERT_TRUE(watch_.seen) << "no popup menu went idle";
    EXPECT_EQ(watch_.captions, (Strings{"\xCB\xA2\xD0\xC2\xC1\xD0\xB1\xED"}));  // 刷新列表
    EXPECT_EQ(watch_.ids, (std::vector<UINT>{kRefreshMenuItemId}));
    EXPECT_EQ(watch_.place.left, cursor_.x + 3);
    EXPECT_EQ(watch_.place.top, cursor_.y + 3);
    EXPECT_EQ(Events(), (Strings{"PrizeQuery"}));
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
  ExpectMenuShownAndRefreshChosen();
}

TEST_F(PopupMenuTest, RightClickOnEmptySpaceBelowTheRowsDoesTheSame) {
  RightClickList({300, 250});
  ExpectMenuShownAndRefreshChosen();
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
