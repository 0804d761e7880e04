#pragma once
// Bounds of the tests' waits, widened on slower machines: the environment's
// PARVANE_TIME_SCALE (set by the emulated machine's road, 1 when unset)
// multiplies every bound that goes through ScaledMs.

#include <windows.h>

#include <cstdlib>

namespace parvane {

inline double TimeScale() {
  char text[32] = {};
  const DWORD length = GetEnvironmentVariableA("PARVANE_TIME_SCALE", text, sizeof text);
  if (length == 0 || length >= sizeof text) return 1.0;
  const double scale = std::atof(text);
  return scale >= 1.0 ? scale : 1.0;
}

inline DWORD ScaledMs(DWORD boundMs) { return static_cast<DWORD>(boundMs * TimeScale()); }

}  // namespace parvane
