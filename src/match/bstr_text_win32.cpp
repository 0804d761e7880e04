// Code-page conversion between GBK texts and BSTRs.
#include "match/bstr_text_win32.h"

#include <climits>
#include <string>

#include "text/bound_entry_win32.h"

namespace parvane {
namespace {

Bstr AllocateBstr(const wchar_t* chars, UINT length) {
  static const auto pSysAllocStringLen = PARVANE_BIND("oleaut32.dll", SysAllocStringLen);
  return Bstr(pSysAllocStringLen(chars, length));
}

}  // namespace

Bstr TextToBstr(std::string_view text) {
  static const auto pMultiByteToWideChar = PARVANE_BIND("kernel32.dll", MultiByteToWideChar);
  if (text.empty() || text.size() > INT_MAX) return AllocateBstr(nullptr, 0);
  const int byteCount = static_cast<int>(text.size());
  const int wideCount = pMultiByteToWideChar(CP_ACP, 0, text.data(), byteCount, nullptr, 0);
  if (wideCount <= 0) return AllocateBstr(nullptr, 0);
  std::wstring wide(static_cast<size_t>(wideCount), L'\0');
  if (pMultiByteToWideChar(CP_ACP, 0, text.data(), byteCount, wide.data(), wideCount) != wideCount) {
    return AllocateBstr(nullptr, 0);
  }
  return AllocateBstr(wide.data(), static_cast<UINT>(wideCount));
}

Text BstrToText(BSTR value) {
  static const auto pSysStringLen = PARVANE_BIND("oleaut32.dll", SysStringLen);
  static const auto pWideCharToMultiByte = PARVANE_BIND("kernel32.dll", WideCharToMultiByte);
  if (!value) return {};
  const UINT wideLength = pSysStringLen(value);
  if (wideLength == 0 || wideLength > INT_MAX) return {};
  const int wideCount = static_cast<int>(wideLength);
  const int byteCount = pWideCharToMultiByte(CP_ACP, 0, value, wideCount, nullptr, 0, nullptr, nullptr);
  if (byteCount <= 0) return {};
  Text text(static_cast<size_t>(byteCount), '\0');
  if (pWideCharToMultiByte(CP_ACP, 0, value, wideCount, text.data(), byteCount, nullptr, nullptr) != byteCount) {
    return {};
  }
  // A text holds no zero byte: a wide string with an embedded zero ends there.
  if (const size_t zero = text.find('\0'); zero != Text::npos) text.resize(zero);
  return text;
}

}  // namespace parvane
