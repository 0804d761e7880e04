// FirstTextBetween and TextBefore over the value layer's FindText.
#include "web/text_markers.h"

#include <algorithm>

#include "web/web_texts.h"

namespace parvane {

namespace {

void UnescapeQuotes(Text& marker) {
  if (FindText(marker, web_texts::kQuoteEscape) > 0) {
    marker = ReplaceSubtext(marker, web_texts::kQuoteEscape, web_texts::kQuote);
  }
}

}  // namespace

Text FirstTextBetween(const Text& text, Text& leftMarker, Text& rightMarker, std::optional<int> start,
                      std::optional<bool> caseSensitive) {
  UnescapeQuotes(leftMarker);
  UnescapeQuotes(rightMarker);
  const int from = start.value_or(1);
  const bool ignoreCase = !caseSensitive.value_or(false);
  const int leftAt = FindText(text, leftMarker, from, ignoreCase);
  if (leftAt < 1) return {};
  const Text rest = TextMiddle(text, leftAt + TextLength(leftMarker), TextLength(text));
  // The search in the rest starts at the same position number as the first.
  const int rightAt = FindText(rest, rightMarker, from, ignoreCase);
  if (rightAt < 1) return {};
  return TextLeft(rest, rightAt - 1);
}

Text TextBefore(const Text& text, const Text& marker, std::optional<int> start, std::optional<bool> ignoreCase) {
  const int at = FindText(text, marker, std::max(start.value_or(1), 1), ignoreCase.value_or(false));
  return at > 0 ? TextLeft(text, at - 1) : Text();
}

}  // namespace parvane
