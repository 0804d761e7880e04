#pragma once
// The worker's WinInet handles, which FetchPage may close when it gives up
// (fetch_hand_over.h), and FetchPage's side of that; the plain owner of a
// WinInet handle is holders/internet_handle_win32.h.

#include <windows.h>
#include <wininet.h>

#include <utility>
#include <vector>

#include "holders/internet_handle_win32.h"
#include "web/fetch_hand_over.h"

namespace parvane {

// A WinInet handle the worker opened, shared with FetchPage while the fetch
// waits (fetch_hand_over.h). The worker closes it when it is done, unless
// FetchPage took it when it gave up. A handle opened after the fetch was
// given up is closed at once and this holds none.
class WorkerInternetHandle {
 public:
  WorkerInternetHandle(int file, HINTERNET handle) : file_(file), handle_(handle) {
    if (handle_ && !ShareWorkerHandle(file_, handle_)) InternetHandle given(std::exchange(handle_, nullptr));
  }
  ~WorkerInternetHandle() {
    if (handle_ && ReclaimWorkerHandle(file_, handle_)) InternetHandle done(handle_);
  }
  WorkerInternetHandle(const WorkerInternetHandle&) = delete;
  WorkerInternetHandle& operator=(const WorkerInternetHandle&) = delete;

  HINTERNET get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  int file_;
  HINTERNET handle_;
};

// FetchPage's side: closes the worker's handles it took when it gave up,
// newest first. A WinInet call blocked on one of them returns.
inline void CloseTakenWorkerHandles(const std::vector<void*>& handles) {
  for (void* handle : handles) InternetHandle taken(static_cast<HINTERNET>(handle));
}

}  // namespace parvane
