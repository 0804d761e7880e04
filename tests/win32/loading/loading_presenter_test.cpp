// ShowLoadingWhile: the loading dialog appears only for work that has not
// ended within the delay, lives while the work waits (even while a page is
// fetched), and is gone with all it held, its waiter and its notice window,
// when the work ends. Closing it ends neither the work nor the program.
// The fixture client (winsock2.h) must come before windows.h.
#include "loading_test_support.h"

#include "anim/loading_presenter_win32.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>

#include "text/values.h"
#include "web/fetch_page.h"

namespace parvane {
namespace {

using loadingtest::ClientPixels;
using loadingtest::Duplicate;
using loadingtest::Ended;
using loadingtest::FindLoadingWindow;
using loadingtest::FindNoticeWindow;
using loadingtest::LoadingWindowCreations;
using loadingtest::PollUntil;
using loadingtest::PumpUntil;

// A frame of the artwork lasts 120 ms.
constexpr DWORD kFrameDelayMs = 120;

// What another thread saw of the loading window while the work waited. The
// looks are taken from outside, as a user would see the window.
struct Sighting {
  HWND window = nullptr;
  HANDLE threadWatch = nullptr;  // a duplicate of "Comet_Thread"
  bool threadRunning = false;
  bool imageSet = false;
  HGLOBAL block = nullptr;
  SIZE_T blockSize = 0;
  HANDLE hitMove = nullptr;
  bool pictureChanged = false;
  bool visibleBeforeLooks = false;

  ~Sighting() {
    if (threadWatch) CloseHandle(threadWatch);
  }

  // Waits (bounded) for the loading window and looks at it twice, a frame
  // delay apart, until its picture has changed.
  void Look() {
    if (!PollUntil([&] { return (window = FindLoadingWindow()) != nullptr && IsWindowVisible(window); })) return;
    visibleBeforeLooks = true;
    const HANDLE thread = GetPropA(window, "Comet_Thread");
    if (thread) threadWatch = Duplicate(thread);
    threadRunning = threadWatch && !Ended(threadWatch);
    imageSet = GetPropA(window, "Comet_Image") != nullptr;
    block = GetPropA(window, "Comet_Stream");
    blockSize = block ? GlobalSize(block) : 0;
    hitMove = GetPropA(window, "CometHitMove");
    // The first look once the window has been painted at all.
    std::vector<DWORD> first;
    PollUntil([&] {
      first = ClientPixels(window);
      return loadingtest::PaintedPixels(first) > 96u * 96u / 2;
    });
    pictureChanged = PollUntil([&] {
      Sleep(kFrameDelayMs);
      return ClientPixels(window) != first;
    });
  }
};

void ExpectSightedWhileWaiting(const Sighting& seen) {
  ASSERT_TRUE(seen.visibleBeforeLooks) << "no loading window while the work waited";
  EXPECT_TRUE(seen.threadRunning);
  EXPECT_TRUE(seen.imageSet);
  EXPECT_NE(seen.block, nullptr);
  EXPECT_GT(seen.blockSize, 0u);
  EXPECT_EQ(seen.hitMove, reinterpret_cast<HANDLE>(1));
  EXPECT_TRUE(seen.pictureChanged) << "the animation did not move";
}

// Nothing of the scope is left: no loading window, its thread ended, its
// block freed, no notice window. Given the threads alive before, also no
// thread started meanwhile is still running (not for work that fetched a
// page: WinInet keeps threads of its own).
void ExpectAllGone(const Sighting& seen, const std::set<DWORD>* threadsBefore = nullptr) {
  EXPECT_FALSE(IsWindow(seen.window));
  EXPECT_EQ(FindLoadingWindow(), nullptr);
  ASSERT_NE(seen.threadWatch, nullptr);
  EXPECT_TRUE(Ended(seen.threadWatch)) << "animation thread still running";
  EXPECT_EQ(GlobalSize(seen.block), 0u) << "block not freed";
  EXPECT_EQ(FindNoticeWindow(), nullptr);
  if (!threadsBefore) return;
  for (DWORD id : loadingtest::LiveThreads()) {
    EXPECT_TRUE(threadsBefore->count(id)) << "thread " << id << " outlived the scope";
  }
}

class ShowLoadingWhileTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(creations_.hooked());
    ASSERT_EQ(FindLoadingWindow(), nullptr);
    threadsBefore_ = loadingtest::LiveThreads();
  }
  void TearDown() override { EXPECT_FALSE(loadingtest::TakeQuit()) << "something asked the program to end"; }

  LoadingWindowCreations creations_;
  std::set<DWORD> threadsBefore_;
};

TEST_F(ShowLoadingWhileTest, SlowWorkShowsTheAnimatedDialogUntilItEnds) {
  Sighting seen;
  std::atomic<bool> looked{false};
  std::thread watcher([&] {
    seen.Look();
    looked = true;
  });
  bool dialogThereAtTheEnd = false;
  ShowLoadingWhile([&] {
    // Work that keeps dispatching messages until the watcher is done.
    PumpUntil([&] { return looked.load(); }, 20000);
    dialogThereAtTheEnd = FindLoadingWindow() != nullptr;
  });
  watcher.join();
  ExpectSightedWhileWaiting(seen);
  EXPECT_TRUE(dialogThereAtTheEnd);
  EXPECT_EQ(creations_.count(), 1);
  ExpectAllGone(seen, &threadsBefore_);
}

TEST_F(ShowLoadingWhileTest, WorkThatEndsAtOnceNeverCreatesTheDialog) {
  int runs = 0;
  ShowLoadingWhile([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  ProcessEvents();
  EXPECT_EQ(creations_.count(), 0);
  EXPECT_EQ(FindNoticeWindow(), nullptr);
}

// The delay passes and its notice is queued, but the work ends before it
// dispatches anything: the notice must not open a dialog later on.
TEST_F(ShowLoadingWhileTest, NoticeQueuedAfterTheWorkHasEndedOpensNothing) {
  ShowLoadingWhile([] { ASSERT_TRUE(PollUntil([] { return HIWORD(GetQueueStatus(QS_POSTMESSAGE)) != 0; })); }, 0);
  ProcessEvents();
  EXPECT_EQ(creations_.count(), 0);
  EXPECT_EQ(FindLoadingWindow(), nullptr);
  EXPECT_EQ(FindNoticeWindow(), nullptr);
}

TEST_F(ShowLoadingWhileTest, ClosingTheDialogEndsNeitherTheWorkNorTheProgram) {
  Sighting seen;
  std::atomic<bool> closed{false};
  std::thread user([&] {
    seen.Look();
    if (seen.window) PostMessageA(seen.window, WM_CLOSE, 0, 0);
    PollUntil([&] { return !IsWindow(seen.window); });
    closed = true;
  });
  bool workRanOn = false;
  ShowLoadingWhile([&] {
    PumpUntil([&] { return closed.load(); }, 20000);
    // The work goes on after the close; the dialog does not come back.
    PumpUntil([] { return false; }, 2 * kLoadingDelayMs);
    workRanOn = true;
  });
  user.join();
  ExpectSightedWhileWaiting(seen);
  EXPECT_TRUE(workRanOn);
  EXPECT_EQ(creations_.count(), 1);
  ExpectAllGone(seen, &threadsBefore_);
}

// ---- around a page fetch, as the first prize query runs it

class ShowLoadingAroundFetchTest : public ShowLoadingWhileTest {
 protected:
  void SetUp() override {
    ASSERT_NE(fixture::Port(), 0) << "run under tests/fixtures/with_http_fixture.py";
    ShowLoadingWhileTest::SetUp();
  }
};

TEST_F(ShowLoadingAroundFetchTest, SlowReplyShowsTheDialogWhileItIsPending) {
  Sighting seen;
  std::thread watcher([&] {
    seen.Look();
    fixture::Get("/__release?name=loading-slow");
  });
  Bytes reply;
  ShowLoadingWhile([&] {
    Text url = fixture::Url("/prizes?hold=loading-slow&body=held%20reply");
    reply = FetchPage(url);
  });
  watcher.join();
  EXPECT_EQ(reply, "held reply");
  ExpectSightedWhileWaiting(seen);
  EXPECT_EQ(creations_.count(), 1);
  ExpectAllGone(seen);
}

TEST_F(ShowLoadingAroundFetchTest, FastReplyNeverCreatesTheDialog) {
  Bytes reply;
  ShowLoadingWhile([&] {
    Text url = fixture::Url("/prizes?body=quick%20reply");
    reply = FetchPage(url);
  });
  EXPECT_EQ(reply, "quick reply");
  ProcessEvents();
  EXPECT_EQ(creations_.count(), 0);
  EXPECT_EQ(FindNoticeWindow(), nullptr);
}

}  // namespace
}  // namespace parvane
