#pragma once
// The value layer's one boundary with the platform: between the program's
// texts, GBK bytes, and the platform's UTF-16. Every text handed to a wide entry point, or taken from
// one, passes through here and is converted with code page 936 itself, never
// with the machine's own ANSI code page: the program reads the same on a
// Windows whose code page is 1252, 950 or UTF-8 as on a Chinese one.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "text/values.h"

namespace parvane {

// The code page of the program's texts: GBK.
inline constexpr unsigned kGbkCodePage = 936;

// The GBK text in UTF-16. A byte that is no GBK character becomes the
// platform's replacement, as the ANSI entry points on a Chinese Windows do.
std::wstring WideText(std::string_view gbk);
// The UTF-16 text in GBK; a character GBK lacks becomes '?'.
Text GbkText(std::wstring_view wide);
// The GBK form only when it holds every character exactly (it converts back
// to the same UTF-16); for paths, where a '?' would name another file.
std::optional<Text> ExactGbkText(std::wstring_view wide);

// A path in the file system, in UTF-16, so a folder of any name can be
// reached. A GBK text (a path the program spells itself) converts to one.
struct FilePath {
  FilePath() = default;
  FilePath(std::wstring path) : units(std::move(path)) {}   // NOLINT: a path is a path
  FilePath(std::string_view gbk) : units(WideText(gbk)) {}  // NOLINT
  FilePath(const Text& gbk) : units(WideText(gbk)) {}       // NOLINT
  FilePath(const char* gbk) : units(WideText(gbk)) {}       // NOLINT
  bool empty() const { return units.empty(); }
  const wchar_t* c_str() const { return units.c_str(); }

  std::wstring units;
};

// A window's whole text, and setting it, through WM_GETTEXT/WM_SETTEXT's
// wide forms.
Text WindowTextOf(HWND window);
void SetWindowTextOf(HWND window, std::string_view gbk);

// A message box with the text and caption, owned by no window.
int ShowMessageBox(std::string_view text, std::string_view caption, UINT style);

}  // namespace parvane
