#pragma once
// Two small marker searches used on request headers and reply headers.

#include <optional>

#include "text/values.h"

namespace parvane {

// The text between the first leftMarker (found from start) and the next
// rightMarker, or an empty text. Each "#引号" in a marker stands for a double
// quote; the markers are rewritten in the caller's variables. start: 1 when
// left out; caseSensitive: false when left out.
Text FirstTextBetween(const Text& text, Text& leftMarker, Text& rightMarker, std::optional<int> start = std::nullopt,
                      std::optional<bool> caseSensitive = std::nullopt);

// The text in front of the first marker found from start (below 1 counts as
// 1), or an empty text when there is none. start: 1 and ignoreCase: false when
// left out.
Text TextBefore(const Text& text, const Text& marker, std::optional<int> start = std::nullopt,
                std::optional<bool> ignoreCase = std::nullopt);

}  // namespace parvane
