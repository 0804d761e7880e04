// The window by keyboard alone and through a screen reader: where the focus
// is once the window shows and when it is activated again, Tab and
// Shift+Tab between the controls that take input, the query status as a
// live region and the names a screen reader gives the controls.
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "holders/bound_entry_win32.h"
#include "main_window_fixture.h"

namespace parvane::testing_app {
namespace {

// Sets whether Shift is down, as the thread's key state has it.
void HoldShift(bool down) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_SHIFT] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

// Presses the key on the control that has the focus, as the program's loop
// hands it on.
void PressKey(WPARAM key, bool shift = false) {
  HoldShift(shift);
  PostMessageA(GetFocus(), WM_KEYDOWN, key, 1);
  PostMessageA(GetFocus(), WM_KEYUP, key, MAKELPARAM(1, 0xC000));  // once, released after being down
  HandOnQueued();
  HoldShift(false);
}

class KeyboardFocusTest : public ShownMainWindowTest {
 protected:
  int FocusedId() const {
    const HWND focus = GetFocus();
    if (focus == hwnd_) return 0;
    return focus && GetParent(focus) == hwnd_ ? GetDlgCtrlID(focus) : -1;
  }
};

TEST_F(KeyboardFocusTest, FocusIsOnThePrizeListOnceTheWindowShows) {
  ASSERT_EQ(GetActiveWindow(), hwnd_);
  EXPECT_EQ(FocusedId(), kPrizeListId);
}

TEST_F(KeyboardFocusTest, ArrowKeysMoveThroughThePrizesAtOnce) {
  AppendToReportLog("Cup 10 3\r\nMug 5 1\r\nPen 7 7\r\n");
  RebuildPrizeList();
  const HWND list = Control(kPrizeListId);
  for (const int row : {0, 1, 2}) {
    PressKey(VK_DOWN);
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), row);
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), row);
  }
}

TEST_F(KeyboardFocusTest, ActivatedAgainTheWindowGivesTheFocusBackToTheControlThatHadIt) {
  for (const int id : {kSiteAddressBoxId, kPrizeListId}) {
    SCOPED_TRACE(id);
    SetFocus(Control(id));
    const HWND other =
        CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    SetActiveWindow(other);
    DrainMessages();
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(FocusedId(), -1);
    SetActiveWindow(hwnd_);
    DrainMessages();
    EXPECT_EQ(GetActiveWindow(), hwnd_);
    EXPECT_EQ(FocusedId(), id);
    DestroyWindow(other);
    DrainMessages();
  }
}

TEST_F(KeyboardFocusTest, TabAndShiftTabGoRoundTheListAndTheAddressBoxOnly) {
  struct Step {
    bool shift;
    int focused;  // after the key
  };
  const std::vector<Step> steps = {
      {false, kSiteAddressBoxId}, {false, kPrizeListId},     {false, kSiteAddressBoxId},
      {true, kPrizeListId},       {true, kSiteAddressBoxId}, {true, kPrizeListId},
  };
  ASSERT_EQ(FocusedId(), kPrizeListId);
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    PressKey(VK_TAB, steps[i].shift);
    EXPECT_EQ(FocusedId(), steps[i].focused);
  }
}

TEST_F(KeyboardFocusTest, TabFromAControlOutsideTheCycleGoesToItsEnds) {
  // The report log and the query button lie right of the client area: only
  // the program's own code can put the focus there, never a key.
  for (const int outside : {kReportLogId, kQueryButtonId}) {
    for (const bool shift : {false, true}) {
      SCOPED_TRACE(std::to_string(outside) + (shift ? " shift" : ""));
      SetFocus(Control(outside));
      PressKey(VK_TAB, shift);
      EXPECT_EQ(FocusedId(), shift ? kSiteAddressBoxId : kPrizeListId);
    }
  }
}

TEST_F(KeyboardFocusTest, TheAddressBoxKeepsItsOwnKeys) {
  const HWND box = Control(kSiteAddressBoxId);
  PressKey(VK_TAB);
  ASSERT_EQ(GetFocus(), box);
  SendMessageA(box, EM_SETSEL, 0, 0);
  PressKey(VK_END);
  DWORD start = 0, end = 0;
  SendMessageA(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const DWORD length = static_cast<DWORD>(GetWindowTextLengthA(box));
  EXPECT_EQ(start, length);
  PressKey(VK_HOME, true);  // Shift+Home selects back to the start
  SendMessageA(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, length);
  EXPECT_EQ(GetFocus(), box);
}

// ---- the live region

TEST_F(MainWindowTest, EachNewQueryStatusRaisesTheLiveRegionEventForTheStatusControl) {
  const HWND status = Control(kQueryStatusId);
  const std::string waiting = "12:34:56 \xD5\xFD\xD4\xDA\xB2\xE9\xD1\xAF\xA1\xAD";  // 正在查询…
  const std::string found =
      "12:34:57 \xB2\xE9\xD1\xAF\xCD\xEA\xB3\xC9\xA3\xAC"
      "5 \xCF\xEE\xBD\xB1\xC6\xB7";  // 查询完成，5 项奖品
  LiveRegionListener listener;
  ASSERT_TRUE(listener.listening());
  ShowQueryStatus(waiting);
  DrainMessages();
  ShowQueryStatus(found);
  DrainMessages();
  ShowQueryStatus(found);  // the same text again: nothing new to read out
  DrainMessages();
  const std::vector<LiveRegionEvent> expected = {
      {status, OBJID_CLIENT, CHILDID_SELF, waiting},
      {status, OBJID_CLIENT, CHILDID_SELF, found},
  };
  EXPECT_EQ(listener.events(), expected);
}

// ---- accessible names, as a screen reader asks for them

// The name the platform's accessibility layer gives the control's client
// object, as GBK; "(none)" when it gives no object or no name.
std::string AccessibleName(HWND control) {
  static const auto pAccessibleObjectFromWindow = PARVANE_BIND("oleacc.dll", AccessibleObjectFromWindow);
  IAccessible* accessible = nullptr;
  if (FAILED(pAccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(&accessible))) ||
      !accessible) {
    return "(none)";
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  const HRESULT got = accessible->get_accName(self, &name);
  accessible->Release();
  if (got != S_OK || !name) return "(none)";
  const int units = static_cast<int>(SysStringLen(name));
  std::string gbk(static_cast<size_t>(units) * 2, '\0');
  gbk.resize(static_cast<size_t>(WideCharToMultiByte(936, 0, name, units, gbk.data(), units * 2, nullptr, nullptr)));
  SysFreeString(name);
  return gbk;
}

TEST_F(MainWindowTest, TheListAndTheAddressBoxHaveAccessibleNames) {
  EXPECT_EQ(AccessibleName(Control(kPrizeListId)), "\xBD\xB1\xC6\xB7\xC1\xD0\xB1\xED");  // 奖品列表
  // The label beside it: →Corvent官方网站：
  EXPECT_EQ(AccessibleName(Control(kSiteAddressBoxId)),
            "\xA1\xFA"
            "Corvent\xB9\xD9\xB7\xBD\xCD\xF8\xD5\xBE\xA3\xBA");
}

}  // namespace
}  // namespace parvane::testing_app
