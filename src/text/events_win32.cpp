// The uptime clock and the pump that dispatches pending window messages.
#include "text/events_win32.h"

#include <windows.h>

namespace parvane {

namespace {
MessagePreview g_preview = nullptr;
}  // namespace

uint32_t Uptime() { return GetTickCount(); }

void ProcessEvents() {
  MSG msg;
  // Look before taking: a quit request must stay queued for the message loop.
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
    if (msg.message == WM_QUIT) return;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return;
    if (msg.message == WM_QUIT) {
      // Posted by another thread between the two looks: put it back.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    HandOnMessage(msg);
  }
}

void SetMessagePreview(MessagePreview preview) { g_preview = preview; }

void HandOnMessage(MSG& message) {
  if (g_preview && g_preview(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace parvane
