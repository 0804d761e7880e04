// The wait for the worker: time-outs, a worker left behind after a time-out,
// and window messages handled (even a second fetch) while a fetch waits.
#include "web/fetch_page.h"

#include <gtest/gtest.h>

#include "text/events_win32.h"
#include "web/fetch_hand_over.h"
#include "web_test_support.h"

namespace parvane {
namespace {

using webtest::kTimeoutMessage;
using webtest::PollUntil;

class FetchWaitTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(fixture::Port(), 0) << "run under tests/fixtures/with_http_fixture.py";
    // Workers left by an earlier time-out end on their own; start from none.
    ASSERT_TRUE(PollUntil([] { return OpenFetchHandOvers() == 0; }));
  }
};

TEST_F(FetchWaitTest, TimeoutStopsTheRequestAndLeavesTheOutputsAlone) {
  // The fixture holds the answer and is never told to let it go: only the
  // program can end this request, by closing its connection.
  Text url = fixture::Url("/slow?hold=never&body=late&setcookie=late%3D1%3B%20path%3D%2Flate-jar");
  Text headers = "untouched", cookies = "untouched";
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, Text("sent=1"), 1, &headers, {}, &cookies), kTimeoutMessage);
  EXPECT_EQ(headers, "untouched");
  EXPECT_EQ(cookies, "untouched");
  // The held connection is closed, and the worker ends by itself and gives
  // its packet file up.
  EXPECT_TRUE(PollUntil([] { return fixture::ClosedWhileHeld("/slow") == 1; }));
  EXPECT_TRUE(PollUntil([] { return OpenFetchHandOvers() == 0; }));
  EXPECT_EQ(fixture::RequestCount("/slow"), 1);
  // The next fetch works, and the cookie of the reply that never came is in
  // no store.
  Text jar = fixture::Url("/late-jar/echo?echo=1");
  const Bytes later = FetchPage(jar, {}, {}, {}, {}, {}, 10);
  EXPECT_NE(later.find("GET /late-jar/echo?echo=1 HTTP/1.1"), std::string::npos) << later;
  EXPECT_EQ(later.find("late=1"), std::string::npos);
}

TEST_F(FetchWaitTest, PassedZeroOrNegativeTimeoutAlwaysTimesOut) {
  for (int seconds : {0, -1}) {
    Text url = fixture::Url("/instant?body=fast");
    Text headers = "untouched";
    EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, seconds, &headers), kTimeoutMessage) << seconds;
    EXPECT_EQ(headers, "untouched");
    EXPECT_TRUE(PollUntil([] { return OpenFetchHandOvers() == 0; }));
  }
}

TEST_F(FetchWaitTest, LeftOutTimeoutIsLongEnoughForASlowishServer) {
  Text url = fixture::Url("/slowish?delay_ms=1200&body=done");
  EXPECT_EQ(FetchPage(url), "done");
}

TEST_F(FetchWaitTest, WorkerThatEndsAfterTheTimeoutStillGivesTheMessage) {
  // A window message handler keeps the waiting thread busy until the time-out
  // has passed and the worker has ended with a complete answer.
  bool handled = false;
  DWORD fetchStart = 0;
  webtest::HandlerWindow window(
      [&] { handled = PollUntil([&] { return GetTickCount() - fetchStart > 1200 && BusyFetchWorkers() == 0; }); });
  ASSERT_TRUE(window.Post());
  Text url = fixture::Url("/ends-late?body=complete");
  fetchStart = GetTickCount();
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, 1), kTimeoutMessage);
  EXPECT_TRUE(handled);
  EXPECT_EQ(fixture::RequestCount("/ends-late"), 1);
  // The worker had ended, so FetchPage closed the packet file itself.
  EXPECT_EQ(OpenFetchHandOvers(), 0);
}

TEST_F(FetchWaitTest, WindowMessagesAreHandledWhileAFetchWaits) {
  int handled = 0;
  webtest::HandlerWindow window([&] { ++handled; });
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(window.Post());
  Text url = fixture::Url("/pumping?delay_ms=200&body=ok");
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, 10), "ok");
  EXPECT_EQ(handled, 3);
}

TEST_F(FetchWaitTest, NestedFetchFromAMessageHandlerFinishesFirstWithItsOwnPacket) {
  // The outer answer is held until the inner fetch, run by a message handler
  // inside the outer wait, has finished.
  Bytes inner;
  bool outerReturned = false;
  bool innerRanDuringOuter = false;
  Text innerHeaders;
  webtest::HandlerWindow window([&] {
    innerRanDuringOuter = !outerReturned;
    Text url = fixture::Url("/nested-inner?body=inner&header=X-Which:%20inner");
    inner = FetchPage(url, {}, {}, {}, {}, {}, 10, &innerHeaders);
    fixture::Get("/__release?name=outer");
  });
  ASSERT_TRUE(window.Post());
  Text url = fixture::Url("/nested-outer?hold=outer&body=outer&header=X-Which:%20outer");
  Text outerHeaders;
  const Bytes outer = FetchPage(url, {}, {}, {}, {}, {}, 10, &outerHeaders);
  outerReturned = true;
  EXPECT_TRUE(innerRanDuringOuter);
  EXPECT_EQ(inner, "inner");
  EXPECT_EQ(outer, "outer");
  EXPECT_NE(innerHeaders.find("X-Which: inner"), std::string::npos);
  EXPECT_NE(outerHeaders.find("X-Which: outer"), std::string::npos);
  EXPECT_EQ(OpenFetchHandOvers(), 0);
}

TEST_F(FetchWaitTest, QuitRequestStaysQueuedForTheMessageLoop) {
  PostQuitMessage(7);
  Text url = fixture::Url("/quit-pending?body=ok");
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, 10), "ok");
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 7u);
}

}  // namespace
}  // namespace parvane
