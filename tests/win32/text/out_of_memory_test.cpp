// A failed allocation of the Windows program raises the fatal runtime error
// with the number of bytes asked for; the nothrow forms still return nullptr.
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <string>

#include "test_support/fatal_capture.h"

namespace parvane {
namespace {

// Keeps the allocations below from being optimised away.
char* volatile sink = nullptr;

// A size no heap can give: just under 2 GiB in the 32-bit program; in the
// 64-bit one, where that much may well be there, the whole 128 TiB of user
// address space.
#ifdef _WIN64
constexpr std::size_t kTooLarge = std::size_t{1} << 47;
#define PARVANE_TOO_LARGE "140737488355328"
#else
constexpr std::size_t kTooLarge = 0x7FFFFFF0;
#define PARVANE_TOO_LARGE "2147483632"
#endif

// 分配 <size> 字节内存失败!
const Text kTooLargeMessage =
    "\xB7\xD6\xC5\xE4 " PARVANE_TOO_LARGE " \xD7\xD6\xBD\xDA\xC4\xDA\xB4\xE6\xCA\xA7\xB0\xDC!";

TEST(OutOfMemory, FailedNewRaisesCodeZeroWithTheSize) {
  FatalCapture capture;
  const FatalError error = capture.Run([] { sink = new char[kTooLarge]; });
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(error.text, FatalErrorText(0, kTooLargeMessage));
}

TEST(OutOfMemory, FailedStringGrowthRaisesToo) {
  FatalCapture capture;
  const FatalError error = capture.Run([] {
    std::string text;
    text.reserve(kTooLarge - 1);  // the string asks for one byte more, for its zero
    sink = text.data();
  });
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(error.text, FatalErrorText(0, kTooLargeMessage));
}

TEST(OutOfMemory, NothrowNewStillReturnsNull) {
  FatalCapture capture;
  const FatalError error = capture.Run([] {
    sink = new (std::nothrow) char[kTooLarge];
    EXPECT_EQ(sink, nullptr);
  });
  EXPECT_EQ(error.code, -1);  // no fatal error
}

TEST(OutOfMemory, OrdinaryAllocationsWork) {
  FatalCapture capture;
  const FatalError error = capture.Run([] {
    sink = new char[16];
    sink[15] = 'x';
    delete[] sink;
    std::string text(100000, 'y');
    EXPECT_EQ(text.size(), 100000u);
  });
  EXPECT_EQ(error.code, -1);
}

}  // namespace
}  // namespace parvane
