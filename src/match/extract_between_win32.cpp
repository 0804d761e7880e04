// Text-between extraction: one regular-expression search per call, the value
// between the two markers taken from the lazy group of each match. Where the
// platform's regular-expression object cannot be created, the program's own
// matcher finds the same values; what is made of them is the same either way.
#include "match/extract_between.h"

#include <string_view>
#include <utility>

#include "match/between_matcher.h"
#include "match/match_texts.h"
#include "match/regex_escape.h"
#include "match/regex_object_win32.h"

namespace parvane {
namespace {

// The lazy group's text in every match, in order. The road is chosen anew
// on every call: a scripting component repaired or removed meanwhile counts.
TextArray ValuesBetween(RegexObject& regex, const Text& subject, const Text& leftMarker, const Text& rightMarker) {
  const Text pattern = JoinTexts(EscapeRegexText(leftMarker), texts::kLazyGroup, EscapeRegexText(rightMarker));
  // Letters match in either case; multiline and global are on. A pattern the
  // engine rejects simply yields no match.
  regex.Search(pattern, subject);
  if (!regex.EngineCreated()) return MatchBetween(subject, leftMarker, rightMarker).value_or(TextArray());
  TextArray values;
  const int count = regex.MatchCount();
  for (int i = 1; i <= count; ++i) AppendMember(values, regex.SubmatchText(i, 1));
  return values;
}

}  // namespace

int ExtractBetween(const Text& subject, const Text& leftMarker, const Text& rightMarker, TextArray& results,
                   int maxLength, const Text& prefix, const Text& suffix, bool includeLeft, bool includeRight) {
  RegexObject regex;
  ClearArray(results);
  const TextArray values = ValuesBetween(regex, subject, leftMarker, rightMarker);
  // The caller's own markers are added, whatever case the subject wrote them in.
  const std::string_view left = includeLeft ? std::string_view(leftMarker) : std::string_view();
  const std::string_view right = includeRight ? std::string_view(rightMarker) : std::string_view();
  for (const Text& value : values) {
    if (maxLength != 0 && TextLength(value) > maxLength) continue;
    AppendMember(results, JoinTexts(left, prefix, value, suffix, right));
  }
  return MemberCount(results);
}

}  // namespace parvane
