#pragma once
// The text-matching folder's own texts: the platform object's ProgID and
// member names, the capture group between two markers, and the characters
// that a marker escapes.

namespace parvane::texts {

// Automation names cross to the platform as wide strings.
inline constexpr wchar_t kRegExpProgId[] = L"VBScript.RegExp";
inline constexpr wchar_t kIgnoreCase[] = L"IgnoreCase";
inline constexpr wchar_t kMultiline[] = L"Multiline";
inline constexpr wchar_t kSingleline[] = L"Singleline";
inline constexpr wchar_t kGlobal[] = L"Global";
inline constexpr wchar_t kPattern[] = L"Pattern";
inline constexpr wchar_t kExecute[] = L"Execute";
inline constexpr wchar_t kReplace[] = L"Replace";
inline constexpr wchar_t kCount[] = L"Count";
inline constexpr wchar_t kItem[] = L"Item";
inline constexpr wchar_t kValue[] = L"Value";
inline constexpr wchar_t kFirstIndex[] = L"FirstIndex";
inline constexpr wchar_t kSubMatches[] = L"SubMatches";

// The lazy group that stands between the two escaped markers.
inline constexpr char kLazyGroup[] = "(.*?)";

}  // namespace parvane::texts
