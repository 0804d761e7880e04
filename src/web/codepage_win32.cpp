// Character-set conversions through UTF-16 with the platform's code-page
// functions, and traditional to simplified Chinese with LCMapStringA (or our
// own table where the platform leaves the characters as they are).

#include "web/codepage_win32.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <string_view>

#include "holders/bound_entry_win32.h"
#include "web/gbk_runs.h"
#include "web/simplified_map.h"

namespace parvane {
namespace {

const auto pMultiByteToWideChar = PARVANE_BIND("kernel32.dll", MultiByteToWideChar);
const auto pWideCharToMultiByte = PARVANE_BIND("kernel32.dll", WideCharToMultiByte);
const auto pLCMapStringA = PARVANE_BIND("kernel32.dll", LCMapStringA);

constexpr UINT kUtf8 = 65001;
constexpr UINT kBig5 = 950;
constexpr LCID kChinesePrc = 0x0804;

wchar_t* Units(Bytes& buffer) { return reinterpret_cast<wchar_t*>(buffer.data()); }

// Some systems (Wine among them) accept LCMAP_SIMPLIFIED_CHINESE but return
// the text unchanged. One traditional character tells which kind this is.
bool PlatformSimplifies() {
  static const bool simplifies = [] {
    const char traditional[] = "\x87\xF8";  // 國
    const char simplified[] = "\xB9\xFA";   // 国
    char mapped[2] = {};
    pLCMapStringA(kChinesePrc, LCMAP_SIMPLIFIED_CHINESE, traditional, 2, mapped, 2);
    return std::memcmp(mapped, simplified, 2) == 0;
  }();
  return simplifies;
}

// A run of whole GBK characters mapped by LCMapStringA: as long as the
// length it returns (sized by asking first); unchanged if the platform fails.
Text MapCharacters(std::string_view run) {
  const int len = static_cast<int>(run.size());
  const int size = pLCMapStringA(kChinesePrc, LCMAP_SIMPLIFIED_CHINESE, run.data(), len, nullptr, 0);
  if (size <= 0) return Text(run);
  Text mapped = SpaceText(size);
  const int written = pLCMapStringA(kChinesePrc, LCMAP_SIMPLIFIED_CHINESE, run.data(), len, mapped.data(), size);
  if (written <= 0) return Text(run);
  mapped.resize(static_cast<size_t>(written));
  return PlatformSimplifies() ? ToText(mapped) : SimplifyByTable(ToText(mapped));
}

}  // namespace

Bytes ToUtf16(const Text& text, std::optional<unsigned> codePage) {
  const UINT from = codePage.value_or(kUtf8);
  // Sized with the code page that converts: the same bytes read in the system
  // code page can need fewer units, and the conversion would then not fit.
  const int n = pMultiByteToWideChar(from, 0, text.c_str(), -1, nullptr, 0);
  Bytes buffer = ZeroBytes(n * 2);
  if (n > 0) pMultiByteToWideChar(from, 0, text.c_str(), -1, Units(buffer), n);
  return buffer;
}

Text FromUtf16(const Bytes& utf16, std::optional<unsigned> codePage) {
  // A copy of the units keeps the read inside the byte string even when it
  // lacks its terminating zero unit.
  std::wstring units(utf16.size() / 2, L'\0');
  std::memcpy(units.data(), utf16.data(), units.size() * 2);
  // Sized with the code page it converts to, as in ToUtf16: UTF-8 can need
  // more bytes than the system code page.
  const UINT to = codePage.value_or(kGbkCodePage);
  const int n = pWideCharToMultiByte(to, 0, units.c_str(), -1, nullptr, 0, nullptr, nullptr);
  Text buffer = SpaceText(n);
  if (n > 0) pWideCharToMultiByte(to, 0, units.c_str(), -1, buffer.data(), n, nullptr, nullptr);
  return ToText(buffer);
}

Text Utf8ToGbk(const Text& text) { return FromUtf16(ToUtf16(text), kGbkCodePage); }

Text Big5ToGbk(const Text& text) {
  const int n = pMultiByteToWideChar(kBig5, 0, text.c_str(), -1, nullptr, 0);
  Bytes wide = ZeroBytes(n * 2);
  if (n > 0) pMultiByteToWideChar(kBig5, 0, text.c_str(), -1, Units(wide), n);
  const int units = BytesLength(wide) / 2;
  if (units == 0) return {};
  // No default character: the platform's replacement character stands for
  // what GBK cannot hold. A zero byte there would end the text early.
  const int size = pWideCharToMultiByte(kGbkCodePage, 0, Units(wide), units, nullptr, 0, nullptr, nullptr);
  Text gbk = SpaceText(size);
  if (size > 0) pWideCharToMultiByte(kGbkCodePage, 0, Units(wide), units, gbk.data(), size, nullptr, nullptr);
  return ToText(gbk);
}

// Only whole GBK characters go to the platform: a byte that is no GBK
// character would be turned into '?', and a lead byte would swallow the byte
// after it. Such bytes come through unchanged.
Text ToSimplifiedChinese(const Text& text) {
  Text result;
  for (const GbkRun& run : SplitGbkRuns(text)) result += run.characters ? MapCharacters(run.bytes) : Text(run.bytes);
  return result;
}

Text Big5ToGbkSimplified(const Text& text) { return ToSimplifiedChinese(Big5ToGbk(text)); }

Bytes ZeroBytes(int n) { return BlankBytes(n); }

Text SpaceText(int n) { return BlankText(n); }

}  // namespace parvane
