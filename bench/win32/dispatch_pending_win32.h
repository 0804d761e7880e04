#pragma once
// Lets the bench's windows handle what is queued for them (paints, the quit
// message of a destroyed main window) before a timed run begins.

#include <windows.h>

namespace parvane::bench {

inline void DispatchPending() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace parvane::bench
