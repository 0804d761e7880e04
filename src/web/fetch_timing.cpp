// The fetch time-out and the elapsed-time rule of the wait loop.
#include "web/fetch_timing.h"

namespace parvane {

int32_t TimeoutMilliseconds(std::optional<int> timeoutSeconds) {
  if (!timeoutSeconds) return 60000;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(*timeoutSeconds) * 1000));
}

int WaitPassResult(int waitResult, uint32_t start, uint32_t now, int32_t timeoutMs) {
  const int64_t elapsed = static_cast<uint32_t>(now - start);
  // Whole milliseconds: "elapsed − time-out ≥ −1e-7" is "elapsed ≥ time-out".
  return elapsed - timeoutMs >= 0 ? kWaitTimeout : waitResult;
}

}  // namespace parvane
