#pragma once
// The baseline of ExtractBetween: the same search on the platform's
// "VBScript.RegExp" through bare IDispatch calls, each member id looked up
// once per search and object kind, with no wrapper layer in between.

#include <vector>

#include "text/values.h"

namespace parvane::bench {

// The pattern ExtractBetween builds for the two markers.
Text BetweenPattern(const Text& leftMarker, const Text& rightMarker);

// The first group of every match (letter case ignored, multiline, global),
// in order; empty when the object cannot be made or the search fails.
std::vector<Text> BareRegexGroups(const Text& subject, const Text& pattern);

}  // namespace parvane::bench
