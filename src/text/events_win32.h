#pragma once
// The millisecond uptime clock, the pump of pending window messages and the
// one way every message loop of the program hands a message on.

#include <cstdint>

// The platform's MSG, declared here so this header does not pull windows.h in
// ahead of headers that must come before it (winsock2.h).
struct tagMSG;

namespace parvane {

// Milliseconds since the system started (the platform tick count); wraps
// around after 2^32 ms, so take differences as unsigned 32-bit values.
uint32_t Uptime();

// Dispatches every message pending for the calling thread and returns when
// the queue is empty or the next message is WM_QUIT, which stays queued.
void ProcessEvents();

// A look at each message before it is translated and dispatched, for the
// main window's shortcut keys; true when it took the message (it is then
// neither translated nor dispatched). One at a time; nullptr for none.
using MessagePreview = bool (*)(tagMSG& message);
void SetMessagePreview(MessagePreview preview);

// Offers the message to the preview, then translates and dispatches it
// unless the preview took it. The message loop and ProcessEvents both hand
// messages on through here, so a shortcut key works while a fetch waits too.
void HandOnMessage(tagMSG& message);

}  // namespace parvane
