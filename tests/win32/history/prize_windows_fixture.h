#pragma once
// The main window with queries fed to it, for the tests of the windows its
// prize list opens (a prize's history, the prize overview): finding those
// windows, clicking, pressing keys and choosing popup menu entries on a
// list, and reading the clipboard.

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "main_window_fixture.h"
#include "query/query_status_text.h"

namespace parvane::testing_app {

// A local time (ms since 1601-01-01, as LocalClockMs gives them) at that
// time of day, on a day of 2022.
constexpr int64_t At(int hour, int minute, int second) {
  return 154'000 * kDayMs + ((int64_t{hour} * 60 + minute) * 60 + second) * 1000;
}

// What ends a prize window's summary line: "，截至 " and the time of its
// figures, then "；" and a later query's status where it brought no rows.
inline const std::string kAsOf = "\xA3\xAC\xBD\xD8\xD6\xC1 ";
inline const std::string kNoteBefore = "\xA3\xBB";
// 查询完成，回复中没有奖品
inline const std::string kNoPrizesWords =
    "\xB2\xE9\xD1\xAF\xCD\xEA\xB3\xC9\xA3\xAC\xBB\xD8\xB8\xB4\xD6\xD0\xC3\xBB\xD3\xD0\xBD\xB1\xC6\xB7";

struct FoundWindows {
  HWND owner;
  std::string className;
  std::vector<HWND> windows;
};

inline BOOL CALLBACK CollectOwnedWindow(HWND window, LPARAM context) {
  auto& found = *reinterpret_cast<FoundWindows*>(context);
  if (ClassNameOf(window) == found.className && GetWindow(window, GW_OWNER) == found.owner) {
    found.windows.push_back(window);
  }
  return TRUE;
}

// This thread's windows of the class that owner owns.
inline std::vector<HWND> OwnedWindowsOf(HWND owner, const std::string& className) {
  FoundWindows found{owner, className, {}};
  EnumThreadWindows(GetCurrentThreadId(), CollectOwnedWindow, reinterpret_cast<LPARAM>(&found));
  return found.windows;
}

struct PlacedControl {
  int id;
  ControlPlace at96;  // its place at 96 DPI
};

// A prize window's layout: beside owner at its top, fully on the screen,
// with the client size and its controls' places of 96 DPI; then, moved to a
// screen of 144 DPI (its client area half as large again), the places half
// as large again. Its list is white where
// no row is, and its columns reach the list's right edge at both scales.
inline void ExpectLaidOutAt96And144Dpi(HWND owner, HWND window, SIZE client96,
                                       const std::vector<PlacedControl>& controls, HWND list) {
  RECT main{}, place{}, client{};
  GetWindowRect(owner, &main);
  GetWindowRect(window, &place);
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, client96.cx);
  EXPECT_EQ(client.bottom, client96.cy);
  EXPECT_EQ(place.top, main.top);
  EXPECT_GE(place.left, 0);
  EXPECT_LE(place.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(ListView_GetBkColor(list), RGB(255, 255, 255)) << "white where no row is";
  const auto expectColumnsFill = [list](int dpi) {
    RECT listClient{};
    GetClientRect(list, &listClient);
    const int columns = Header_GetItemCount(ListView_GetHeader(list));
    int total = 0;
    for (int column = 0; column < columns; ++column) total += ListView_GetColumnWidth(list, column);
    EXPECT_EQ(total, listClient.right) << "the columns reach the list's right edge at " << dpi << " DPI";
  };
  for (const PlacedControl& control : controls) {
    EXPECT_EQ(PlaceInParent(GetDlgItem(window, control.id)), control.at96) << control.id;
  }
  expectColumnsFill(96);

  // What the system suggests: the client area half as large again, in the
  // window's frame (which Wine does not scale).
  const int frameWidth = (place.right - place.left) - client.right;
  const int frameHeight = (place.bottom - place.top) - client.bottom;
  RECT suggested{place.left, place.top, place.left + frameWidth + client.right * 3 / 2,
                 place.top + frameHeight + client.bottom * 3 / 2};
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  for (const PlacedControl& control : controls) {
    const ControlPlace at96 = control.at96;
    EXPECT_EQ(PlaceInParent(GetDlgItem(window, control.id)),
              (ControlPlace{at96.left * 3 / 2, at96.top * 3 / 2, at96.width * 3 / 2, at96.height * 3 / 2}))
        << control.id;
  }
  expectColumnsFill(144);
}

// The clipboard's text (CF_TEXT).
inline std::string ClipboardText() {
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

// Sends key to control as if Ctrl were held down.
inline void SendWithCtrl(HWND control, WPARAM key) {
  WithCtrl(true, [&] { SendMessageW(control, WM_KEYDOWN, key, 0); });
}

// The centre of a report list's row, a little right of its left edge.
inline POINT RowCentreIn(HWND list, int row) {
  RECT bounds{};
  bounds.left = LVIR_BOUNDS;
  SendMessageW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
  return {bounds.left + 40, (bounds.top + bounds.bottom) / 2};
}

inline void DoubleClickRow(HWND list, int row) {
  const POINT at = RowCentreIn(list, row);
  SendMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  SendMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  DrainMessages();
}

inline void PressEnterOnRow(HWND list, int row) {
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
  ListView_SetItemState(list, row, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
  SetFocus(list);
  SendMessageW(list, WM_KEYDOWN, VK_RETURN, 0);
  DrainMessages();
}

// What a popup menu held when it opened, and the keys that then go to it.
struct MenuVisit {
  HWND owner = nullptr;
  std::vector<WPARAM> keys;
  std::vector<UINT> states;           // GetMenuState of each entry by position; empty when it never opened
  std::vector<std::string> captions;  // each entry's, as GBK ("" for a separator)
  std::vector<UINT> ids;              // each entry's identifier (0 for a separator)
  UINT defaultId = 0;                 // the default entry's, drawn bold
  RECT place{};                       // the menu's window
};
inline MenuVisit*& CurrentMenuVisit() {
  static MenuVisit* visit = nullptr;
  return visit;
}

// Once the menu loop goes idle: the menu's entries' states are read and the
// keys posted to it.
inline LRESULT CALLBACK VisitMenu(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
  MenuVisit* const visit = CurrentMenuVisit();
  if (code == HC_ACTION && visit && sent->hwnd == visit->owner && sent->message == WM_ENTERIDLE &&
      sent->wParam == MSGF_MENU) {
    CurrentMenuVisit() = nullptr;
    const HWND menuWindow = reinterpret_cast<HWND>(sent->lParam);
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    GetWindowRect(menuWindow, &visit->place);
    for (int entry = 0; menu && entry < GetMenuItemCount(menu); ++entry) {
      visit->states.push_back(GetMenuState(menu, static_cast<UINT>(entry), MF_BYPOSITION));
      char caption[64] = {};
      GetMenuStringA(menu, static_cast<UINT>(entry), caption, sizeof caption, MF_BYPOSITION);
      visit->captions.emplace_back(caption);
      visit->ids.push_back(GetMenuItemID(menu, entry));
    }
    if (menu) visit->defaultId = GetMenuDefaultItem(menu, FALSE, 0);
    for (const WPARAM key : visit->keys) PostMessageA(sent->hwnd, WM_KEYDOWN, key, 0);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
inline void CALLBACK GiveUpOnMenu(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }

// Opens a menu at owner by open() and hands it the keys; returns what the
// menu held.
template <typename Open>
MenuVisit VisitMenuOpenedBy(HWND owner, std::vector<WPARAM> keys, Open open) {
  MenuVisit visit;
  visit.owner = owner;
  visit.keys = std::move(keys);
  CurrentMenuVisit() = &visit;
  const HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, VisitMenu, nullptr, GetCurrentThreadId());
  const UINT_PTR timer = SetTimer(nullptr, 0, 5000, GiveUpOnMenu);
  open();
  DrainMessages();
  KillTimer(nullptr, timer);
  UnhookWindowsHookEx(hook);
  CurrentMenuVisit() = nullptr;
  return visit;
}

// Right-clicks list at (x, y) (its client area) and hands the keys to the
// menu that opens at owner; returns what the menu held.
inline MenuVisit VisitListMenu(HWND owner, HWND list, POINT at, std::vector<WPARAM> keys) {
  // The cursor where the click is: a mouse move the system makes up while
  // the list waits for the button's release (a window shown or moved over
  // the cursor) then stays within the click's drag distance, so the list
  // takes the click for a click rather than the start of a drag.
  POINT screen = at;
  ClientToScreen(list, &screen);
  SetCursorPos(screen.x, screen.y);
  DrainMessages();
  return VisitMenuOpenedBy(owner, std::move(keys), [&] {
    PostMessageA(list, WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    SendMessageA(list, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
  });
}

// The menu Shift+F10 or the context-menu key on list opens: the list's
// WM_CONTEXTMENU at (-1, -1) to owner.
inline MenuVisit VisitListMenuByKeys(HWND owner, HWND list, std::vector<WPARAM> keys) {
  return VisitMenuOpenedBy(owner, std::move(keys), [&] {
    SendMessageA(owner, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), MAKELPARAM(-1, -1));
  });
}

// Posts the key to target, with Ctrl held down or not, and hands it on as
// the program's loops do.
inline void PressKeyIn(HWND target, WPARAM key, bool ctrl) {
  WithCtrl(ctrl, [&] {
    PostMessageA(target, WM_KEYDOWN, key, 1);
    HandOnQueued();
  });
  DrainMessages();
}

// The shown main window, its prize list, and queries fed to it as the
// report lines they log.
class PrizeWindowsTest : public ShownMainWindowTest {
 protected:
  void SetUp() override {
    ShownMainWindowTest::SetUp();
    list_ = Control(kPrizeListId);
  }

  // A query that ended at atMs (local ms, as LocalClockMs gives them) with
  // the prizes of lines (one a line; none: it listed no prize).
  void Query(const std::string& lines, int64_t atMs = LocalClockMs()) {
    AppendToReportLog(lines);
    const auto prizes = static_cast<size_t>(std::count(lines.begin(), lines.end(), '\n'));
    EndQuery({atMs, prizes > 0 ? QueryOutcome{QueryOutcomeKind::kPrizes, prizes, ""}
                               : QueryOutcome{QueryOutcomeKind::kNoPrizes, 0, ""}});
  }
  // A query that ended as end tells and logged nothing (a failed one).
  void EndQuery(const QueryEnd& end) {
    RebuildPrizeList(end);
    DrainMessages();
  }

  HWND list_ = nullptr;
};

}  // namespace parvane::testing_app
