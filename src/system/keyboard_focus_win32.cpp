// Tab stops among a window's children, and the focus kept across activation.
#include "system/keyboard_focus_win32.h"

#include <algorithm>
#include <vector>

namespace parvane {

namespace {

bool IsTabStop(HWND window, HWND child) {
  const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
  if (!(style & WS_TABSTOP) || !IsWindowVisible(child) || !IsWindowEnabled(child)) return false;
  RECT client{}, place{}, shown{};
  GetClientRect(window, &client);
  GetWindowRect(child, &place);
  // A null source window means screen coordinates; the count of 2 converts the rectangle's two
  // corners.
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  return IntersectRect(&shown, &client, &place) != 0;
}

}  // namespace

HWND NextTabStop(HWND window, HWND from, bool backwards) {
  std::vector<HWND> stops;
  // Visits direct children only, in their Z order, which is therefore the tab order.
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsTabStop(window, child)) stops.push_back(child);
  }
  if (stops.empty()) return nullptr;
  const auto at = std::find(stops.begin(), stops.end(), from);
  if (at == stops.end()) return backwards ? stops.back() : stops.front();
  const size_t index = static_cast<size_t>(at - stops.begin());
  const size_t count = stops.size();
  // Adding count before taking 1 away keeps the unsigned index from wrapping: with 3 stops,
  // backwards from index 0 gives (0 + 3 - 1) % 3 = 2, the last.
  return stops[backwards ? (index + count - 1) % count : (index + 1) % count];
}

void KeyboardFocus::OnActivate(HWND window, WORD state) {
  if (state != WA_INACTIVE) return;
  const HWND focus = GetFocus();
  // When the focus is on no child of the window, the control kept earlier stays.
  if (focus && IsChild(window, focus)) kept_ = focus;
}

bool KeyboardFocus::OnWindowFocused(HWND window) {
  HWND target = kept_;
  if (!target || !IsChild(window, target) || !IsWindowVisible(target) || !IsWindowEnabled(target)) {
    target = NextTabStop(window, nullptr, false);
  }
  if (!target) return false;
  SetFocus(target);
  return true;
}

}  // namespace parvane
