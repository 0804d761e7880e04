// Fuzz target: the value layer's text operations, and the marker searches
// built on them, against the plain reference versions. Input: start (2
// bytes), count (2 bytes), a flag byte, then text, sought and replacement,
// each ended by a zero byte. Flags: 1 ignoreCase, 2 count given, 4
// replacement given. The operations get exact-size heap copies of the three
// texts, so a step over a lead byte at the very end that reads past it is
// caught.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "fuzz_support.h"
#include "reference_text.h"
#include "text/values.h"
#include "web/text_markers.h"
#include "web/web_texts.h"

namespace {

namespace ref = parvane::fuzz::reference;
using parvane::Text;
using parvane::TextArray;
using parvane::fuzz::Expect;
using parvane::fuzz::ExpectEqual;

// The second call leaves start and letter case to the defaults, so they are compared on each
// input, whatever the flags say.
void CheckSearching(std::string_view text, std::string_view sought, int start, bool ignoreCase) {
  ExpectEqual(parvane::FindText(text, sought, start, ignoreCase), ref::FindText(text, sought, start, ignoreCase),
              "FindText");
  ExpectEqual(parvane::FindText(text, sought), ref::FindText(text, sought), "FindText from 1");
}

// Without maxCount both sides get nullopt and split without a given limit. The two fixed splits
// run on the same text, so the default delimiter and a two-byte one are tried even when the
// input's own delimiter is something else.
void CheckSplitting(std::string_view text, std::string_view delimiter, std::optional<int> maxCount) {
  ExpectEqual(parvane::SplitText(text, delimiter, maxCount), ref::SplitText(text, delimiter, maxCount), "SplitText");
  ExpectEqual(parvane::SplitText(text), ref::SplitText(text), "SplitText by commas");
  ExpectEqual(parvane::SplitText(text, "\r\n"), ref::SplitText(text, "\r\n"), "SplitText by line ends");
}

void CheckReplacing(std::string_view text, std::string_view find, std::string_view replacement, int start,
                    std::optional<int> count, bool caseSensitive, bool replacementGiven) {
  ExpectEqual(parvane::ReplaceSubtext(text, find, replacement, start, count, caseSensitive),
              ref::ReplaceSubtext(text, find, replacement, start, count, caseSensitive), "ReplaceSubtext");
  // ReplaceAt tells a replacement left out (nullopt) from one given as empty text, so the flag
  // decides, not the length.
  const std::optional<std::string_view> inserted =
      replacementGiven ? std::optional<std::string_view>(replacement) : std::nullopt;
  // The count serves twice: as the limit for ReplaceSubtext and as the length ReplaceAt removes,
  // where a missing count becomes 0.
  const int removed = count.value_or(0);
  ExpectEqual(parvane::ReplaceAt(text, start, removed, inserted), ref::ReplaceAt(text, start, removed, inserted),
              "ReplaceAt");
}

void CheckCutting(std::string_view text, int start, int n) {
  ExpectEqual(parvane::TextLeft(text, n), ref::TextLeft(text, n), "TextLeft");
  ExpectEqual(parvane::TextRight(text, n), ref::TextRight(text, n), "TextRight");
  ExpectEqual(parvane::TextMiddle(text, start, n), ref::TextMiddle(text, start, n), "TextMiddle");
  ExpectEqual(parvane::TrimBlanks(text), ref::TrimBlanks(text), "TrimBlanks");
  ExpectEqual(parvane::ToLower(text), ref::ToLower(text), "ToLower");
}

bool AllAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

Text AsciiUpper(Text text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return text;
}

// Comparison results are reduced to -1, 0 or 1 first, because only their sign carries meaning: 5
// and 1 both mean "greater".
int Sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

// There is no reference CompareText, so rules stand in for it: swapping the arguments must flip
// the sign, and a text must equal itself, in both case modes.
void CheckComparing(std::string_view a, std::string_view b) {
  for (const bool caseSensitive : {true, false}) {
    ExpectEqual(Sign(parvane::CompareText(a, b, caseSensitive)), -Sign(parvane::CompareText(b, a, caseSensitive)),
                "CompareText both ways");
    ExpectEqual(parvane::CompareText(a, a, caseSensitive), 0, "CompareText with itself");
  }
  // string_view compares bytes as unsigned, so a byte of 0x80 or more has to sort after ASCII.
  ExpectEqual(Sign(parvane::CompareText(a, b, true)), Sign(a.compare(b)), "CompareText by bytes");
  // Folding goes to upper case, which matters for the characters between the two alphabets: "a"
  // folds to "A" (65) and sorts before "_" (95), while folding to lower case would leave it (97)
  // after. Other texts get only the checks above.
  if (AllAscii(a) && AllAscii(b)) {
    ExpectEqual(Sign(parvane::CompareText(a, b, false)), Sign(AsciiUpper(Text(a)).compare(AsciiUpper(Text(b)))),
                "CompareText letter case ignored");
  }
}

void CheckNumber(std::string_view text) {
  const double got = parvane::TextToNumber(text);
  // Checked before the reference is asked, so it also holds for texts on which the reference gives
  // no answer.
  Expect(!std::isnan(got), "TextToNumber is a number");
  const std::optional<double> wanted = ref::TextToNumber(text);
  if (!wanted) return;
  // Bit for bit, so that the sign of a zero counts too.
  if (std::bit_cast<uint64_t>(got) != std::bit_cast<uint64_t>(*wanted)) {
    parvane::fuzz::Fail("TextToNumber", parvane::fuzz::Show(got), parvane::fuzz::Show(*wanted));
  }
}

Text Unescaped(const Text& marker) { return ref::ReplaceSubtext(marker, parvane::web_texts::kQuoteEscape, "\""); }

// Positions count from 1, and below 1 means not found. For "a[bc]d" with "[" and "]" from 1,
// leftAt is 2, rest is "bc]d", rightAt is 3 and the result is "bc". The same start is applied
// again inside rest, so a start of 3 also skips the first two bytes after the left marker.
Text ReferenceBetween(const Text& text, const Text& left, const Text& right, int start, bool ignoreCase) {
  const int leftAt = ref::FindText(text, left, start, ignoreCase);
  if (leftAt < 1) return {};
  const Text rest = ref::TextMiddle(text, leftAt + static_cast<int>(left.size()), static_cast<int>(text.size()));
  const int rightAt = ref::FindText(rest, right, start, ignoreCase);
  return rightAt < 1 ? Text() : ref::TextLeft(rest, rightAt - 1);
}

void CheckMarkers(const Text& text, const Text& left, const Text& right, int start, bool ignoreCase) {
  // TextBefore is expected to treat a start below 1 as 1, hence the clamp; the other searches pass
  // start on unchanged.
  const int before = ref::FindText(text, left, std::max(start, 1), ignoreCase);
  ExpectEqual(parvane::TextBefore(text, left, start, ignoreCase), before > 0 ? ref::TextLeft(text, before - 1) : Text(),
              "TextBefore");
  // FirstTextBetween rewrites its markers in place, so it gets copies; left and right must stay as
  // read for the expected values below.
  Text leftMarker = left, rightMarker = right;
  // The last argument here means case sensitive, the opposite of ignoreCase.
  ExpectEqual(parvane::FirstTextBetween(text, leftMarker, rightMarker, start, !ignoreCase),
              ReferenceBetween(text, Unescaped(left), Unescaped(right), start, ignoreCase), "FirstTextBetween");
  ExpectEqual(leftMarker, Unescaped(left), "FirstTextBetween rewrites the left marker");
  ExpectEqual(rightMarker, Unescaped(right), "FirstTextBetween rewrites the right marker");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  parvane::fuzz::FuzzInput input(data, size);
  // The order of these reads is the input format; changing it gives saved inputs another meaning.
  const int start = input.Number();
  const int count = input.Number();
  const uint8_t flags = input.Byte();
  const Text text = input.NextText();
  const Text sought = input.NextText();
  const Text replacement = input.NextText();
  const bool ignoreCase = flags & 1;
  const std::optional<int> countGiven = flags & 2 ? std::optional<int>(count) : std::nullopt;
  // The views passed below point into these copies, which therefore have to live until the checks
  // are done.
  const parvane::fuzz::ExactCopy exactText(text), exactSought(sought), exactReplacement(replacement);

  CheckSearching(exactText.view(), exactSought.view(), start, ignoreCase);
  CheckSplitting(exactText.view(), exactSought.view(), countGiven);
  CheckReplacing(exactText.view(), exactSought.view(), exactReplacement.view(), start, countGiven, !ignoreCase,
                 flags & 4);
  CheckCutting(exactText.view(), start, count);
  CheckComparing(exactText.view(), exactSought.view());
  CheckNumber(exactText.view());
  CheckMarkers(text, sought, replacement, start, ignoreCase);
  return 0;
}
