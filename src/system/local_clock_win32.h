#pragma once
// The local wall-clock time as one count: milliseconds since 1601-01-01 in
// local time, so a time of day is plain arithmetic on it.

#include <cstdint>

namespace parvane {

int64_t LocalClockMs();

// Test seam: while one lives, LocalClockMs gives what clock returns instead
// of the local time (for instance queries a set time apart, without waiting
// for them).
class ScopedLocalClock {
 public:
  explicit ScopedLocalClock(int64_t (*clock)());
  ~ScopedLocalClock();
  ScopedLocalClock(const ScopedLocalClock&) = delete;
  ScopedLocalClock& operator=(const ScopedLocalClock&) = delete;

 private:
  int64_t (*previous_)();
};

}  // namespace parvane
