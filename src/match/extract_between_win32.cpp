// Text-between extraction: one regular-expression search per call, the value
// between the two markers taken from the lazy group of each match.
#include "match/extract_between.h"

#include <string_view>
#include <utility>

#include "match/match_texts.h"
#include "match/regex_escape.h"
#include "match/regex_object_win32.h"

namespace parvane {

int ExtractBetween(const Text& subject, const Text& leftMarker, const Text& rightMarker, TextArray& results,
                   int maxLength, const Text& prefix, const Text& suffix, bool includeLeft, bool includeRight) {
  RegexObject regex;
  ClearArray(results);
  const Text pattern = JoinTexts(EscapeRegexText(leftMarker), texts::kLazyGroup, EscapeRegexText(rightMarker));
  // Letters match in either case; multiline and global are on. A pattern the
  // engine rejects simply yields no match.
  regex.Search(pattern, subject);
  const int count = regex.MatchCount();
  for (int i = 1; i <= count; ++i) {
    const Text value = regex.SubmatchText(i, 1);
    if (maxLength != 0 && TextLength(value) > maxLength) continue;
    // The caller's own markers are added, whatever case the subject wrote them in.
    const std::string_view left = includeLeft ? std::string_view(leftMarker) : std::string_view();
    const std::string_view right = includeRight ? std::string_view(rightMarker) : std::string_view();
    Text item = JoinTexts(left, prefix, value, suffix, right);
    AppendMember(results, std::move(item));
  }
  return MemberCount(results);
}

}  // namespace parvane
