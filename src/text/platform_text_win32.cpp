// The value layer's texts converted to and from UTF-16 with code page 936,
// and the few window calls that hand whole texts over.
#include "text/platform_text_win32.h"

#include <climits>

namespace parvane {

// The code-page functions are called directly, not bound by name: the fatal
// error box converts its text here, and a binding failure would come back to it.
std::wstring WideText(std::string_view gbk) {
  if (gbk.empty() || gbk.size() > INT_MAX) return {};
  const int bytes = static_cast<int>(gbk.size());
  const int units = MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), bytes, nullptr, 0);
  if (units <= 0) return {};
  std::wstring wide(static_cast<size_t>(units), L'\0');
  if (MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), bytes, wide.data(), units) != units) return {};
  return wide;
}

Text GbkText(std::wstring_view wide) {
  if (wide.empty() || wide.size() > INT_MAX) return {};
  const int units = static_cast<int>(wide.size());
  const int bytes = WideCharToMultiByte(kGbkCodePage, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  Text gbk(static_cast<size_t>(bytes), '\0');
  if (WideCharToMultiByte(kGbkCodePage, 0, wide.data(), units, gbk.data(), bytes, nullptr, nullptr) != bytes) {
    return {};
  }
  // A text holds no zero byte: a wide text with an embedded zero ends there.
  if (const size_t zero = gbk.find('\0'); zero != Text::npos) gbk.resize(zero);
  return gbk;
}

std::optional<Text> ExactGbkText(std::wstring_view wide) {
  Text gbk = GbkText(wide);
  if (WideText(gbk) != wide) return std::nullopt;
  return gbk;
}

Text WindowTextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring wide(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, wide.data(), length + 1);
  wide.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return GbkText(wide);
}

void SetWindowTextOf(HWND window, std::string_view gbk) { SetWindowTextW(window, WideText(gbk).c_str()); }

int ShowMessageBox(std::string_view text, std::string_view caption, UINT style) {
  return MessageBoxW(nullptr, WideText(text).c_str(), WideText(caption).c_str(), style);
}

}  // namespace parvane
