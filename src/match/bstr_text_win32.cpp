// Code-page conversion between GBK texts and BSTRs.
#include "match/bstr_text_win32.h"

#include <string>

#include "holders/bound_entry_win32.h"
#include "text/platform_text_win32.h"

namespace parvane {
namespace {

Bstr AllocateBstr(const wchar_t* chars, UINT length) {
  static const auto pSysAllocStringLen = PARVANE_BIND("oleaut32.dll", SysAllocStringLen);
  // The holder adopts the new string and frees it later; a failed allocation leaves it holding
  // null.
  return Bstr(pSysAllocStringLen(chars, length));
}

}  // namespace

Bstr TextToBstr(std::string_view text) {
  const std::wstring wide = WideText(text);
  // Given a null source and length 0, SysAllocStringLen still allocates, so empty text becomes a
  // zero-length BSTR, not a null one.
  return AllocateBstr(wide.empty() ? nullptr : wide.data(), static_cast<UINT>(wide.size()));
}

Text BstrToText(BSTR value) {
  static const auto pSysStringLen = PARVANE_BIND("oleaut32.dll", SysStringLen);
  if (!value) return {};
  // The length is the BSTR's stored one, so characters after an embedded null are converted too.
  return GbkText(std::wstring_view(value, pSysStringLen(value)));
}

}  // namespace parvane
