#pragma once
// The time-out of a page fetch and the rule that decides, after each wait,
// whether the fetch has run out of time.

#include <cstdint>
#include <optional>

namespace parvane {

inline constexpr int kWaitObject0 = 0;    // the worker has ended
inline constexpr int kWaitTimeout = 258;  // WAIT_TIMEOUT

// timeoutSeconds × 1000 when passed (0 stays 0), else 60000, as a signed
// 32-bit number (a product beyond its range wraps, as 32-bit arithmetic does).
int32_t TimeoutMilliseconds(std::optional<int> timeoutSeconds);

// The result of one wait pass: WAIT_TIMEOUT once the time since start has
// reached the time-out, whatever the wait gave (even when the worker has
// ended); otherwise what the wait gave. Times are uptime milliseconds, whose
// difference is taken modulo 2^32 so that a wrap of the clock does not count.
int WaitPassResult(int waitResult, uint32_t start, uint32_t now, int32_t timeoutMs);

}  // namespace parvane
