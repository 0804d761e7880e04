// Fuzz target: the value layer's text operations against the plain
// reference versions. Input: start (2 bytes), count (2 bytes), a flag byte,
// then text, sought and replacement, each ended by a zero byte.
// Flags: 1 ignoreCase, 2 count given, 4 replacement given.
#include <cmath>
#include <cstring>

#include "fuzz_support.h"
#include "reference_text.h"
#include "text/values.h"

namespace {

namespace ref = parvane::fuzz::reference;
using parvane::Text;
using parvane::TextArray;
using parvane::fuzz::Expect;
using parvane::fuzz::ExpectEqual;

void CheckSearching(const Text& text, const Text& sought, int start, bool ignoreCase) {
  ExpectEqual(parvane::FindText(text, sought, start, ignoreCase), ref::FindText(text, sought, start, ignoreCase),
              "FindText");
  ExpectEqual(parvane::FindText(text, sought), ref::FindText(text, sought), "FindText from 1");
}

void CheckSplitting(const Text& text, const Text& delimiter, std::optional<int> maxCount) {
  ExpectEqual(parvane::SplitText(text, delimiter, maxCount), ref::SplitText(text, delimiter, maxCount), "SplitText");
  ExpectEqual(parvane::SplitText(text), ref::SplitText(text), "SplitText by commas");
  ExpectEqual(parvane::SplitText(text, "\r\n"), ref::SplitText(text, "\r\n"), "SplitText by line ends");
}

void CheckReplacing(const Text& text, const Text& find, const Text& replacement, int start,
                    std::optional<int> count, bool caseSensitive, bool replacementGiven) {
  ExpectEqual(parvane::ReplaceSubtext(text, find, replacement, start, count, caseSensitive),
              ref::ReplaceSubtext(text, find, replacement, start, count, caseSensitive), "ReplaceSubtext");
  const std::optional<std::string_view> inserted =
      replacementGiven ? std::optional<std::string_view>(replacement) : std::nullopt;
  const int removed = count.value_or(0);
  ExpectEqual(parvane::ReplaceAt(text, start, removed, inserted), ref::ReplaceAt(text, start, removed, inserted),
              "ReplaceAt");
}

void CheckCutting(const Text& text, int start, int n) {
  ExpectEqual(parvane::TextLeft(text, n), ref::TextLeft(text, n), "TextLeft");
  ExpectEqual(parvane::TextRight(text, n), ref::TextRight(text, n), "TextRight");
  ExpectEqual(parvane::TextMiddle(text, start, n), ref::TextMiddle(text, start, n), "TextMiddle");
  ExpectEqual(parvane::TrimBlanks(text), ref::TrimBlanks(text), "TrimBlanks");
  ExpectEqual(parvane::ToLower(text), ref::ToLower(text), "ToLower");
}

bool AllAscii(const Text& text) {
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

int Sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

void CheckComparing(const Text& a, const Text& b) {
  for (const bool caseSensitive : {true, false}) {
    ExpectEqual(Sign(parvane::CompareText(a, b, caseSensitive)), -Sign(parvane::CompareText(b, a, caseSensitive)),
                "CompareText both ways");
    ExpectEqual(parvane::CompareText(a, a, caseSensitive), 0, "CompareText with itself");
  }
  ExpectEqual(Sign(parvane::CompareText(a, b, true)), Sign(a.compare(b)), "CompareText by bytes");
  if (AllAscii(a) && AllAscii(b)) {
    ExpectEqual(Sign(parvane::CompareText(a, b, false)), Sign(AsciiUpper(a).compare(AsciiUpper(b))),
                "CompareText letter case ignored");
  }
}

void CheckNumber(const Text& text) {
  const double got = parvane::TextToNumber(text);
  Expect(!std::isnan(got), "TextToNumber is a number");
  const std::optional<double> wanted = ref::TextToNumber(text);
  if (!wanted) return;
  // Bit for bit, so that the sign of a zero counts too.
  if (std::memcmp(&got, &*wanted, sizeof got) != 0) {
    parvane::fuzz::Fail("TextToNumber", parvane::fuzz::Show(got), parvane::fuzz::Show(*wanted));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  parvane::fuzz::FuzzInput input(data, size);
  const int start = input.Number();
  const int count = input.Number();
  const uint8_t flags = input.Byte();
  const Text text = input.NextText();
  const Text sought = input.NextText();
  const Text replacement = input.NextText();
  const bool ignoreCase = flags & 1;
  const std::optional<int> countGiven = flags & 2 ? std::optional<int>(count) : std::nullopt;

  CheckSearching(text, sought, start, ignoreCase);
  CheckSplitting(text, sought, countGiven);
  CheckReplacing(text, sought, replacement, start, countGiven, !ignoreCase, flags & 4);
  CheckCutting(text, start, count);
  CheckComparing(text, sought);
  CheckNumber(text);
  return 0;
}
