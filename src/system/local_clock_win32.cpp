// The local clock read as a count of milliseconds.
#include "system/local_clock_win32.h"

#include <windows.h>

namespace parvane {

int64_t LocalClockMs() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  FILETIME count{};
  if (!SystemTimeToFileTime(&now, &count)) return 0;
  const uint64_t ticks = (static_cast<uint64_t>(count.dwHighDateTime) << 32) | count.dwLowDateTime;
  return static_cast<int64_t>(ticks / 10000);  // 100-ns ticks
}

}  // namespace parvane
