// A window placed beside its owner, on the owner's screen, or kept on the
// screen nearest to a place.
#include "system/window_placement_win32.h"

#include "system/window_fit.h"

namespace parvane {

namespace {

PixelRect PixelRectOf(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

PixelRect WorkAreaOf(HMONITOR screen) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(screen, &monitor);
  return PixelRectOf(monitor.rcWork);
}

}  // namespace

void PlaceBesideOwner(HWND window, HWND owner, int gap) {
  const PixelRect place = WindowPlaceOf(window);
  const PixelRect beside = BesideOwner(WindowPlaceOf(owner), {place.width(), place.height()},
                                       WorkAreaOf(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)), gap);
  SetWindowPos(window, nullptr, beside.left, beside.top, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
}

PixelRect WindowPlaceOf(HWND window) {
  RECT place{};
  GetWindowRect(window, &place);
  return PixelRectOf(place);
}

PixelRect KeptOnNearestWorkArea(const PixelRect& place) {
  const RECT rect{place.left, place.top, place.right, place.bottom};
  return KeptOnWorkArea(place, WorkAreaOf(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST)));
}

}  // namespace parvane
