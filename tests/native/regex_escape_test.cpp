// Escaping marker texts for a pattern, and the pairwise replacement under it.
#include "match/regex_escape.h"

#include <gtest/gtest.h>

#include "match/character_offset.h"

namespace parvane {
namespace {

// Pins three text helpers by exact bytes. A table runs through EscapeRegexText, where a backslash
// goes in front of a pattern character but not in front of a byte that is half of a GBK character.
// The ReplacePairs tests then check how a list of find and replacement pairs is worked through,
// with three small builders that set one option and leave the others at their defaults. The last
// test turns character counts into byte offsets in a text that mixes one-byte and two-byte
// characters.
struct EscapeCase {
  const char* name;
  Text input;
  Text expected;
};

class EscapeRegexTextTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeRegexTextTest, PutsABackslashBeforeEachOfTheNine) {
  EXPECT_EQ(EscapeRegexText(GetParam().input), GetParam().expected);
}

// Escaping is meant for raw text and is not idempotent. In BackslashBeforeMetaIsNotDoubled the two
// characters \( come back as the three \\( because the bracket gets a backslash of its own, so a
// pattern then reads an escaped backslash followed by a bare bracket.
INSTANTIATE_TEST_SUITE_P(Cases, EscapeRegexTextTest,
                         testing::Values(EscapeCase{"Empty", "", ""},
                                         EscapeCase{"AllNine", "?*+[](){}", "\\?\\*\\+\\[\\]\\(\\)\\{\\}"},
                                         EscapeCase{"Repeated", "a??b))", "a\\?\\?b\\)\\)"},
                                         // The others keep their meaning in a pattern.
                                         EscapeCase{"OthersPassUnchanged", ".^$|\\-=<>\"': ", ".^$|\\-=<>\"': "},
                                         EscapeCase{"BackslashBeforeMetaIsNotDoubled", "\\(", "\\\\("},
                                         EscapeCase{"PrizeMarker", "award_name\": \"", "award_name\": \""},
                                         // 癧 癩 皗 皚: second bytes 5B 5D 7B 7D, the bytes of [ ] { }.
                                         EscapeCase{"SecondBytesAreNotCharacters", "\xB0\x5B\xB0\x5D\xB0\x7B\xB0\x7D",
                                                    "\xB0\x5B\xB0\x5D\xB0\x7B\xB0\x7D"},
                                         EscapeCase{"DoubleByteBesideMeta", "[\xB0\x5D]", "\\[\xB0\x5D\\]"},
                                         // 名称（x）: full-width brackets are characters of their own.
                                         EscapeCase{"FullWidthBracketsStay", "\xC3\xFB\xB3\xC6\xA3\xA8x\xA3\xA9",
                                                    "\xC3\xFB\xB3\xC6\xA3\xA8x\xA3\xA9"}),
                         [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

TEST(ReplacePairs, AppliesPairsInOrderEachOverThePreviousResult) {
  // The second pair sees what the first put in.
  EXPECT_EQ(ReplacePairs("abc", {{"a", "x"}, {"x", "yy"}}), "yybc");
  // Reversed, the first pair finds nothing yet.
  EXPECT_EQ(ReplacePairs("abc", {{"x", "yy"}, {"a", "x"}}), "xbc");
}

// An empty find text is skipped, not matched between characters, and the pass after it still runs:
// b becomes B.
TEST(ReplacePairs, EmptyFindTextChangesNothing) {
  EXPECT_EQ(ReplacePairs("abc", {{"", "zz"}, {"b", "B"}}), "aBc");
  EXPECT_EQ(ReplacePairs("abc", {}), "abc");
  EXPECT_EQ(ReplacePairs("", {{"a", "b"}}), "");
}

// The search goes on behind the inserted text. Three a's become aa three times, which makes six; a
// search over its own output would not end.
TEST(ReplacePairs, ReplacementIsNotSearchedAgainInTheSamePass) {
  EXPECT_EQ(ReplacePairs("aaa", {{"a", "aa"}}), "aaaaaa");
}

ReplacePairsOptions CaseSensitive() {
  ReplacePairsOptions options;
  options.caseSensitive = true;
  return options;
}
ReplacePairsOptions Count(int count) {
  ReplacePairsOptions options;
  options.count = count;
  return options;
}
ReplacePairsOptions Start(int start) {
  ReplacePairsOptions options;
  options.start = start;
  return options;
}

TEST(ReplacePairs, LettersMatchEitherCaseUnlessCaseSensitive) {
  EXPECT_EQ(ReplacePairs("Abc aBC", {{"bc", "-"}}), "A- a-");
  EXPECT_EQ(ReplacePairs("Abc aBC", {{"bc", "-"}}, CaseSensitive()), "A- aBC");
}

TEST(ReplacePairs, CountLimitsEachPassAndStartSkipsTheHead) {
  // The count is spent per pair, not over the whole call: the comma pass replaces one comma, and
  // the semicolon pass still has one replacement of its own.
  EXPECT_EQ(ReplacePairs("a,b,c;d;e", {{",", "+"}, {";", "-"}}, Count(1)), "a+b,c-d;e");
  // Position 3 is the b, counted from 1. The head in front of it is kept in the result, so the
  // first comma stays.
  EXPECT_EQ(ReplacePairs("a,b,c", {{",", "+"}}, Start(3)), "a,b+c");
  // A start of 0 counts as 1.
  EXPECT_EQ(ReplacePairs(",b,c", {{",", "+"}}, Start(0)), "+b+c");
  // A count of 0 replaces nothing, unlike a count left unset, which sets no limit.
  EXPECT_EQ(ReplacePairs("a,b", {{",", "+"}}, Count(0)), "a,b");
}

// The text is 中 (bytes 0 and 1), 文 (2 and 3), a (4), b (5) and 中 (6 and 7), so three characters
// end at offset 5 and five at offset 8, the length. Counts beyond the end give the length, and
// negative ones give 0.
TEST(CharacterByteOffset, CountsADoubleByteCharacterAsOneCharacterOfTwoBytes) {
  const Text text =
      "\xD6\xD0\xCE\xC4"
      "ab\xD6\xD0";  // 中文ab中
  EXPECT_EQ(CharacterByteOffset(text, 0), 0);
  EXPECT_EQ(CharacterByteOffset(text, 1), 2);
  EXPECT_EQ(CharacterByteOffset(text, 2), 4);
  EXPECT_EQ(CharacterByteOffset(text, 3), 5);
  EXPECT_EQ(CharacterByteOffset(text, 4), 6);
  EXPECT_EQ(CharacterByteOffset(text, 5), 8);
  EXPECT_EQ(CharacterByteOffset(text, 99), 8);
  EXPECT_EQ(CharacterByteOffset(text, -3), 0);
  EXPECT_EQ(CharacterByteOffset("", 2), 0);
  // A lead byte at the very end stands alone.
  EXPECT_EQ(CharacterByteOffset("a\xD6", 2), 2);
  EXPECT_EQ(CharacterByteOffset("a\xD6", 1), 1);
}

}  // namespace
}  // namespace parvane
