#pragma once
// A live MainWindow for the window tests, with actions that record which
// handler ran, and helpers that read controls back.

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window_keys_win32.h"
#include "app/main_window_win32.h"
#include "app/user_interface_win32.h"
#include "system/local_clock_win32.h"
#include "text/events_win32.h"

namespace parvane::testing_app {

// The prize list rebuilt as the end of a query that listed prizes, now: the
// tests that feed queries as the report lines they log, and read only the
// rows. Those that tell a query's end give it (the program's own call).
using parvane::RebuildPrizeList;
inline std::optional<PrizeChanges> RebuildPrizeList() {
  return RebuildPrizeList(QueryEnd{LocalClockMs(), {QueryOutcomeKind::kPrizes, 0, ""}});
}

// What the window's actions were asked to do, in order.
inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}
inline void RecordInstallSkin() { Events().emplace_back("InstallSkin"); }
inline void RecordPrizeQuery() { Events().emplace_back("PrizeQuery"); }

// Dispatches what is queued; returns whether a WM_QUIT was among it.
inline bool DrainMessages() {
  bool quit = false;
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      quit = true;
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return quit;
}

// Hands on what is queued the way the program's loops do, the program's
// keys included.
inline void HandOnQueued() {
  SetMessagePreview(TranslateProgramKeys);
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message != WM_QUIT) HandOnMessage(message);
  }
  SetMessagePreview(nullptr);
}

// Runs act with Ctrl held down (or not) as the thread's key state has it,
// the state as it was again afterwards.
template <typename Act>
void WithCtrl(bool down, Act act) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  const BYTE before = keys[VK_CONTROL];
  keys[VK_CONTROL] = down ? 0x80 : 0;
  SetKeyboardState(keys);
  act();
  keys[VK_CONTROL] = before;
  SetKeyboardState(keys);
}

struct ControlPlace {
  int left, top, width, height;
  bool operator==(const ControlPlace&) const = default;
};

inline ControlPlace PlaceInParent(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

inline std::string WindowText(HWND window) {
  std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

inline std::string ClassNameOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

inline std::string ListCellText(HWND list, int item, int column) {
  char buffer[1024] = {};
  LVITEMA cell{};
  cell.iSubItem = column;
  cell.pszText = buffer;
  cell.cchTextMax = sizeof buffer;
  SendMessageA(list, LVM_GETITEMTEXTA, item, reinterpret_cast<LPARAM>(&cell));
  return buffer;
}

using Rows = std::vector<std::vector<std::string>>;
inline Rows ListRows(HWND list) {
  Rows rows;
  const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int item = 0; item < count; ++item) {
    rows.push_back({ListCellText(list, item, 0), ListCellText(list, item, 1), ListCellText(list, item, 2)});
  }
  return rows;
}

// A live-region event as a screen reader hears it.
struct LiveRegionEvent {
  HWND window;
  LONG object;
  LONG child;
  std::string text;  // the window's text when the event came
  bool operator==(const LiveRegionEvent&) const = default;
};

// The live-region events of this process while it lives, heard out of
// context, as a screen reader in its own process listens: the events arrive
// through this thread's message queue (DrainMessages hands them on).
class LiveRegionListener {
 public:
  LiveRegionListener() {
    heard() = &events_;
    hook_ = SetWinEventHook(kEvent, kEvent, nullptr, Record, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  }
  ~LiveRegionListener() {
    if (hook_) UnhookWinEvent(hook_);
    heard() = nullptr;
  }
  LiveRegionListener(const LiveRegionListener&) = delete;
  LiveRegionListener& operator=(const LiveRegionListener&) = delete;

  bool listening() const { return hook_ != nullptr; }
  const std::vector<LiveRegionEvent>& events() const { return events_; }

 private:
  static constexpr DWORD kEvent = 0x8019;  // EVENT_OBJECT_LIVEREGIONCHANGED
  static std::vector<LiveRegionEvent>*& heard() {
    static std::vector<LiveRegionEvent>* events = nullptr;
    return events;
  }
  static void CALLBACK Record(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (event == kEvent && heard()) heard()->push_back({window, object, child, WindowText(window)});
  }

  HWINEVENTHOOK hook_ = nullptr;
  std::vector<LiveRegionEvent> events_;
};

class MainWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { SetUpUserInterface(); }

  // What the window's events run: by default they only record themselves.
  virtual MainWindowActions Actions() const { return {RecordInstallSkin, RecordPrizeQuery}; }

  void SetUp() override {
    Events().clear();
    window_ = MainWindow::Create(Actions());
    ASSERT_NE(window_, nullptr);
    hwnd_ = window_->hwnd();
    ASSERT_TRUE(IsWindow(hwnd_));
  }

  void TearDown() override {
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
    DrainMessages();
  }

  HWND Control(int id) const { return GetDlgItem(hwnd_, id); }

  MainWindow* window_ = nullptr;
  HWND hwnd_ = nullptr;
};

// The same window shown and active, as the program shows it.
class ShownMainWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    UpdateWindow(hwnd_);
    DrainMessages();
  }
};

}  // namespace parvane::testing_app
