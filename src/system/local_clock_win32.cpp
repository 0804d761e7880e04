// The local clock read as a count of milliseconds.
#include "system/local_clock_win32.h"

#include <windows.h>

#include <utility>

namespace parvane {

namespace {

// Set only through ScopedLocalClock.
int64_t (*clockOverride)() = nullptr;

}  // namespace

int64_t LocalClockMs() {
  if (clockOverride) return clockOverride();
  SYSTEMTIME now{};
  GetLocalTime(&now);
  FILETIME count{};
  if (!SystemTimeToFileTime(&now, &count)) return 0;
  const uint64_t ticks = (static_cast<uint64_t>(count.dwHighDateTime) << 32) | count.dwLowDateTime;
  return static_cast<int64_t>(ticks / 10000);  // 100-ns ticks
}

ScopedLocalClock::ScopedLocalClock(int64_t (*clock)()) : previous_(std::exchange(clockOverride, clock)) {}

ScopedLocalClock::~ScopedLocalClock() { clockOverride = previous_; }

}  // namespace parvane
