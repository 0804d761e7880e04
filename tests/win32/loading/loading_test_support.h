#pragma once
// Helpers of the loading-window tests: looking at a window's pixels, counting
// the loading windows created on this thread, polling with a bound, and the
// process's live threads.

// winsock2.h (through the fixture client) must come before windows.h.
#include "test_support/http_fixture_client_win32.h"
#include "test_support/pixel_canvas_win32.h"
#include "test_support/wait_until_win32.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "anim/gdiplus_flat_win32.h"
#include "text/events_win32.h"

namespace parvane::loadingtest {

inline constexpr char kLoadingClass[] = "CometLoadDialog";
inline constexpr char kNoticeClass[] = "ParvaneLoadingNotice";

using test::PollUntil;

// Waits for condition, handing on this thread's messages the program's way.
inline bool PumpUntil(const std::function<bool()>& condition, DWORD boundMs = 10000) {
  return test::PumpUntil(condition, boundMs, ProcessEvents);
}

// The client area of a window as 32-bit pixels (0x00RRGGBB), read through
// the window's own DC; works from any thread.
inline std::vector<DWORD> ClientPixels(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  const test::PixelCanvas canvas(client.right, client.bottom);
  const HDC source = GetDC(window);
  BitBlt(canvas.dc(), 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
  ReleaseDC(window, source);
  std::vector<DWORD> pixels = canvas.Pixels();
  for (DWORD& pixel : pixels) pixel &= 0x00FFFFFF;
  return pixels;
}

// How many pixels differ from the window's background colour.
inline size_t PaintedPixels(const std::vector<DWORD>& pixels) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const DWORD background = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
  size_t painted = 0;
  for (DWORD pixel : pixels) painted += pixel != background;
  return painted;
}

// Counts the windows of the loading class created on this thread while it
// lives (a CBT hook sees every creation, even of a window destroyed at once).
class LoadingWindowCreations {
 public:
  LoadingWindowCreations() {
    current_ = this;
    hook_ = SetWindowsHookExA(WH_CBT, &Watch, nullptr, GetCurrentThreadId());
  }
  ~LoadingWindowCreations() {
    if (hook_) UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  LoadingWindowCreations(const LoadingWindowCreations&) = delete;
  LoadingWindowCreations& operator=(const LoadingWindowCreations&) = delete;

  bool hooked() const { return hook_ != nullptr; }
  int count() const { return count_; }

 private:
  static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && current_) {
      char name[64] = {};
      GetClassNameA(reinterpret_cast<HWND>(wParam), name, sizeof name);
      if (std::strcmp(name, kLoadingClass) == 0) ++current_->count_;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static inline LoadingWindowCreations* current_ = nullptr;
  HHOOK hook_ = nullptr;
  int count_ = 0;
};

// The ids of this process's threads that are alive now.
inline std::set<DWORD> LiveThreads() {
  std::set<DWORD> ids;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return ids;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) ids.insert(entry.th32ThreadID);
  }
  CloseHandle(snapshot);
  return ids;
}

// A duplicate of a handle another owner may close, so a test can keep
// watching the object.
inline HANDLE Duplicate(HANDLE handle) {
  HANDLE copy = nullptr;
  DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS);
  return copy;
}

inline bool Ended(HANDLE thread) { return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0; }

// The loading window of this process, or nullptr.
inline HWND FindLoadingWindow() { return FindWindowA(kLoadingClass, nullptr); }
inline HWND FindNoticeWindow() { return FindWindowExA(HWND_MESSAGE, nullptr, kNoticeClass, nullptr); }

// Removes a WM_QUIT left in this thread's queue; true when there was one.
inline bool TakeQuit() {
  MSG message;
  return PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
}

}  // namespace parvane::loadingtest
