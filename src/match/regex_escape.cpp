// Escaping marker texts for the regular-expression pattern.
#include "match/regex_escape.h"

namespace parvane {

Text ReplacePairs(std::string_view text, std::initializer_list<ReplacePair> pairs, const ReplacePairsOptions& options) {
  Text result(text);
  for (const ReplacePair& pair : pairs) {
    if (pair.find.empty()) continue;
    result = ReplaceSubtext(result, pair.find, pair.replacement, options.start, options.count, options.caseSensitive);
  }
  return result;
}

Text EscapeRegexText(std::string_view text) {
  // Two passes of at most five pairs each. The first pass's replacements hold
  // none of the second pass's characters, so the split changes nothing.
  const Text first = ReplacePairs(text, {{"?", "\\?"}, {"*", "\\*"}, {"+", "\\+"}, {"[", "\\["}, {"]", "\\]"}});
  return ReplacePairs(first, {{"(", "\\("}, {")", "\\)"}, {"{", "\\{"}, {"}", "\\}"}});
}

}  // namespace parvane
