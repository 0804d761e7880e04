#pragma once
// OffscreenCanvas: a memory device context with a bitmap of the target's
// kind selected into it, drawn on first and copied onto the target at the
// end, so a window never shows a picture half drawn. Where the memory
// context or its bitmap cannot be made, drawing goes straight to the target.

#include <windows.h>

#include "holders/gdi_handles_win32.h"
#include "holders/scoped_selection_win32.h"

namespace parvane {

class OffscreenCanvas {
 public:
  OffscreenCanvas(HDC target, int width, int height)
      : target_(target),
        width_(width),
        height_(height),
        dc_(CreateCompatibleDC(target)),
        bitmap_(CreateCompatibleBitmap(target, width, height)),
        selection_(dc_.get(), bitmap_.get()) {}

  // Where to draw: the memory context, or the target itself without one.
  HDC dc() const { return selection_ ? dc_.get() : target_; }
  void CopyToTarget() const {
    if (selection_) BitBlt(target_, 0, 0, width_, height_, dc_.get(), 0, 0, SRCCOPY);
  }

 private:
  HDC target_;
  int width_;
  int height_;
  // In this order: the bitmap is selected out before it goes, then the context.
  MemoryDcHandle dc_;
  BitmapHandle bitmap_;
  ScopedSelection selection_;
};

}  // namespace parvane
