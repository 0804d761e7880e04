#pragma once
// OpenedClipboard: the clipboard, opened for the life of the scope and closed
// when it ends.

#include <windows.h>

namespace parvane {

class OpenedClipboard {
 public:
  explicit OpenedClipboard(HWND owner) : open_(OpenClipboard(owner) != 0) {}
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;

  // Whether the clipboard opened (another window may hold it).
  explicit operator bool() const { return open_; }

 private:
  bool open_;
};

}  // namespace parvane
