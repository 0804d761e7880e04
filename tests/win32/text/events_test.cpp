// The event pump and the uptime clock, on a message-only window of the test thread.
#include "text/events_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace parvane {
namespace {

// Posts messages to a message-only window and compares what its procedure recorded with what
// ProcessEvents is expected to dispatch. RecordingProc is a plain callback without access to the
// fixture, so it writes through the global pointer received, which SetUp aims at the fixture's
// vector and TearDown resets. The window tests share the thread's one queue, so it is drained
// before and after each of them. The uptime test needs no window and checks Uptime against
// GetTickCount.
constexpr UINT kFirst = WM_APP + 1;
constexpr UINT kSecond = WM_APP + 2;
constexpr UINT kThird = WM_APP + 3;

// The messages the window received, in order.
std::vector<UINT>* received = nullptr;

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (received && (message >= WM_APP || message == WM_KEYDOWN || message == WM_CHAR)) received->push_back(message);
  return DefWindowProcA(window, message, wParam, lParam);
}

class ProcessEventsTest : public testing::Test {
 protected:
  void SetUp() override {
    received = &messages_;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = &RecordingProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ParvaneEventsTest";
    // The class stays registered after the first test of a process. A later registration then
    // fails, and the window is created from the first one, which has the same procedure.
    RegisterClassA(&windowClass);
    window_ = CreateWindowExA(0, "ParvaneEventsTest", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance,
                              nullptr);
    ASSERT_NE(window_, nullptr);
    // Drain before clearing: PeekMessageA can itself deliver sent messages to the window
    // procedure, and those must not count either.
    DrainQueue();
    messages_.clear();
  }
  void TearDown() override {
    DestroyWindow(window_);
    DrainQueue();
    received = nullptr;
  }
  // Takes every message off the queue, quit requests included.
  static void DrainQueue() {
    MSG msg;
    // Unlike GetMessageA, PeekMessageA returns nonzero for WM_QUIT too, so the loop carries on
    // past it.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  HWND window_ = nullptr;
  std::vector<UINT> messages_;
};

TEST_F(ProcessEventsTest, DispatchesEveryPendingMessageInOrder) {
  ASSERT_TRUE(PostMessageA(window_, kFirst, 0, 0));
  ASSERT_TRUE(PostMessageA(window_, kSecond, 0, 0));
  ASSERT_TRUE(PostMessageA(window_, kThird, 0, 0));
  ProcessEvents();
  EXPECT_EQ(messages_, (std::vector<UINT>{kFirst, kSecond, kThird}));
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(ProcessEventsTest, ReturnsAtOnceOnAnEmptyQueue) {
  ProcessEvents();
  EXPECT_TRUE(messages_.empty());
}

TEST_F(ProcessEventsTest, TranslatesKeysIntoCharacters) {
  // The low word is the repeat count and bits 16 to 23 hold the scan code: scan code 0x1E gives
  // 0x001E0001.
  ASSERT_TRUE(PostMessageA(window_, WM_KEYDOWN, 'A', 1 | (MapVirtualKeyA('A', MAPVK_VK_TO_VSC) << 16)));
  ProcessEvents();
  // TranslateMessage posted a WM_CHAR, which the same call dispatched.
  EXPECT_EQ(messages_, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR}));
}

TEST_F(ProcessEventsTest, LeavesAQuitRequestQueued) {
  ASSERT_TRUE(PostMessageA(window_, kFirst, 0, 0));
  // This sets a flag, and WM_QUIT appears once no posted messages remain. PostThreadMessageA in
  // the next test instead queues it between two messages.
  PostQuitMessage(7);
  ProcessEvents();
  EXPECT_EQ(messages_, (std::vector<UINT>{kFirst}));
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(ProcessEventsTest, StopsAtAQuitRequestInTheQueue) {
  ASSERT_TRUE(PostMessageA(window_, kFirst, 0, 0));
  ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), WM_QUIT, 3, 0));
  ASSERT_TRUE(PostMessageA(window_, kSecond, 0, 0));
  ProcessEvents();
  EXPECT_EQ(messages_, (std::vector<UINT>{kFirst}));
  ProcessEvents();  // still stopped in front of the quit request
  EXPECT_EQ(messages_, (std::vector<UINT>{kFirst}));
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3u);
  ProcessEvents();
  EXPECT_EQ(messages_, (std::vector<UINT>{kFirst, kSecond}));
}

TEST(Uptime, FollowsTheTickCountAndAdvances) {
  const uint32_t before = GetTickCount();
  const uint32_t start = Uptime();
  EXPECT_LE(start - before, 1000u);  // unsigned: also right across a wrap-around
  // Poll, with a bound, until the clock has moved on.
  uint32_t now = start;
  // The tick count moves in steps of several milliseconds, so some polls may still read the start
  // value.
  for (int i = 0; i < 5000 && now == start; ++i) {
    Sleep(1);
    now = Uptime();
  }
  EXPECT_NE(now, start);
  EXPECT_LE(now - start, 60000u);
}

}  // namespace
}  // namespace parvane
