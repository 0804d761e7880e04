// The value layer's edge rules: 1-based byte positions, -1 for not found,
// double-byte characters stepped over as units, and the fatal errors of
// reading an array member out of range.
#include "text/values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "find_text_cases.h"
#include "test_support/fatal_capture.h"

namespace parvane {
namespace {

using namespace std::string_literals;

// GBK texts used below.
const Text kZhong = "\xD6\xD0";       // 中
const Text kWen = "\xCE\xC4";         // 文
// Both bytes are A1, so a run of A1 bytes reads differently depending on where the first character
// begins. The straddling rows for TrimBlanks rest on this.
const Text kFullSpace = "\xA1\xA1";   // the full-width space
// This and the small letter below differ by 20 hex in the second byte, as A and a do in ASCII.
// FindText keeps them apart even when it ignores case, while CompareText without case treats them
// as equal.
const Text kFullA = "\xA3\xC1";       // Ａ
const Text kFullSmallA = "\xA3\xE1";  // ａ

// ---- FindText

TEST_P(FindTextCases, GivesThePosition) {
  const FindCase& c = GetParam();
  EXPECT_EQ(FindText(c.text, c.sought, c.start, c.ignoreCase), c.expected);
}

// An empty sought text has a rule of its own: it gives 1, not the start, as long as the start lies
// within the text. From 3 in abc the answer is 1; from 4, or in an empty text, it is -1. Whether a
// byte is a character or a half depends on the steps taken from the start: B0 B0 B0 A A reads as
// B0 B0, B0 A, A, so the letter is found at 5 and not at 4.
INSTANTIATE_TEST_SUITE_P(
    Values, FindTextCases,
    testing::Values(
        FindCase{"first", "abcabc", "bc", 1, false, 2}, FindCase{"fromStart", "abcabc", "bc", 3, false, 5},
        FindCase{"startOnMatch", "abcabc", "bc", 5, false, 5}, FindCase{"startBelowOne", "abcabc", "a", -3, false, 1},
        FindCase{"startZero", "abcabc", "c", 0, false, 3}, FindCase{"notFound", "abcabc", "x", 1, false, -1},
        FindCase{"soughtLonger", "ab", "abc", 1, false, -1}, FindCase{"tailPartial", "abcab", "abc", 2, false, -1},
        FindCase{"startBeyondLength", "abc", "c", 4, false, -1},
        FindCase{"emptySoughtBeyondLength", "abc", "", 4, false, -1},
        FindCase{"emptySoughtStartFar", "abc", "", 100, false, -1},
        FindCase{"emptySoughtInside", "abc", "", 3, false, 1}, FindCase{"emptySoughtDefault", "abc", "", 1, false, 1},
        FindCase{"emptyText", "", "", 1, false, -1}, FindCase{"emptyTextSought", "", "a", 1, false, -1},
        FindCase{"upperTextIgnoreCase", "ABCdef", "abc", 1, true, 1},
        FindCase{"upperTextExactCase", "ABCdef", "abc", 1, false, -1},
        FindCase{"ignoreCaseMiddle", "xxHeLLo", "hello", 1, true, 3},
        FindCase{"ignoreCaseNonLetterFirst", "a-B-c", "-b", 1, true, 2},
        // 中 is D6 D0; 文 is CE C4. The second byte of 中 followed by the lead of
        // 文 spells D0 CE: never a match, since it begins on a second byte.
        FindCase{"secondBytesNotMatched", kZhong + kWen, "\xD0\xCE", 1, false, -1},
        // A text of double-byte characters whose second bytes spell "AB".
        FindCase{"secondBytesSpellAscii",
                 "\xB0"
                 "A"
                 "\xB0"
                 "B",
                 "AB", 1, false, -1},
        FindCase{"secondByteSpellsAscii",
                 "\xB0"
                 "A",
                 "A", 1, false, -1},
        FindCase{"asciiAfterDoubleByte",
                 "\xB0"
                 "AA",
                 "A", 1, false, 3},
        FindCase{"doubleByteFound", "ab" + kZhong + kWen, kWen, 1, false, 5},
        FindCase{"lowByteAfterHighRun",
                 "\xB0\xB0\xB0"
                 "A"
                 "A",
                 "A", 1, false, 5},
        FindCase{"lowByteAfterOddRun",
                 "\xB0\xB0"
                 "A",
                 "A", 1, false, 3},
        // The scan starts at the start byte even when it is a second byte.
        FindCase{"startOnSecondByte",
                 "\xB0"
                 "A"
                 "\xB0"
                 "B",
                 "A", 2, false, 2},
        FindCase{"startOnSecondByteThenSteps",
                 "\xB0\xB0\xB0"
                 "A",
                 "\xB0"
                 "A",
                 2, false, -1},
        FindCase{"startOnSecondByteFinds",
                 "\xB0\xB0\xB0"
                 "A",
                 "\xB0\xB0", 2, false, 2},
        // ignoreCase folds ASCII letters byte by byte, second bytes too.
        FindCase{"ignoreCaseFoldsSecondBytes",
                 "\xB0"
                 "a",
                 "\xB0"
                 "A",
                 1, true, 1},
        FindCase{"exactCaseSecondBytes",
                 "\xB0"
                 "a",
                 "\xB0"
                 "A",
                 1, false, -1},
        FindCase{"fullWidthNotFolded", kFullA, kFullSmallA, 1, true, -1},
        // A lead byte that is the last byte of the text ends the search there.
        FindCase{"loneLeadAtEnd", "ab\xB0", "\xB0", 1, false, 3},
        FindCase{"loneLeadNotSplit", "a\xB0", "b", 1, false, -1}),
    FindCaseName);

// Ten thousand characters of two bytes fill 20000 bytes, and the second byte of each is the letter
// A. There is no hit until a real A follows at byte 20001, so the search must keep its step over
// the whole length.
TEST(FindText, LongTextOfDoubleByteCharactersFindsTheTail) {
  Text text;
  for (int i = 0; i < 10000; ++i)
    text +=
        "\xB0"
        "A";
  EXPECT_EQ(FindText(text, "A"), -1);
  text += "A";
  EXPECT_EQ(FindText(text, "A"), 20001);
  // Ignoring case folds second bytes as well, but a match still may not begin on one, so the
  // answer stays the same.
  EXPECT_EQ(FindText(text, "a", 1, true), 20001);
}

// ---- TrimBlanks

struct TrimCase {
  const char* name;
  Text text;
  Text expected;
};

// gtest finds this overload through the type's namespace and prints the name in place of a dump of
// the object's bytes.
void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.name; }

class TrimBlanksCases : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimBlanksCases, RemovesOnlySpacesAndFullWidthSpaces) {
  EXPECT_EQ(TrimBlanks(GetParam().text), GetParam().expected);
}

// The end of a text cannot be judged by its last bytes alone; the characters have to be stepped
// through from the front. In pairAfterSecondByte the bytes read as B0 A1, A1 A1, blank, so the
// last two characters go and B0 A1 stays. Tabs and line ends are not blanks here, and they also
// shield the spaces behind them: in description the tab stops the trimming at the end.
INSTANTIATE_TEST_SUITE_P(Values, TrimBlanksCases,
                         testing::Values(TrimCase{"description", "  " + kFullSpace + "x\t ", "x\t"},
                                         TrimCase{"blanksOnly", " " + kFullSpace + "  " + kFullSpace, ""},
                                         TrimCase{"empty", "", ""}, TrimCase{"nothingToTrim", "a b", "a b"},
                                         TrimCase{"innerBlanksStay", " a" + kFullSpace + "b ", "a" + kFullSpace + "b"},
                                         TrimCase{"otherWhiteStays", "\r\n a \r\n", "\r\n a \r\n"},
                                         TrimCase{"trailingFullWidth", "a" + kFullSpace + " " + kFullSpace, "a"},
                                         // A1 A1 that straddles two characters is no blank: B0 A1 is
                                         // one character, then A1 20 is another.
                                         TrimCase{"straddlingPair", "\xB0\xA1\xA1 ", "\xB0\xA1\xA1 "},
                                         TrimCase{"straddlingPairAtEnd", "a\xB0\xA1\xA1", "a\xB0\xA1\xA1"},
                                         TrimCase{"pairAfterSecondByte", "\xB0\xA1\xA1\xA1 ", "\xB0\xA1"},
                                         TrimCase{"doubleByteKept", " " + kZhong + " ", kZhong},
                                         TrimCase{"loneLeadAtEnd", " a\xA1", "a\xA1"}),
                         [](const testing::TestParamInfo<TrimCase>& info) { return std::string(info.param.name); });

// ---- SplitText

struct SplitCase {
  const char* name;
  Text text;
  Text delimiter;
  // Left empty there is no limit. That is not the same as 0 or a negative number, which both give
  // no pieces.
  std::optional<int> maxCount;
  TextArray expected;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitTextCases : public testing::TestWithParam<SplitCase> {};

// The text behind the last delimiter becomes a piece just when it is not empty. So "a,b," gives
// two pieces, a lone comma gives one empty piece, and an empty text gives none.
TEST_P(SplitTextCases, KeepsEmptyPiecesButNotATrailingOne) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(SplitText(c.text, c.delimiter, c.maxCount), c.expected);
}

// With a limit the remainder is dropped, not packed into the last piece: a,b,c at 2 gives a and b.
// An empty delimiter does not split, and the whole text comes back as one piece. Letter case
// counts in the delimiter, so x does not split at X.
INSTANTIATE_TEST_SUITE_P(
    Values, SplitTextCases,
    testing::Values(SplitCase{"emptyInside", "a,,b", ",", std::nullopt, {"a", "", "b"}},
                    SplitCase{"leading", ",a", ",", std::nullopt, {"", "a"}},
                    SplitCase{"trailing", "a,b,", ",", std::nullopt, {"a", "b"}},
                    SplitCase{"loneDelimiter", ",", ",", std::nullopt, {""}},
                    SplitCase{"twoDelimiters", ",,", ",", std::nullopt, {"", ""}},
                    SplitCase{"noDelimiter", "abc", ",", std::nullopt, {"abc"}},
                    SplitCase{"maxTwo", "a,b,c", ",", 2, {"a", "b"}}, SplitCase{"maxOne", "a,b,c", ",", 1, {"a"}},
                    SplitCase{"maxOneNoDelimiter", "abc", ",", 1, {"abc"}},
                    SplitCase{"maxAboveCount", "a,b", ",", 5, {"a", "b"}}, SplitCase{"maxZero", "a,b", ",", 0, {}},
                    SplitCase{"maxNegative", "a,b", ",", -1, {}},
                    SplitCase{"crlf", "a\r\nb\r\n", "\r\n", std::nullopt, {"a", "b"}},
                    SplitCase{"emptyText", "", "\r\n", std::nullopt, {}},
                    SplitCase{"emptyDelimiter", "a,b", "", std::nullopt, {"a,b"}},
                    SplitCase{"multiByteDelimiter", "a<>b<>", "<>", std::nullopt, {"a", "b"}},
                    SplitCase{"caseCounts", "aXbxc", "x", std::nullopt, {"aXb", "c"}},
                    // The second byte of B0 2C is a comma but not a delimiter.
                    SplitCase{"secondByteComma", "\xB0,a,b", ",", std::nullopt, {"\xB0,a", "b"}},
                    SplitCase{"doubleByteDelimiter", "a" + kZhong + "b", kZhong, std::nullopt, {"a", "b"}},
                    SplitCase{"loneLeadAtEnd", "a,\xB0", ",", std::nullopt, {"a", "\xB0"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// The parentheses around the expected array are needed, since the preprocessor would otherwise
// take the commas inside the braces as dividers between macro arguments.
TEST(SplitText, DefaultDelimiterIsComma) { EXPECT_EQ(SplitText("a,,b"), (TextArray{"a", "", "b"})); }

// ---- ReplaceSubtext

struct ReplaceCase {
  const char* name;
  Text text;
  Text find;
  Text replacement;
  int start;
  // Left empty or negative there is no limit, and 0 replaces nothing. SplitText reads a negative
  // limit the other way and gives nothing.
  std::optional<int> count;
  bool caseSensitive;
  Text expected;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class ReplaceSubtextCases : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceSubtextCases, ReplacesLeftToRight) {
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(ReplaceSubtext(c.text, c.find, c.replacement, c.start, c.count, c.caseSensitive), c.expected);
}

// The search resumes behind what was matched. For aa in aaa it takes bytes 1 and 2, goes on at 3
// and leaves the last a, which gives ba. A start below 1 counts as 1, and one beyond the length
// leaves the text as it was. In secondBytesSkipped the first a belongs to the character begun by
// B0, so just the second one is replaced.
INSTANTIATE_TEST_SUITE_P(
    Values, ReplaceSubtextCases,
    testing::Values(ReplaceCase{"quotesAll", "\"a\" \"b\"", "\"", "", 1, std::nullopt, true, "a b"},
                    ReplaceCase{"quotesFirst", "\"a\" \"b\"", "\"", "", 1, 1, true, "a\" \"b\""},
                    ReplaceCase{"countTwo", "xxxx", "x", "y", 1, 2, true, "yyxx"},
                    ReplaceCase{"countZero", "xxxx", "x", "y", 1, 0, true, "xxxx"},
                    ReplaceCase{"countNegative", "xxxx", "x", "y", 1, -1, true, "yyyy"},
                    ReplaceCase{"fromStart", "xxxx", "x", "y", 3, std::nullopt, true, "xxyy"},
                    ReplaceCase{"startBelowOne", "xx", "x", "y", -5, std::nullopt, true, "yy"},
                    ReplaceCase{"startBeyond", "xx", "x", "y", 3, std::nullopt, true, "xx"},
                    ReplaceCase{"emptyFind", "xx", "", "y", 1, std::nullopt, true, "xx"},
                    ReplaceCase{"emptyText", "", "x", "y", 1, std::nullopt, true, ""},
                    ReplaceCase{"noOverlap", "aaa", "aa", "b", 1, std::nullopt, true, "ba"},
                    ReplaceCase{"replacementNotRescanned", "ab", "a", "aa", 1, std::nullopt, true, "aab"},
                    ReplaceCase{"growing", "a,b,c", ",", "<>", 1, std::nullopt, true, "a<>b<>c"},
                    ReplaceCase{"caseBlind", "Ab aB ab", "ab", "-", 1, std::nullopt, false, "- - -"},
                    ReplaceCase{"caseCounts", "Ab aB ab", "ab", "-", 1, std::nullopt, true, "Ab aB -"},
                    ReplaceCase{"secondBytesSkipped",
                                "\xB0"
                                "a"
                                "a",
                                "a", "-", 1, std::nullopt, true,
                                "\xB0"
                                "a-"},
                    ReplaceCase{"doubleByteFind", kZhong + "a" + kZhong, kZhong, kWen, 1, std::nullopt, true,
                                kWen + "a" + kWen},
                    ReplaceCase{"tailShorterThanFind", "abcab", "abc", "-", 2, std::nullopt, true, "abcab"}),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

// ---- ReplaceAt, TextMiddle, TextLeft, TextRight

TEST(ReplaceAt, RemovesAndInserts) {
  EXPECT_EQ(ReplaceAt("abc", 5, 2, "XY"), "abcXY");  // start beyond: appended
  EXPECT_EQ(ReplaceAt("abc", 2, 0, "XY"), "aXYbc");  // count 0: only inserted
  EXPECT_EQ(ReplaceAt("abc", 2, 1, "XY"), "aXYc");
  EXPECT_EQ(ReplaceAt("abc", 2, 10, "X"), "aX");  // count beyond the end
  EXPECT_EQ(ReplaceAt("abc", 0, 1, "X"), "Xbc");  // start below 1
  // A start of -4 counts as 1 and a count of -1 as 0, so nothing is removed and X lands in front.
  EXPECT_EQ(ReplaceAt("abc", -4, -1, "X"), "Xabc");
  EXPECT_EQ(ReplaceAt("abc", 2, 1), "ac");  // no replacement: removed only
  EXPECT_EQ(ReplaceAt("abc", 2, 1, ""), "ac");
  EXPECT_EQ(ReplaceAt("", 1, 1, "X"), "X");
  // Twelve bytes go from the front, and the four behind them close up.
  EXPECT_EQ(ReplaceAt("0123456789abcdef", 1, 12), "cdef");
}

TEST(TextMiddle, TakesAtMostNBytesFromStart) {
  EXPECT_EQ(TextMiddle("abc", 2, 5), "bc");
  EXPECT_EQ(TextMiddle("abc", 4, 1), "");
  // A start of 0 gives an empty text here. It is not raised to 1, as FindText and ReplaceAt do it,
  // so a caller must pass a position of at least 1.
  EXPECT_EQ(TextMiddle("abc", 0, 2), "");
  EXPECT_EQ(TextMiddle("abc", 1, 0), "");
  EXPECT_EQ(TextMiddle("abc", 1, -1), "");
  EXPECT_EQ(TextMiddle("abc", 3, 1), "c");
  EXPECT_EQ(TextMiddle("abcdef", 2, 3), "bcd");
}

// A negative length takes nothing and one beyond the end takes the whole text, so these helpers
// need no length check by the caller.
TEST(TextLeftRight, ClampToTheLength) {
  EXPECT_EQ(TextLeft("abc", -1), "");
  EXPECT_EQ(TextLeft("abc", 0), "");
  EXPECT_EQ(TextLeft("abc", 2), "ab");
  EXPECT_EQ(TextLeft("abc", 9), "abc");
  EXPECT_EQ(TextRight("abc", 9), "abc");
  EXPECT_EQ(TextRight("abc", 2), "bc");
  EXPECT_EQ(TextRight("abc", 0), "");
  EXPECT_EQ(TextRight("abc", -2), "");
  // The s suffix keeps the length of the literal. Without it the text would end at the zero byte,
  // and the case could not show that BytesLeft counts that byte like another.
  EXPECT_EQ(BytesLeft("a\0b"s, 2), "a\0"s);
  EXPECT_EQ(BytesLeft("ab", -1), "");
  EXPECT_EQ(BytesLeft("ab", 7), "ab");
}

// ---- CompareText, ToLower, lengths and equality

TEST(CompareText, OrdersTextsWithAndWithoutCase) {
  EXPECT_EQ(CompareText("abc", "abc", true), 0);
  // The tests look at the sign and not at the size of the result, so a caller may rely just on
  // less than, equal to or greater than 0.
  EXPECT_LT(CompareText("abc", "abd", true), 0);
  EXPECT_GT(CompareText("abd", "abc", true), 0);
  EXPECT_LT(CompareText("ab", "abc", true), 0);
  EXPECT_GT(CompareText("abc", "", true), 0);
  EXPECT_EQ(CompareText("", "", false), 0);
  EXPECT_NE(CompareText("ABC", "abc", true), 0);
  EXPECT_EQ(CompareText("ABC", "abc", false), 0);
  EXPECT_LT(CompareText("abc", "ABD", false), 0);
  EXPECT_GT(CompareText("b", "A", false), 0);
  // Folded to upper case: '_' (5F) lies after 'Z' (5A).
  EXPECT_LT(CompareText("a", "_", false), 0);
  // Bytes compare unsigned: a double-byte character comes after ASCII.
  EXPECT_GT(CompareText(kZhong, "z", true), 0);
  // The unsigned order has to hold on the path without case too: D6 as a signed byte would be
  // negative and would sort in front of z.
  EXPECT_GT(CompareText(kZhong, "z", false), 0);
  EXPECT_EQ(CompareText("x" + kZhong, "X" + kZhong, false), 0);
  // Double-byte characters compare as units: a second byte is never folded.
  EXPECT_NE(CompareText("\xB0"
                        "a",
                        "\xB0"
                        "A",
                        false),
            0);
  EXPECT_EQ(CompareText(kFullA, kFullSmallA, false), 0);
  EXPECT_NE(CompareText(kFullA, kFullSmallA, true), 0);
  // The lead bytes decide: CE of 文 lies below D6 of 中.
  EXPECT_LT(CompareText(kWen, kZhong, false), 0);
}

// Texts without letters: both settings must give the byte order, also where
// a text ends in a lone lead byte.
struct OrderCase {
  // Views let the table be constexpr, and they point at literals that last as long as the program.
  // A view made from a literal ends at the first zero byte, so a row with such a byte would need
  // its length given.
  std::string_view a, b;
  int sign;
};
// A lead byte alone at the end counts as a shorter text: 81 comes before 81 40, as a prefix does.
// FF comes after 81 40, because the first byte already decides.
constexpr OrderCase kOrderWithoutLetters[] = {
    {"\xFF", "\x81\x40", 1},
    {"\x81", "\x81\x40", -1},
    {"\x81\x40", "\x81", 1},
    {"1\xFE", "1\xFE\x40", -1},
    {"\xB0\xA1\xFF", "\xB0\xA1\xB0\xA1", 1},
    {"\x80", "\x7F", 1},
    {"", "\x81", -1},
    {"\xFE", "\xFE", 0},
    {"\xB0\xA1"
     "1",
     "\xB0\xA1"
     "1",
     0},
};

TEST(CompareText, WithoutLettersBothSettingsGiveTheByteOrder) {
  for (const OrderCase& c : kOrderWithoutLetters) {
    // PrintToString writes bytes that are not printable as escapes, so a failure names its row
    // readably.
    SCOPED_TRACE(testing::PrintToString(std::string(c.a)) + " vs " + testing::PrintToString(std::string(c.b)));
    // Reduces a result to 1, 0 or -1, since its size is not fixed: 7 gives 1 - 0, and -3 gives 0 -
    // 1.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    EXPECT_EQ(sign(CompareText(c.a, c.b, true)), c.sign);
    EXPECT_EQ(sign(CompareText(c.a, c.b, false)), c.sign);
    // Swapping the sides must turn the sign round; an order without this property cannot be used
    // for sorting.
    EXPECT_EQ(sign(CompareText(c.b, c.a, false)), -c.sign);
  }
}

TEST(ToLower, ChangesOnlyAsciiLetters) {
  // The bytes next to the capital letters guard the ends of the range: @ is 40, just below A, and
  // [ is 5B, just above Z. Both must pass unchanged.
  EXPECT_EQ(ToLower("AbC-Z@["), "abc-z@[");
  // B0 41: the second byte "A" is part of the character and stays.
  EXPECT_EQ(ToLower("\xB0"
                    "AA" +
                    kFullA),
            "\xB0"
            "Aa" +
                kFullA);
  EXPECT_EQ(ToLower(""), "");
}

TEST(TextsAndBytes, LengthsEqualityAndJoins) {
  EXPECT_EQ(TextLength(""), 0);
  // Lengths count bytes and not characters: 中 takes two and a takes one.
  EXPECT_EQ(TextLength(kZhong + "a"), 3);
  EXPECT_TRUE(TextEquals("aB", "aB"));
  EXPECT_FALSE(TextEquals("aB", "ab"));
  EXPECT_TRUE(TextEquals("", Text()));
  // Views and texts may be mixed in one call. The parts are joined in the order given, and an
  // empty one adds nothing.
  EXPECT_EQ(JoinTexts(std::string_view("a"), Text(), std::string_view("bc")), "abc");
  EXPECT_EQ(JoinTexts(Text(), Text()), "");
  EXPECT_EQ(BytesLength("a\0b"s), 3);
  EXPECT_EQ(BytesLength(Bytes()), 0);
  EXPECT_TRUE(BytesEqual(Bytes(), ""));
  EXPECT_TRUE(BytesEqual("a\0b"s, "a\0b"s));
  EXPECT_FALSE(BytesEqual("a\0b"s, "a\0c"s));
  // A zero byte at the end makes a difference, since the lengths are 1 and 2. A comparison that
  // stopped at the first zero would call these equal.
  EXPECT_FALSE(BytesEqual("a"s, "a\0"s));
  // Zero bytes at the seam survive: two bytes, none, then two more give four.
  EXPECT_EQ(JoinBytes("a\0"s, Bytes(), "\0b"s), "a\0\0b"s);
  EXPECT_EQ(BitOr(1, 4, 0x100), 0x105);
  EXPECT_EQ(BitOr(-1, 0), -1);
}

// ---- conversions

TEST(ToText, IntegersLogicalsAndByteStrings) {
  EXPECT_EQ(ToText(0), "0");
  EXPECT_EQ(ToText(-42), "-42");
  EXPECT_EQ(ToText(2147483647), "2147483647");
  // Written as a subtraction because 2147483648 does not fit in an int, and the minus sign is
  // applied after the number is read.
  EXPECT_EQ(ToText(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(ToText(true), "\xD5\xE6");   // 真
  EXPECT_EQ(ToText(false), "\xBC\xD9");  // 假
  // A byte string made into text ends at its first zero byte: A, zero, B gives A, and one that
  // begins with zero gives an empty text. What stands behind the zero is lost, so the way through
  // text does not suit binary data.
  EXPECT_EQ(ToText("A\0B"s), "A");
  EXPECT_EQ(ToText("AB"s), "AB");
  EXPECT_EQ(ToText("\0AB"s), "");
  EXPECT_EQ(TextToBytes("ab"), "ab");
  EXPECT_EQ(TextToBytes(""), Bytes());
}

TEST(BlankTextAndBytes, HoldNSpacesOrZeros) {
  EXPECT_EQ(BlankText(3), "   ");
  EXPECT_EQ(BlankText(0), "");
  // A negative count gives an empty text. Turned into an unsigned size unchecked, -2 would ask for
  // an enormous one.
  EXPECT_EQ(BlankText(-2), "");
  EXPECT_EQ(BlankBytes(3), "\0\0\0"s);
  EXPECT_EQ(BlankBytes(0), Bytes());
  EXPECT_EQ(BlankBytes(-1), Bytes());
}

struct NumberCase {
  const char* name;
  Text text;
  double expected;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class TextToNumberCases : public testing::TestWithParam<NumberCase> {};

TEST_P(TextToNumberCases, ReadsTheLeadingNumber) {
  // The comparison allows a difference of four units in the last place, since a decimal fraction
  // may have no exact double.
  EXPECT_DOUBLE_EQ(TextToNumber(GetParam().text), GetParam().expected);
}

// Full-width digits, signs and points count like the ASCII ones: A3 B8 A3 B0 gives 80. Blanks,
// tabs and line ends in front are skipped, but a blank after a sign ends the reading with 0. An
// exponent without digits is left out, so 7e+ gives 7. Reading stops at the first character that
// does not fit: 0x10 gives 0 because the x ends it, and 1,5 gives 1 because a comma is no decimal
// point.
INSTANTIATE_TEST_SUITE_P(
    Values, TextToNumberCases,
    testing::Values(NumberCase{"fullWidthEightZero", "\xA3\xB8\xA3\xB0", 80}, NumberCase{"letterFirst", "a12", 0},
                    NumberCase{"spaceDigitsSlash", " 443/", 443}, NumberCase{"empty", "", 0},
                    NumberCase{"fraction", "3.25kg", 3.25}, NumberCase{"negative", "-7", -7},
                    NumberCase{"plus", "+7", 7}, NumberCase{"fullWidthMinus", "\xA3\xAD\xA3\xB1\xA3\xB2", -12},
                    NumberCase{"fullWidthPoint", "\xA3\xB1\xA3\xAE\xA3\xB5", 1.5},
                    NumberCase{"fullWidthSpaceSkipped",
                               "\xA1\xA1"
                               "5",
                               5},
                    NumberCase{"tabsAndNewlines", "\t\r\n 9", 9}, NumberCase{"leadingPoint", ".5", 0.5},
                    NumberCase{"trailingPoint", "5.", 5}, NumberCase{"exponent", "1.5e3x", 1500},
                    NumberCase{"negativeExponent", "25E-1", 2.5}, NumberCase{"incompleteExponent", "7e", 7},
                    NumberCase{"incompleteSignedExponent", "7e+", 7}, NumberCase{"pointOnly", ".", 0},
                    NumberCase{"signOnly", "-", 0}, NumberCase{"signThenSpace", "- 5", 0},
                    NumberCase{"noHex", "0x10", 0}, NumberCase{"noInfinity", "inf", 0},
                    NumberCase{"commaStops", "1,5", 1}, NumberCase{"underflow", "1e-999", 0},
                    NumberCase{"tinyFraction", "0.000e5", 0},
                    NumberCase{"otherDoubleByteStops",
                               "7\xD6\xD0"
                               "8",
                               7}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

// The largest double is about 1.8e308. A result beyond that becomes infinity with the sign of the
// number, and one too small to hold becomes 0.
TEST(TextToNumber, OverflowGivesInfinity) {
  EXPECT_EQ(TextToNumber("1e999"), HUGE_VAL);
  EXPECT_EQ(TextToNumber("-1e999"), -HUGE_VAL);
  EXPECT_EQ(TextToNumber("0.0001e400"), HUGE_VAL);
  EXPECT_EQ(TextToNumber("99999e-400"), 0.0);
  // Negative zero equals 0.0 in this comparison, so the sign of the zero is left open.
  EXPECT_EQ(TextToNumber("-0.5e-400"), 0.0);
  // Close under the largest double, this must stay finite, so the limit cannot be drawn at the
  // exponent 308 alone.
  EXPECT_DOUBLE_EQ(TextToNumber("1.5e308"), 1.5e308);
}

// ---- arrays

TEST(Member, ReadsMembersFromOne) {
  const TextArray array{"a", "b", "c"};
  EXPECT_EQ(Member(array, 1), "a");
  EXPECT_EQ(Member(array, 3), "c");
}

struct MemberErrorCase {
  const char* name;
  // Size of the array to build, so the valid indexes run from 1 to this number.
  int members;
  int index;
  int code;
  Text message;
};

void PrintTo(const MemberErrorCase& c, std::ostream* os) { *os << c.name; }

class MemberErrors : public testing::TestWithParam<MemberErrorCase> {};

TEST_P(MemberErrors, StopTheProgramWithCodeAndMessage) {
  const MemberErrorCase& c = GetParam();
  const TextArray array(static_cast<size_t>(c.members), "m");
  FatalCapture capture;
  // The read is expected to end in the fatal error, which Run hands back as a value so that the
  // test can go on and check it. The cast to void marks the member's value as unused.
  const FatalError error = capture.Run([&] { (void)Member(array, c.index); });
  EXPECT_EQ(error.code, c.code);
  // The expected text is built by FatalErrorText from code and message, so the layout around the
  // message is not repeated in the table.
  EXPECT_EQ(error.text, FatalErrorText(c.code, c.message));
}

// 数组成员引用下标必须大于等于1 and 数组成员引用下标超出定义范围
const Text kBelowOne =
    "\xCA\xFD\xD7\xE9\xB3\xC9\xD4\xB1\xD2\xFD\xD3\xC3\xCF\xC2\xB1\xEA\xB1\xD8\xD0\xEB\xB4\xF3\xD3\xDA\xB5\xC8\xD3\xDA"
    "1";
// The first sixteen bytes are the same as in kBelowOne, so a check on the beginning of the message
// could not tell the two errors apart.
const Text kAboveCount =
    "\xCA\xFD\xD7\xE9\xB3\xC9\xD4\xB1\xD2\xFD\xD3\xC3\xCF\xC2\xB1\xEA\xB3\xAC\xB3\xF6\xB6\xA8\xD2\xE5\xB7\xB6\xCE\xA7";

// An index below 1 gives code 4, and one above the count gives code 1. The lower bound is told
// first: index 0 in an empty array gives 4, while index 1 there gives 1. The largest int is in the
// table as well, where an index increased by one would overflow.
INSTANTIATE_TEST_SUITE_P(Values, MemberErrors,
                         testing::Values(MemberErrorCase{"zeroOnEmpty", 0, 0, 4, kBelowOne},
                                         MemberErrorCase{"oneOnEmpty", 0, 1, 1, kAboveCount},
                                         MemberErrorCase{"negative", 3, -1, 4, kBelowOne},
                                         MemberErrorCase{"zero", 3, 0, 4, kBelowOne},
                                         MemberErrorCase{"eightOfSeven", 7, 8, 1, kAboveCount},
                                         MemberErrorCase{"far", 7, 2147483647, 1, kAboveCount}),
                         [](const testing::TestParamInfo<MemberErrorCase>& info) {
                           return std::string(info.param.name);
                         });

// The steps share one array and build on each other, so their order matters: two appends, a clear,
// growth to three empty texts, a cut to one member, then to none.
TEST(Arrays, AppendClearAndResize) {
  TextArray array;
  EXPECT_EQ(MemberCount(array), 0);
  AppendMember(array, Text("x"));
  EXPECT_EQ(MemberCount(array), 1);
  EXPECT_EQ(Member(array, 1), "x");
  // The first append was handed a temporary; this one gets a named constant, whose value must
  // still be there afterwards.
  const Text kept = "y";
  AppendMember(array, kept);
  EXPECT_EQ(kept, "y");  // appended as a copy
  EXPECT_EQ(array, (TextArray{"x", "y"}));
  ClearArray(array);
  EXPECT_EQ(MemberCount(array), 0);
  ResizeArray(array, 3);
  EXPECT_EQ(array, (TextArray{"", "", ""}));
  // Brackets count from 0, so this is the member that Member reads at index 1.
  array[0] = "a";
  // Shrinking drops members from the end, so the one just set has to survive.
  ResizeArray(array, 1);
  EXPECT_EQ(array, (TextArray{"a"}));
  // A negative size counts as 0 and empties the array.
  ResizeArray(array, -2);
  EXPECT_EQ(MemberCount(array), 0);
}

}  // namespace
}  // namespace parvane
