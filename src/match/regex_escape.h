#pragma once
// Making a marker text safe to stand in a regular expression, and the
// pairwise replacement that does it.

#include <initializer_list>
#include <optional>
#include <string_view>

#include "text/values.h"

namespace parvane {

struct ReplacePair {
  std::string_view find;
  std::string_view replacement;
};

struct ReplacePairsOptions {
  std::optional<int> count;    // per pair; nullopt replaces every occurrence
  int start = 1;               // 1-based byte position; 0 counts as 1
  bool caseSensitive = false;  // false: letters in a find text match either case
};

// One ReplaceSubtext pass per pair (up to five), in order, each over the
// result of the pass before; a pair with an empty find text changes nothing.
Text ReplacePairs(std::string_view text, std::initializer_list<ReplacePair> pairs,
                  const ReplacePairsOptions& options = {});

// Puts a backslash before each of ? * + [ ] ( ) { }; everything else,
// including . ^ $ | and the backslash, keeps its meaning in a pattern.
Text EscapeRegexText(std::string_view text);

}  // namespace parvane
