// A window placed beside its owner, on the owner's screen; a control at its
// scaled place.
#include "system/window_placement_win32.h"

#include "system/display_scale.h"
#include "system/window_fit.h"

namespace parvane {

void PlaceBesideOwner(HWND window, HWND owner, int gap) {
  RECT ownerPlace{}, place{};
  GetWindowRect(owner, &ownerPlace);
  GetWindowRect(window, &place);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  const PixelRect beside = BesideOwner({ownerPlace.left, ownerPlace.top, ownerPlace.right, ownerPlace.bottom},
                                       {place.right - place.left, place.bottom - place.top},
                                       {work.left, work.top, work.right, work.bottom}, gap);
  SetWindowPos(window, nullptr, beside.left, beside.top, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
}

void PlaceScaled(HWND control, const RECT& place, int dpi) {
  const int left = ScaledPixels(place.left, dpi);
  const int top = ScaledPixels(place.top, dpi);
  SetWindowPos(control, nullptr, left, top, ScaledPixels(place.right, dpi) - left,
               ScaledPixels(place.bottom, dpi) - top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace parvane
