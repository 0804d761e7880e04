#pragma once
// ScopedSelection: selects a pen, brush, font or bitmap into a device context
// for the life of the scope and selects the one it replaced back when the
// scope ends, so an object is never deleted while selected. Declare it after
// the holder of the object it selects, so it ends first. Not for regions
// (SelectObject gives no previous object for them).

#include <windows.h>

namespace parvane {

class ScopedSelection {
 public:
  // Selects nothing when dc or object is null (a font not made, a canvas
  // without its memory context), and then restores nothing.
  ScopedSelection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(dc && object ? SelectObject(dc, object) : nullptr) {}
  ~ScopedSelection() {
    if (previous_) SelectObject(dc_, previous_);
  }
  ScopedSelection(const ScopedSelection&) = delete;
  ScopedSelection& operator=(const ScopedSelection&) = delete;

  // Whether the object was selected.
  explicit operator bool() const { return previous_ != nullptr; }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace parvane
