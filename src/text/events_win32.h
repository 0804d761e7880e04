#pragma once
// The millisecond uptime clock and the pump of pending window messages.

#include <cstdint>

namespace parvane {

// Milliseconds since the system started (the platform tick count); wraps
// around after 2^32 ms, so take differences as unsigned 32-bit values.
uint32_t Uptime();

// Dispatches every message pending for the calling thread and returns when
// the queue is empty or the next message is WM_QUIT, which stays queued.
void ProcessEvents();

}  // namespace parvane
