// The clipboard: the open/close pair and each format's global memory are
// owned by small scopes, released in one place unless the clipboard took the
// memory over.
#include "list/clipboard_win32.h"

#include <cstring>
#include <string>
#include <utility>

#include "text/platform_text_win32.h"

namespace parvane {

namespace {

// The clipboard, open for the life of the scope.
class OpenedClipboard {
 public:
  explicit OpenedClipboard(HWND owner) : open_(OpenClipboard(owner) != 0) {}
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  explicit operator bool() const { return open_; }

 private:
  bool open_;
};

// Movable global memory holding a copy of some bytes, freed unless handed
// to the clipboard.
class GlobalCopy {
 public:
  explicit GlobalCopy(const Bytes& bytes) : memory_(GlobalAlloc(GMEM_MOVEABLE, bytes.size())) {
    if (!memory_) return;
    void* at = GlobalLock(memory_);
    if (!at) {
      GlobalFree(std::exchange(memory_, nullptr));
      return;
    }
    std::memcpy(at, bytes.data(), bytes.size());
    GlobalUnlock(memory_);
  }
  ~GlobalCopy() {
    if (memory_) GlobalFree(memory_);
  }
  GlobalCopy(const GlobalCopy&) = delete;
  GlobalCopy& operator=(const GlobalCopy&) = delete;

  // Gives the memory to the clipboard, which frees it from then on.
  bool HandTo(UINT format) {
    if (!memory_ || !SetClipboardData(format, memory_)) return false;
    memory_ = nullptr;
    return true;
  }

 private:
  HGLOBAL memory_;
};

}  // namespace

bool PutTextOnClipboard(HWND owner, const Text& gbk) {
  // Both forms carry their terminating zero.
  GlobalCopy ansi(Bytes(gbk.c_str(), gbk.size() + 1));
  const std::wstring units = WideText(gbk);
  GlobalCopy wide(Bytes(reinterpret_cast<const char*>(units.c_str()), (units.size() + 1) * sizeof(wchar_t)));
  // The locale whose code page CF_TEXT is in: Chinese (PRC), GBK. Without it
  // the system would take the machine's own code page for those bytes.
  const LCID chinesePrc = 0x0804;
  GlobalCopy locale(Bytes(reinterpret_cast<const char*>(&chinesePrc), sizeof chinesePrc));
  const OpenedClipboard clipboard(owner);
  if (!clipboard || !EmptyClipboard()) return false;
  const bool ansiPlaced = ansi.HandTo(CF_TEXT);
  const bool widePlaced = wide.HandTo(CF_UNICODETEXT);
  locale.HandTo(CF_LOCALE);
  return ansiPlaced && widePlaced;
}

}  // namespace parvane
