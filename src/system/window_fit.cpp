// Windows moved onto a screen's work area.
#include "system/window_fit.h"

#include <algorithm>

namespace parvane {

namespace {

// Where a span of length that starts at start goes between low and high:
// moved in as little as it takes, at low where it is longer.
int KeptWithin(int start, int length, int low, int high) {
  return std::clamp(start, low, std::max(low, high - length));
}

}  // namespace

PixelRect BesideOwner(const PixelRect& owner, PixelSize size, const PixelRect& work, int gap) {
  int left = owner.right + gap;
  if (left + size.width > work.right) left = owner.left - gap - size.width;
  left = KeptWithin(left, size.width, work.left, work.right);
  const int top = KeptWithin(owner.top, size.height, work.top, work.bottom);
  return {left, top, left + size.width, top + size.height};
}

PixelRect KeptOnWorkArea(const PixelRect& window, const PixelRect& work) {
  const int width = std::min(window.width(), work.width());
  const int height = std::min(window.height(), work.height());
  const int left = KeptWithin(window.left, width, work.left, work.right);
  const int top = KeptWithin(window.top, height, work.top, work.bottom);
  return {left, top, left + width, top + height};
}

}  // namespace parvane
