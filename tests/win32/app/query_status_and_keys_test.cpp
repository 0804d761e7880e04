// The query status over the banner, and the window's keys: F5 gives the
// refresh command wherever the focus is in the window, Ctrl+C on the list
// copies the selected row as text in both clipboard formats.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window_fixture.h"

namespace parvane::testing_app {
namespace {

using Strings = std::vector<std::string>;

TEST_F(MainWindowTest, QueryStatusIsAnOwnerDrawnTextEightPixelsInFromTheBannersLowerRight) {
  const HWND status = Control(kQueryStatusId);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(GetWindowLongPtrA(status, GWL_STYLE) & SS_TYPEMASK, SS_OWNERDRAW);
  const ControlPlace place = PlaceInParent(status);
  const ControlPlace banner = PlaceInParent(Control(kBannerPictureId));
  EXPECT_EQ(place.left + place.width, banner.left + banner.width - 8);
  EXPECT_EQ(place.top + place.height, banner.top + banner.height - 8);
  EXPECT_GE(place.left, banner.left);
  EXPECT_GE(place.top, banner.top);
}

TEST_F(MainWindowTest, ShownQueryStatusIsTheControlsWindowTextUntilTheWindowIsGone) {
  const std::string waiting = "12:34:56 \xD5\xFD\xD4\xDA\xB2\xE9\xD1\xAF\xA1\xAD";  // 正在查询…
  ShowQueryStatus(waiting);
  EXPECT_EQ(WindowText(Control(kQueryStatusId)), waiting);
  ShowQueryStatus("12:34:57 x");
  EXPECT_EQ(WindowText(Control(kQueryStatusId)), "12:34:57 x");
  DestroyWindow(hwnd_);
  ShowQueryStatus(waiting);  // a query that ends after the window is gone touches nothing
}

TEST_F(MainWindowTest, F5AnywhereInTheWindowRunsTheQueryOnceAndOtherKeysDoNot) {
  for (const HWND target : {Control(kPrizeListId), Control(kSiteAddressBoxId), Control(kReportLogId), hwnd_}) {
    SCOPED_TRACE(ClassNameOf(target));
    Events().clear();
    PostMessageA(target, WM_KEYDOWN, VK_F6, 1);
    PostMessageA(target, WM_KEYDOWN, VK_F5, 1);
    PostMessageA(target, WM_KEYUP, VK_F5, MAKELPARAM(1, 0xC000));  // once, released after being down
    HandOnQueued();
    EXPECT_EQ(Events(), (Strings{"PrizeQuery"}));
  }
}

TEST_F(MainWindowTest, F5InAWindowOutsideTheMainWindowIsLeftAlone) {
  Events().clear();
  const HWND other = CreateWindowExA(0, "EDIT", "", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(other, nullptr);
  PostMessageA(other, WM_KEYDOWN, VK_F5, 1);
  HandOnQueued();
  DestroyWindow(other);
  EXPECT_TRUE(Events().empty());
}

// The clipboard's text in one format, the terminating zero left out.
std::string ClipboardBytes(UINT format, size_t unit) {
  std::string bytes;
  if (!OpenClipboard(nullptr)) return "(not opened)";
  if (const HANDLE data = GetClipboardData(format)) {
    const auto* at = static_cast<const char*>(GlobalLock(data));
    if (at) {
      size_t size = 0;
      while (std::string(at + size, unit) != std::string(unit, '\0')) size += unit;
      bytes.assign(at, size);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return bytes;
}

// Sends the key to the control with Ctrl held down or not, as the thread's
// key state has it.
void SendKey(HWND control, WPARAM key, bool ctrl) {
  WithCtrl(ctrl, [&] { SendMessageA(control, WM_KEYDOWN, key, 1); });
}

TEST_F(MainWindowTest, CtrlCOnTheListCopiesTheSelectedRowAsGbkAndUnicodeText) {
  AppendToReportLog("\xB1\xAD\xD7\xD3 10 3\r\nBig Cup 20 0\r\n");  // 杯子
  RebuildPrizeList();
  const HWND list = Control(kPrizeListId);
  ListView_SetItemState(list, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();

  SendKey(list, 'C', false);  // C alone copies nothing
  EXPECT_EQ(ClipboardBytes(CF_TEXT, 1), "");
  SendKey(list, 'C', true);
  EXPECT_EQ(ClipboardBytes(CF_TEXT, 1), "Big Cup\t20\t0");
  ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  SendKey(list, 'C', true);
  EXPECT_EQ(ClipboardBytes(CF_TEXT, 1), "\xB1\xAD\xD7\xD3\t10\t3");
  const std::wstring wide = L"\x676F\x5B50\t10\t3";  // 杯子
  EXPECT_EQ(ClipboardBytes(CF_UNICODETEXT, 2),
            std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t)));
}

TEST_F(MainWindowTest, CtrlCCopiesEveryColumnOfAShortRow) {
  AppendToReportLog("Cup\r\n");
  RebuildPrizeList();
  const HWND list = Control(kPrizeListId);
  ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  SendKey(list, 'C', true);
  EXPECT_EQ(ClipboardBytes(CF_TEXT, 1), "Cup\t\t");
}

TEST_F(MainWindowTest, CtrlCWithNoRowSelectedLeavesTheClipboardAlone) {
  AppendToReportLog("Cup 10 3\r\n");
  RebuildPrizeList();
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  SendKey(Control(kPrizeListId), 'C', true);
  EXPECT_EQ(ClipboardBytes(CF_TEXT, 1), "");
}

}  // namespace
}  // namespace parvane::testing_app
