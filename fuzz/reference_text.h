#pragma once
// Plain reference versions of the text operations, written as byte loops
// that follow the rules step by step, with no shortcut: the fuzz targets
// hold the real operations against them.

#include <optional>
#include <string_view>

#include "text/values.h"

namespace parvane::fuzz::reference {

int FindText(std::string_view text, std::string_view sought, int start = 1, bool ignoreCase = false);
TextArray SplitText(std::string_view text, std::string_view delimiter = ",",
                    std::optional<int> maxCount = std::nullopt);
Text ReplaceSubtext(std::string_view text, std::string_view find, std::string_view replacement = {}, int start = 1,
                    std::optional<int> count = std::nullopt, bool caseSensitive = true);
Text TrimBlanks(std::string_view text);
Text ToLower(std::string_view text);
Text ReplaceAt(std::string_view text, int start, int count, std::optional<std::string_view> replacement);
Text TextLeft(std::string_view text, int n);
Text TextRight(std::string_view text, int n);
Text TextMiddle(std::string_view text, int start, int n);
// What the C library's strtod reads from the text with its full-width
// forms narrowed; nullopt where strtod would read a form the rules leave
// out (hexadecimal, infinity, NaN).
std::optional<double> TextToNumber(std::string_view text);

// One line as ReadLine takes it from bytes at `at`: the line and where the
// position ends.
struct Line {
  Text text;
  size_t next = 0;
};
Line ReadLine(std::string_view bytes, size_t at);

}  // namespace parvane::fuzz::reference
