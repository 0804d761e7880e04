// The fetch packet, the scheme rule, the time-out rules, the ceiling on a
// body and the hand-over of the packet file between FetchPage and its worker.
#include "web/fetch_packet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

#include "text/memory_file.h"
#include "web/fetch_hand_over.h"
#include "web/fetch_timing.h"
#include "web/reply_ceiling.h"

namespace parvane {
namespace {

// The case has no field for AddDefaultScheme's return value: the test derives it from whether url
// and fetched differ.
struct SchemeCase {
  const char* url;
  const char* fetched;
};

// The match is exact in case and starts at the first byte. Capitals in the scheme or a blank in
// front of it therefore count as no scheme, and so does any other scheme such as ftp.
const SchemeCase kSchemeCases[] = {
    {"example.com/a", "http://example.com/a"},
    {"http://example.com", "http://example.com"},
    {"https://example.com", "https://example.com"},
    {"HTTP://example.com", "http://HTTP://example.com"},
    {"Https://example.com", "http://Https://example.com"},
    {" http://example.com", "http:// http://example.com"},
    {"ftp://example.com", "http://ftp://example.com"},
};

class SchemeTest : public testing::TestWithParam<SchemeCase> {};

TEST_P(SchemeTest, HttpIsPutInFrontOfAnAddressWithoutScheme) {
  Text url = GetParam().url;
  // The address is changed in place, and the result tells whether it was. Wrapping one side in
  // Text makes != compare characters; two bare const char* would compare addresses.
  EXPECT_EQ(AddDefaultScheme(url), Text(GetParam().url) != GetParam().fetched);
  EXPECT_EQ(url, GetParam().fetched);
}

INSTANTIATE_TEST_SUITE_P(Cases, SchemeTest, testing::ValuesIn(kSchemeCases));

TEST(FetchPacketTest, RequestPacketWithoutOptions) {
  const FetchPacket packet = MakeRequestPacket("http://h/", {}, {}, {}, {}, {}, {});
  // Options left out become empty members, so the packet keeps its seven places. The verb and the
  // last member are the exceptions, as each has a default of its own.
  EXPECT_EQ(packet, (FetchPacket{"http://h/", "GET", "", "", "", "", "\xD5\xE6"}));
}

TEST(FetchPacketTest, RequestPacketWithEveryOption) {
  const FetchPacket packet =
      MakeRequestPacket("http://h/", 1, Text("p:1"), Text("X: 1\r\n"), Bytes("a\0b", 3), Text("k=v"), false);
  EXPECT_EQ(packet, (FetchPacket{"http://h/", "POST", "p:1", "X: 1\r\n", Bytes("a\0b", 3), "k=v", "\xBC\xD9"}));
}

TEST(FetchPacketTest, OnlyMethodOneIsPost) {
  // The method is compared with 1, not tested for being non-zero, so 2 and -1 give GET as well.
  for (int method : {0, 2, -1}) {
    EXPECT_EQ(Member(MakeRequestPacket("http://h/", method, {}, {}, {}, {}, {}), kPacketVerb), "GET") << method;
  }
}

TEST(FetchPacketTest, TravelsThroughItsFileInTheStoredForm) {
  const int file = OpenMemoryFile();
  const FetchPacket sent{"ab", "", Bytes("\0c", 2), "", "", "", "x"};
  ASSERT_TRUE(WritePacket(file, sent));
  // Starting with an old member shows that ReadPacket replaces what the packet held and does not
  // append to it.
  FetchPacket back{"stale"};
  ASSERT_TRUE(ReadPacket(file, back));
  EXPECT_EQ(back, sent);

  // A shorter answer written over the request leaves the request's tail behind.
  ASSERT_TRUE(WritePacket(file, FetchPacket(7)));
  // Reading has to stop after the seventh member, since bytes of the first packet still follow it
  // in the file.
  ASSERT_TRUE(ReadPacket(file, back));
  EXPECT_EQ(back, FetchPacket(7));
  CloseFile(file);
}

TEST(FetchPacketTest, AFileThatEndsEarlyIsAFailedRead) {
  const int file = OpenMemoryFile();
  // Six members, one short of a packet: the read must report failure and not pass off a short
  // packet as complete.
  ASSERT_TRUE(WriteData(file, FetchPacket{"a", "b", "c", "d", "e", "f"}));
  FetchPacket back;
  EXPECT_FALSE(ReadPacket(file, back));
  CloseFile(file);
}

TEST(FetchTimingTest, TimeoutMilliseconds) {
  EXPECT_EQ(TimeoutMilliseconds(std::nullopt), 60000);
  EXPECT_EQ(TimeoutMilliseconds(0), 0);
  EXPECT_EQ(TimeoutMilliseconds(7), 7000);
  EXPECT_EQ(TimeoutMilliseconds(-2), -2000);
  // 3000000 * 1000 - 4294967296 = -1294967296. WaitPassResult treats a negative time-out as
  // already over, so such a wait ends on its first pass.
  EXPECT_EQ(TimeoutMilliseconds(3000000), -1294967296);  // 3e9 in 32 bits
}

// start and now are unsigned tick counts, so now - start stays right across a wrap, while
// timeoutMs is signed and may be negative.
struct PassCase {
  int waited;
  uint32_t start;
  uint32_t now;
  int32_t timeoutMs;
  int result;
};

// Elapsed time is checked before the wait's own result: 999 of 1000 ms lets that result through,
// 1000 turns even a 0 into 258. In the last row 0x300 + 0x100 = 1024 ms have passed. The
// comparison must be signed, or -5000 would become a huge limit.
const PassCase kPassCases[] = {
    {0, 1000, 1999, 1000, 0},    // worker ended in time
    {0, 1000, 2000, 1000, 258},  // ended, but the time is up
    {258, 1000, 2000, 1000, 258},
    {1, 1000, 1500, 1000, 1},                // input waiting: wait again
    {-1, 1000, 1500, 1000, -1},              // the wait failed: wait again
    {0, 1000, 1000, 0, 258},                 // a time-out of 0 always times out
    {0, 1000, 1000, -5000, 258},             // so does a negative one
    {0, 0xFFFFFF00u, 0x000000F0u, 1000, 0},  // the clock wrapped: 496 ms passed
    {0, 0xFFFFFF00u, 0x00000300u, 1000, 258},
};

class WaitPassTest : public testing::TestWithParam<PassCase> {};

TEST_P(WaitPassTest, ElapsedTimeDecides) {
  const PassCase& c = GetParam();
  EXPECT_EQ(WaitPassResult(c.waited, c.start, c.now, c.timeoutMs), c.result);
}

INSTANTIATE_TEST_SUITE_P(Cases, WaitPassTest, testing::ValuesIn(kPassCases));

// Adding held and more first would wrap: the largest size_t plus 1 is 0, which would seem to fit
// under 10.
TEST(ReplyCeilingTest, ABodyExactlyAtTheCeilingIsKeptOneBytePastIsRefused) {
  constexpr size_t kMost = std::numeric_limits<size_t>::max();
  const struct {
    size_t held;
    size_t more;
    size_t ceiling;
    bool stays;
  } cases[] = {
      {0, 10, 10, true},  // one read of the whole ceiling
      {8, 2, 10, true},   // the read that reaches it exactly
      {10, 0, 10, true},
      {9, 2, 10, false},  // one byte past
      {10, 1, 10, false},
      {0, 11, 10, false},
      {kMost, 1, 10, false},  // no wrap-around either way
      {1, kMost, 10, false},
      {kReplyBodyCeiling - 2048, 2048, kReplyBodyCeiling, true},  // the worker's last full read
      {kReplyBodyCeiling - 2047, 2048, kReplyBodyCeiling, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StaysWithinCeiling(c.held, c.more, c.ceiling), c.stays) << c.held << " + " << c.more;
  }
  // Without a third argument the ceiling is kReplyBodyCeiling.
  EXPECT_TRUE(StaysWithinCeiling(kReplyBodyCeiling, 0));
  EXPECT_FALSE(StaysWithinCeiling(kReplyBodyCeiling, 1));
  // More than the 64 MiB the fault tests read whole; the figure the texts name.
  EXPECT_EQ(kReplyBodyCeiling, size_t{128} << 20);
  // 网页超过 128 MB，已停止接收。
  EXPECT_EQ(TooLargeMessage(),
            "\xCD\xF8\xD2\xB3\xB3\xAC\xB9\xFD 128 MB\xA3\xAC\xD2\xD1\xCD\xA3\xD6\xB9\xBD\xD3\xCA\xD5\xA1\xA3");
}

// SeekToStart fails for a closed file, which makes it a probe. It also moves the position of an
// open one, so it suits only tests that read nothing afterwards.
bool IsOpen(int file) { return SeekToStart(file); }

TEST(FetchHandOverTest, NormalEndLeavesTheFileToTheCallerUntilItCloses) {
  // The count covers the whole table, so the tests compare it with its value at the start, not
  // with zero.
  const int before = OpenFetchHandOvers();
  const int file = OpenMemoryFile();
  BeginFetchHandOver(file, 1000);
  EndWorkerUse(file);
  EXPECT_TRUE(IsOpen(file));
  EXPECT_FALSE(IsFetchAbandoned(file));
  CloseFetchFile(file);
  EXPECT_FALSE(IsOpen(file));
  EXPECT_EQ(OpenFetchHandOvers(), before);
}

TEST(FetchHandOverTest, AbandonedFileIsClosedByTheWorkerWhenItEnds) {
  const int before = OpenFetchHandOvers();
  const int file = OpenMemoryFile();
  BeginFetchHandOver(file, 1000);
  // Giving up first only marks the hand-over. The file and its entry stay until EndWorkerUse, so
  // that a worker still writing has a file to write to.
  AbandonFetchFile(file);
  EXPECT_TRUE(IsFetchAbandoned(file));
  EXPECT_TRUE(IsOpen(file));  // still the worker's
  EXPECT_EQ(OpenFetchHandOvers(), before + 1);
  EndWorkerUse(file);
  EXPECT_FALSE(IsOpen(file));
  EXPECT_EQ(OpenFetchHandOvers(), before);
}

TEST(FetchHandOverTest, AbandoningAfterTheWorkerEndedClosesAtOnce) {
  const int before = OpenFetchHandOvers();
  const int file = OpenMemoryFile();
  BeginFetchHandOver(file, 1000);
  EndWorkerUse(file);
  // No worker is left to close the file later, so giving up has to do it here.
  AbandonFetchFile(file);
  EXPECT_FALSE(IsOpen(file));
  EXPECT_EQ(OpenFetchHandOvers(), before);
}

TEST(FetchHandOverTest, WorkerEndAndAbandonRacingCloseTheFileExactlyOnce) {
  const int before = OpenFetchHandOvers();
  for (int round = 0; round < 500; ++round) {
    const int file = OpenMemoryFile();
    BeginFetchHandOver(file, 1000);
    std::thread worker([file] {
      WriteText(file, "answer");
      EndWorkerUse(file);
    });
    AbandonFetchFile(file);
    // The checks must wait for the join: if giving up came first, the file is closed on the
    // worker's thread.
    worker.join();
    ASSERT_FALSE(IsOpen(file)) << round;
    ASSERT_EQ(OpenFetchHandOvers(), before) << round;
  }
}

// Stand-ins for WinInet handles: only their identity matters here.
void* FakeHandle(int n) { return reinterpret_cast<void*>(static_cast<intptr_t>(0x1000 + n)); }

// A handle belongs to one side at a time. A successful reclaim leaves closing to the worker; a
// handle in AbandonFetchFile's result is the caller's to close.
TEST(FetchHandOverTest, SharedHandlesGoBackToWhicheverSideTakesThemFirst) {
  const int file = OpenMemoryFile();
  BeginFetchHandOver(file, 2500);
  EXPECT_EQ(FetchTimeoutMs(file), 2500);
  ASSERT_TRUE(ShareWorkerHandle(file, FakeHandle(1)));
  ASSERT_TRUE(ShareWorkerHandle(file, FakeHandle(2)));
  ASSERT_TRUE(ShareWorkerHandle(file, FakeHandle(3)));
  EXPECT_TRUE(ReclaimWorkerHandle(file, FakeHandle(3)));   // the worker closes this one
  EXPECT_FALSE(ReclaimWorkerHandle(file, FakeHandle(3)));  // and only once
  // Giving up takes the rest, newest first; the worker can no longer reclaim
  // them, share new ones, or store anything.
  EXPECT_EQ(AbandonFetchFile(file), (std::vector<void*>{FakeHandle(2), FakeHandle(1)}));
  EXPECT_FALSE(ReclaimWorkerHandle(file, FakeHandle(1)));
  EXPECT_FALSE(ReclaimWorkerHandle(file, FakeHandle(2)));
  EXPECT_FALSE(ShareWorkerHandle(file, FakeHandle(4)));
  bool ran = false;
  EXPECT_FALSE(RunUnlessAbandoned(file, [&] { ran = true; }));
  EXPECT_FALSE(ran);
  // The worker has to report its end even after losing its handles, because this call closes the
  // file.
  EndWorkerUse(file);
  EXPECT_FALSE(IsOpen(file));
}

TEST(FetchHandOverTest, FetchThatWaitsToTheEndRunsTheWorkersEffects) {
  const int file = OpenMemoryFile();
  BeginFetchHandOver(file, 1000);
  bool ran = false;
  EXPECT_TRUE(RunUnlessAbandoned(file, [&] { ran = true; }));
  EXPECT_TRUE(ran);
  EndWorkerUse(file);
  EXPECT_EQ(AbandonFetchFile(file), std::vector<void*>{});
  EXPECT_FALSE(IsOpen(file));
}

// Wherever the abandon falls, the two lists together must hold each handle once. If it comes after
// handle 0 was shared, the caller gets 0, the sharing of 1 and 2 is refused, and the worker closes
// those two itself.
TEST(FetchHandOverTest, WorkerEndingAsTheWaitGivesUpClosesEachHandleExactlyOnce) {
  for (int round = 0; round < 500; ++round) {
    const int file = OpenMemoryFile();
    BeginFetchHandOver(file, 1000);
    std::vector<void*> closedByWorker;
    std::thread worker([&] {
      for (int n = 0; n < 3; ++n) {
        // A refused share leaves the handle with the worker, which must close it or nobody will.
        if (!ShareWorkerHandle(file, FakeHandle(n))) closedByWorker.push_back(FakeHandle(n));
      }
      for (int n = 2; n >= 0; --n) {
        if (ReclaimWorkerHandle(file, FakeHandle(n))) closedByWorker.push_back(FakeHandle(n));
      }
      EndWorkerUse(file);
    });
    std::vector<void*> closed = AbandonFetchFile(file);
    // closedByWorker has no lock, so it may be read only after the join.
    worker.join();
    closed.insert(closed.end(), closedByWorker.begin(), closedByWorker.end());
    // Which side closed what varies from round to round. Sorting removes that order, while a
    // handle lost or closed twice still shows.
    std::sort(closed.begin(), closed.end());
    ASSERT_EQ(closed, (std::vector<void*>{FakeHandle(0), FakeHandle(1), FakeHandle(2)})) << round;
    ASSERT_FALSE(IsOpen(file)) << round;
  }
}

}  // namespace
}  // namespace parvane
