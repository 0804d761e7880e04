#pragma once
// Cutting values out of a text by the marker texts around them, through the
// platform's regular-expression object, or the program's own matcher where
// that object cannot be created (match/between_matcher.h).

#include "text/values.h"

namespace parvane {

// Empties results, then appends every value that stands between an
// occurrence of leftMarker and the next rightMarker on the same line (letter
// case ignored), as prefix + value + suffix, with the caller's markers added
// by the include flags. maxLength 0 is no limit, else a limit in bytes.
// Returns the member count of results.
int ExtractBetween(const Text& subject, const Text& leftMarker, const Text& rightMarker, TextArray& results,
                   int maxLength = 0, const Text& prefix = {}, const Text& suffix = {}, bool includeLeft = false,
                   bool includeRight = false);

}  // namespace parvane
