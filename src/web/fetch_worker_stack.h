#pragma once
// The stack reserved for a fetch's worker thread. The worker's own frames
// are small (buffers live on the heap); the rest is WinInet's. Measured by
// the Wine bench (scripts/bench-wine.sh --only fetch, the "worker peak
// stack" lines): see docs/performance.md. The reserve keeps a wide margin
// over the deepest use seen, for both the 32-bit and the 64-bit program.
// On Windows the thread gets this reserve; Wine 8 gives every thread at
// least 1 MiB whatever is asked, so there it changes nothing.

#include <cstddef>

namespace parvane {

inline constexpr size_t kFetchWorkerStackReserve = size_t{256} * 1024;

}  // namespace parvane
