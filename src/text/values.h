#pragma once
// The value layer: texts, byte strings and one-dimensional arrays, with the
// operations the whole program uses on them. Positions are 1-based byte
// positions, a search that finds nothing gives -1, and searching, splitting,
// trimming and replacing step over a GBK double-byte character (lead byte
// 0x80 or above) as one unit.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// <windows.h> (through <commdlg.h>) defines FindText as FindTextA; the value
// layer's FindText must keep its own name wherever both are included.
#ifdef FindText
#undef FindText
#endif

namespace parvane {

// Bytes in the system code page (GBK), never holding a zero byte. The empty
// text and an absent text are the same value.
using Text = std::string;
// Length-counted bytes that may hold zero bytes.
using Bytes = std::string;
using TextArray = std::vector<Text>;
using BytesArray = std::vector<Bytes>;

// ---- texts
int TextLength(std::string_view text);
template <typename... Parts>
Text JoinTexts(const Parts&... parts) {
  Text out;
  out.reserve((std::string_view(parts).size() + ... + 0));
  (out.append(std::string_view(parts)), ...);
  return out;
}
bool TextEquals(std::string_view a, std::string_view b);
int CompareText(std::string_view a, std::string_view b, bool caseSensitive);
Text TextLeft(std::string_view text, int n);
Text TextRight(std::string_view text, int n);
Text TextMiddle(std::string_view text, int start, int n);
int FindText(std::string_view text, std::string_view sought, int start = 1, bool ignoreCase = false);
Text ToLower(std::string_view text);
Text TrimBlanks(std::string_view text);
Text ReplaceAt(std::string_view text, int start, int count, std::optional<std::string_view> replacement = std::nullopt);
// count: nullopt replaces every occurrence.
Text ReplaceSubtext(std::string_view text, std::string_view find, std::string_view replacement = {}, int start = 1,
                    std::optional<int> count = std::nullopt, bool caseSensitive = true);
// maxCount: nullopt means no limit.
TextArray SplitText(std::string_view text, std::string_view delimiter = ",",
                    std::optional<int> maxCount = std::nullopt);
double TextToNumber(std::string_view text);
Text ToText(int value);
template <std::same_as<bool> B>
Text ToText(B value);
// A byte string as text: its bytes up to, not including, the first zero byte.
Text ToText(std::string_view bytes);
Bytes TextToBytes(std::string_view text);
Text BlankText(int n);

// "真" and "假", the texts of the two logicals.
extern const char kTrueText[];
extern const char kFalseText[];
template <std::same_as<bool> B>
Text ToText(B value) {
  return value ? Text(kTrueText) : Text(kFalseText);
}

// ---- byte strings and integers
int BytesLength(std::string_view bytes);
template <typename... Parts>
Bytes JoinBytes(const Parts&... parts) {
  return JoinTexts(parts...);
}
bool BytesEqual(std::string_view a, std::string_view b);
Bytes BytesLeft(std::string_view bytes, int n);
Bytes BlankBytes(int n);
template <std::same_as<int>... Ints>
int BitOr(int first, Ints... rest) {
  return (first | ... | rest);
}

// ---- arrays (one-dimensional, members numbered from 1)
[[noreturn]] void RaiseMemberIndexError(int index, int count);

template <typename T>
int MemberCount(const std::vector<T>& array) {
  return static_cast<int>(array.size());
}
// Index below 1: fatal runtime error 4; above the member count: error 1.
template <typename T>
const T& Member(const std::vector<T>& array, int index) {
  if (index < 1 || index > MemberCount(array)) RaiseMemberIndexError(index, MemberCount(array));
  return array[static_cast<size_t>(index - 1)];
}
template <typename T, typename V>
void AppendMember(std::vector<T>& array, V&& value) {
  array.emplace_back(std::forward<V>(value));
}
template <typename T>
void ClearArray(std::vector<T>& array) {
  std::vector<T>().swap(array);
}
template <typename T>
void ResizeArray(std::vector<T>& array, int n) {
  array.resize(n > 0 ? static_cast<size_t>(n) : 0);
}

}  // namespace parvane
