// A window placed beside its owner, on the owner's screen; a control at its
// scaled place.
#include "system/window_placement_win32.h"

#include <algorithm>

#include "system/display_scale.h"

namespace parvane {

void PlaceBesideOwner(HWND window, HWND owner, int gap) {
  RECT ownerPlace{}, place{};
  GetWindowRect(owner, &ownerPlace);
  GetWindowRect(window, &place);
  const int width = place.right - place.left;
  const int height = place.bottom - place.top;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  int left = ownerPlace.right + gap;
  // With a work area 0 to 1000 wide, an owner from 600 to 900, a gap of 10 and a width of 300, the
  // right side would end at 1210, so left becomes 290.
  if (left + width > work.right) left = ownerPlace.left - gap - width;
  // The max keeps the upper bound from falling below the lower one, which std::clamp requires; a
  // window wider than the work area starts at its left edge.
  left = std::clamp(left, static_cast<int>(work.left), std::max<int>(work.left, work.right - width));
  const int top = std::clamp(static_cast<int>(ownerPlace.top), static_cast<int>(work.top),
                             std::max<int>(work.top, work.bottom - height));
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
}

void PlaceScaled(HWND control, const RECT& place, int dpi) {
  const int left = ScaledPixels(place.left, dpi);
  const int top = ScaledPixels(place.top, dpi);
  // The size is the difference of the scaled edges, so neighbours sharing an edge still meet: 1 to
  // 2 at 144 DPI becomes 2 to 3.
  SetWindowPos(control, nullptr, left, top, ScaledPixels(place.right, dpi) - left,
               ScaledPixels(place.bottom, dpi) - top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace parvane
