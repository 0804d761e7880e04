#pragma once
// The Windows tests' bounded waits: looking at a condition every few
// milliseconds, or dispatching this thread's messages between looks, until
// it holds or the bound (widened by the time scale) has passed.

#include <windows.h>

#include <algorithm>
#include <functional>

#include "test_support/time_scale_win32.h"

namespace parvane::test {

// Dispatches what is queued on this thread.
inline void DispatchQueued() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// Returns whether condition held before boundMs passed.
inline bool PollUntil(const std::function<bool()>& condition, DWORD boundMs = 15000) {
  boundMs = ScaledMs(boundMs);
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > boundMs) return false;
    Sleep(5);
  }
  return true;
}

// The same, with pump handing on this thread's messages before each look and
// the wait in between woken by new ones.
inline bool PumpUntil(const std::function<bool()>& condition, DWORD boundMs = 15000, void (*pump)() = DispatchQueued) {
  boundMs = ScaledMs(boundMs);
  const DWORD start = GetTickCount();
  for (;;) {
    pump();
    if (condition()) return true;
    const DWORD elapsed = GetTickCount() - start;
    if (elapsed >= boundMs) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, std::min<DWORD>(boundMs - elapsed, 20), QS_ALLINPUT);
  }
}

}  // namespace parvane::test
