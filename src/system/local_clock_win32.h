#pragma once
// The local wall-clock time as one count: milliseconds since 1601-01-01 in
// local time, so a time of day is plain arithmetic on it.

#include <cstdint>

namespace parvane {

int64_t LocalClockMs();

}  // namespace parvane
