#pragma once
// The baseline of a page fetch: the same WinInet request FetchPage makes for
// an address with every option left out (agent, flags, header block, read
// size, raw-header query), made synchronously on the calling thread, with no
// worker, no packet file and no wait.

#include "text/values.h"
#include "web/request_plan.h"

namespace parvane::bench {

// What FetchPage would ask WinInet for this address.
RequestPlan PlainGetPlan(const Text& url);

// The reply body; empty when the request fails.
Bytes PlainGet(const RequestPlan& plan);

}  // namespace parvane::bench
