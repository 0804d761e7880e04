#pragma once
// Owning test resources for loading-animation windows: a real thread that
// blocks until told, a real GDI+ image, a real movable global block, and a
// window of the class. Each can be handed over to a window property.

#include <windows.h>

#include <cstdint>
#include <utility>

#include "anim/gdiplus_flat_win32.h"
#include "holders/bound_entry_win32.h"

// Further GDI+ flat entries the tests use.
using GdiplusBitmap = void;
extern "C" {
GdiplusStatus WINAPI GdipCreateBitmapFromScan0(INT width, INT height, INT stride, INT format, BYTE* scan0,
                                               GdiplusBitmap** bitmap);
GdiplusStatus WINAPI GdipGetImageWidth(GdiplusImage* image, UINT* width);
GdiplusStatus WINAPI GdipLoadImageFromStream(IStream* stream, GdiplusImage** image);
}

namespace parvane::test {

inline constexpr DWORD kNaturalExitCode = 77;
inline constexpr INT kPixelFormat32bppARGB = 0x26200A;

inline UINT ImageWidth(GdiplusImage* image, GdiplusStatus* status) {
  static const auto pGdipGetImageWidth = PARVANE_BIND("gdiplus.dll", GdipGetImageWidth);
  UINT width = 0;
  *status = pGdipGetImageWidth(image, &width);
  return width;
}

// A thread that waits for its release event and then ends with
// kNaturalExitCode; an exit code of 0 therefore means it was terminated.
// The constructor returns only once the thread waits: terminating a thread
// that is still starting up can leave the loader or heap locks held.
class BlockedThread {
 public:
  BlockedThread() : events_{CreateEventA(nullptr, TRUE, FALSE, nullptr), CreateEventA(nullptr, TRUE, FALSE, nullptr)} {
    thread_ = CreateThread(nullptr, 0, &Run, events_, 0, nullptr);
    DuplicateHandle(GetCurrentProcess(), thread_, GetCurrentProcess(), &watch_, 0, FALSE, DUPLICATE_SAME_ACCESS);
    WaitForSingleObject(events_[kWaiting], 5000);
  }
  ~BlockedThread() {
    SetEvent(events_[kRelease]);
    WaitForSingleObject(watch_, 5000);
    if (thread_) CloseHandle(thread_);
    CloseHandle(watch_);
    CloseHandle(events_[kWaiting]);
    CloseHandle(events_[kRelease]);
  }
  BlockedThread(const BlockedThread&) = delete;
  BlockedThread& operator=(const BlockedThread&) = delete;

  // Gives the handle away (to a window property); a duplicate stays for watching.
  HANDLE HandOver() { return std::exchange(thread_, nullptr); }
  HANDLE handle() const { return thread_; }
  DWORD ExitCode() const {
    DWORD code = 0xFFFFFFFF;
    GetExitCodeThread(watch_, &code);
    return code;
  }

 private:
  static constexpr int kWaiting = 0;
  static constexpr int kRelease = 1;
  static DWORD WINAPI Run(void* events) {
    HANDLE* handles = static_cast<HANDLE*>(events);
    HANDLE release = handles[kRelease];
    SetEvent(handles[kWaiting]);
    WaitForSingleObject(release, INFINITE);
    return kNaturalExitCode;
  }
  HANDLE events_[2];
  HANDLE thread_ = nullptr;
  HANDLE watch_ = nullptr;
};

class MovableBlock {
 public:
  explicit MovableBlock(SIZE_T bytes) : block_(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes)) {}
  ~MovableBlock() {
    if (block_) GlobalFree(block_);
  }
  MovableBlock(const MovableBlock&) = delete;
  MovableBlock& operator=(const MovableBlock&) = delete;
  HGLOBAL HandOver() { return std::exchange(block_, nullptr); }
  HGLOBAL get() const { return block_; }

 private:
  HGLOBAL block_;
};

class ScanImage {
 public:
  ScanImage() {
    static const auto pCreate = PARVANE_BIND("gdiplus.dll", GdipCreateBitmapFromScan0);
    pCreate(5, 3, 0, kPixelFormat32bppARGB, nullptr, &image_);
  }
  ~ScanImage() {
    static const auto pDispose = PARVANE_BIND("gdiplus.dll", GdipDisposeImage);
    if (image_) pDispose(image_);
  }
  ScanImage(const ScanImage&) = delete;
  ScanImage& operator=(const ScanImage&) = delete;
  GdiplusImage* HandOver() { return std::exchange(image_, nullptr); }
  GdiplusImage* get() const { return image_; }

 private:
  GdiplusImage* image_ = nullptr;
};

// A visible window of the loading class, destroyed at scope end unless the
// test destroyed it already.
class LoadingWindow {
 public:
  LoadingWindow()
      : window_(CreateWindowExA(0, "CometLoadDialog", "loading", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 200, 120,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr)) {}
  ~LoadingWindow() {
    if (IsWindow(window_)) DestroyWindow(window_);
  }
  LoadingWindow(const LoadingWindow&) = delete;
  LoadingWindow& operator=(const LoadingWindow&) = delete;
  HWND get() const { return window_; }

 private:
  HWND window_;
};

}  // namespace parvane::test
