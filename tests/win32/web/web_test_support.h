#pragma once
// Helpers of the page-fetch tests: the texts expected on the wire, splitting
// a recorded request, polling with a bound, and a message-only window whose
// handler runs while a fetch waits.

// winsock2.h (through the fixture client) must come before windows.h.
#include "test_support/http_fixture_client_win32.h"
#include "test_support/wait_until_win32.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "text/values.h"

namespace parvane::webtest {

inline const std::string kDefaultAgent =
    "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727; .NET CLR 3.0.04506.648; "
    ".NET CLR 3.5.21022)";
inline const std::string kAcceptLine =
    "Accept: image/gif, image/bmp, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
    "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*";
inline const std::string kLanguageLine = "Accept-Language: zh-cn";
// 超时返回，指定网站不能访问，或者你的网络出现问题，你可以把参数中的＂超时返回＂的值设置长一些。
inline const std::string kTimeoutMessage =
    "\xB3\xAC\xCA\xB1\xB7\xB5\xBB\xD8\xA3\xAC\xD6\xB8\xB6\xA8\xCD\xF8\xD5\xBE\xB2\xBB\xC4\xDC\xB7\xC3\xCE\xCA"
    "\xA3\xAC\xBB\xF2\xD5\xDF\xC4\xE3\xB5\xC4\xCD\xF8\xC2\xE7\xB3\xF6\xCF\xD6\xCE\xCA\xCC\xE2\xA3\xAC\xC4\xE3"
    "\xBF\xC9\xD2\xD4\xB0\xD1\xB2\xCE\xCA\xFD\xD6\xD0\xB5\xC4\xA3\xA2\xB3\xAC\xCA\xB1\xB7\xB5\xBB\xD8\xA3\xA2"
    "\xB5\xC4\xD6\xB5\xC9\xE8\xD6\xC3\xB3\xA4\xD2\xBB\xD0\xA9\xA1\xA3";

// The lines of a raw request's head, request line first, without the empty
// line that ends it.
inline std::vector<std::string> HeadLines(const std::string& raw) {
  std::vector<std::string> lines;
  const size_t end = raw.find("\r\n\r\n");
  const std::string head = raw.substr(0, end);
  for (size_t at = 0; at <= head.size();) {
    const size_t next = head.find("\r\n", at);
    lines.push_back(head.substr(at, next == std::string::npos ? std::string::npos : next - at));
    if (next == std::string::npos) break;
    at = next + 2;
  }
  return lines;
}

inline std::string BodyOf(const std::string& raw) {
  const size_t end = raw.find("\r\n\r\n");
  return end == std::string::npos ? std::string() : raw.substr(end + 4);
}

using test::PollUntil;

// A message-only window that runs a handler for each WM_APP posted to it.
class HandlerWindow {
 public:
  explicit HandlerWindow(std::function<void()> handler) : handler_(std::move(handler)) {
    static const ATOM atom = [] {
      WNDCLASSA windowClass{};
      windowClass.lpfnWndProc = &Procedure;
      windowClass.hInstance = GetModuleHandleA(nullptr);
      windowClass.lpszClassName = "ParvaneWebTestHandler";
      return RegisterClassA(&windowClass);
    }();
    hwnd_ = CreateWindowExA(0, MAKEINTATOM(atom), "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr),
                            this);
  }
  ~HandlerWindow() {
    if (hwnd_) DestroyWindow(hwnd_);
  }
  HandlerWindow(const HandlerWindow&) = delete;
  HandlerWindow& operator=(const HandlerWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  bool Post() const { return PostMessageA(hwnd_, WM_APP, 0, 0) != 0; }

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      const auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (message == WM_APP) {
      auto* self = reinterpret_cast<HandlerWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
      if (self) self->handler_();
      return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
  }

  std::function<void()> handler_;
  HWND hwnd_ = nullptr;
};

}  // namespace parvane::webtest
