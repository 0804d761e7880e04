// ExtractBetween's two roads side by side: through the platform's
// regular-expression object, and through the program's own matcher (taken
// when the object cannot be created: here a ProgID that is not registered).
// Every case gives the results it names on both roads. Where the roads
// differ, the case says why: a pattern meaning that the own matcher leaves
// out (it then gives nothing, as for a pattern the object rejects), Wine's
// object never returning where Windows' own moves on, or bytes that are no
// GBK character, which Wine's code-page conversion reads otherwise than the
// own matcher does (match/between_matcher.h). What the platform object gives
// there is pinned down, or, where it never returns, it is not asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "match/extract_between.h"
#include "match/regex_object_win32.h"
#include "query/prize_texts.h"

namespace parvane {
namespace {

constexpr wchar_t kMissingProgId[] = L"Parvane.NoSuchRegExp";

struct Call {
  Text subject;
  Text left;
  Text right;
  int maxLength = 0;
  Text prefix = {};
  Text suffix = {};
  bool includeLeft = false;
  bool includeRight = false;
};

TextArray Extract(const Call& c) {
  // Stale members must go whatever the call finds.
  TextArray results = {"stale"};
  const int count = ExtractBetween(c.subject, c.left, c.right, results, c.maxLength, c.prefix, c.suffix, c.includeLeft,
                                   c.includeRight);
  EXPECT_EQ(count, static_cast<int>(results.size()));
  return results;
}

TextArray ThroughPlatform(const Call& c) { return Extract(c); }

TextArray ThroughOwnMatcher(const Call& c) {
  const ScopedRegexProgId missing(kMissingProgId);
  return Extract(c);
}

struct RoadsCase {
  const char* name;
  Call call;
  TextArray expected;
  // Empty where the platform object gives `expected` too; else why not, and
  // what it gives (nullopt: it never returns under Wine, so it is not asked).
  const char* roadsDiffer = "";
  std::optional<TextArray> platformGives = {};
};

class TextBetweenRoads : public testing::TestWithParam<RoadsCase> {};

TEST_P(TextBetweenRoads, BothRoadsGiveTheSameResults) {
  const RoadsCase& c = GetParam();
  EXPECT_EQ(ThroughOwnMatcher(c.call), c.expected);
  if (*c.roadsDiffer == '\0') {
    EXPECT_EQ(ThroughPlatform(c.call), c.expected);
  } else if (c.platformGives) {
    EXPECT_EQ(ThroughPlatform(c.call), *c.platformGives) << c.roadsDiffer;
  }
}

// GBK characters used below.
const Text kFullA = "\xA3\xC1", kFullSmallA = "\xA3\xE1";        // Ａ ａ
const Text kSigma = "\xA6\xB2", kSmallSigma = "\xA6\xD2";        // Σ σ
const Text kDe = "\xA7\xA5", kSmallDe = "\xA7\xD5";              // Д д
const Text kRomanOne = "\xA2\xF1", kSmallRomanOne = "\xA2\xA1";  // Ⅰ ⅰ
const Text kShang = "\x81\x41";                                  // 丄, second byte "A"
const Text kZha = "\x81\x61";                                    // 乤, second byte "a"
const Text kBing = "\x95\x5C";                                   // 昞, second byte "\"
const Text kJue = "\x81\x7C";                                    // 亅, second byte "|"
const Text kHu = "\x81\x5B";                                     // 乕, second byte "["
const Text kQi = "\x81\x40";                                     // 丂, second byte "@"
const Text kZhongWen = "\xD6\xD0\xCE\xC4";                       // 中文

constexpr char kWineFoldsAsciiOnly[] =
    "Wine's object ignores the case of the ASCII letters only; Windows' own ignores every letter's case";

INSTANTIATE_TEST_SUITE_P(
    Cases, TextBetweenRoads,
    testing::Values(
        // Letters in the other case: ASCII, and the double-byte letters that
        // GBK holds in both cases, which Windows' object folds too.
        RoadsCase{"AsciiLettersInOtherCase", {"<TD>v1</Td> <td>v2</TD>", "<td>", "</td>"}, {"v1", "v2"}},
        RoadsCase{"FullWidthLatinInOtherCase",
                  {kFullSmallA + "1;" + kFullA + "2;", kFullA, ";"},
                  {"1", "2"},
                  kWineFoldsAsciiOnly,
                  TextArray{"2"}},
        RoadsCase{"GreekInOtherCase",
                  {kSigma + "1;" + kSmallSigma + "2;", kSmallSigma, ";"},
                  {"1", "2"},
                  kWineFoldsAsciiOnly,
                  TextArray{"2"}},
        RoadsCase{"CyrillicInOtherCase",
                  {kDe + "1;" + kSmallDe + "2;", kSmallDe, ";"},
                  {"1", "2"},
                  kWineFoldsAsciiOnly,
                  TextArray{"2"}},
        RoadsCase{"RomanNumeralsInOtherCase",
                  {kRomanOne + "1;" + kSmallRomanOne + "2;", kSmallRomanOne, ";"},
                  {"1", "2"},
                  kWineFoldsAsciiOnly,
                  TextArray{"2"}},
        RoadsCase{"FullWidthLetterIsNoAsciiLetter", {kFullA + "1;a2;A3;", "a", ";"}, {"2", "3"}},
        RoadsCase{"OtherCaseInTheSubjectIncludesTheCallersMarkers",
                  {"<A>x</a>", "<a>", "</A>", 0, "", "", true, true},
                  {"<a>x</A>"}},
        // Double-byte characters whose second byte is a marker's byte.
        RoadsCase{"SecondByteAsciiLetterIsNoLetter", {kShang + "1;" + kZha + "2;A3;", "a", ";"}, {"3"}},
        RoadsCase{"SecondByteBackslashInAMarker", {"x" + kBing + "1;\\2;", kBing, ";"}, {"1"}},
        RoadsCase{"SecondByteBarInAMarker", {"x" + kJue + "1;|2;", kJue, ";"}, {"1"}},
        RoadsCase{"SecondByteBracketInAMarker", {"x" + kHu + "1;[2;", kHu, ";"}, {"1"}},
        RoadsCase{"SecondByteAtInAMarker", {"x" + kQi + "1;@2;", kQi, ";"}, {"1"}},
        RoadsCase{"SecondBytesInTheValue",
                  {"[" + kHu + kJue + kBing + kQi + "]", "[", "]"},
                  {kHu + kJue + kBing + kQi}},
        RoadsCase{"SecondByteLikeTheRightMarkerIsNoRightMarker", {"@" + kQi + "x@", "@", "@"}, {kQi + "x"}},
        // Line breaks between the markers.
        RoadsCase{"CarriageReturnBetween", {"<a>1\r2</a><a>3</a>", "<a>", "</a>"}, {"3"}},
        RoadsCase{"LineFeedBetween", {"<a>1\n2</a><a>3</a>", "<a>", "</a>"}, {"3"}},
        RoadsCase{"CrLfBetween", {"<a>1\r\n2</a><a>3</a>", "<a>", "</a>"}, {"3"}},
        RoadsCase{"LineBreakInsideTheLeftMarker", {"<\na>1</a><a>2</a>", "<\na>", "</a>"}, {"1"}},
        RoadsCase{"LeftMarkersOfALongLineWithoutRightMarker", {"<a>1<a>2<a>3\n</a><a>4</a>", "<a>", "</a>"}, {"4"}},
        // Adjacent and overlapping candidates.
        RoadsCase{"AdjacentMatches", {"<a>1</a><a>2</a>", "<a>", "</a>"}, {"1", "2"}},
        RoadsCase{"ClosingMarkerIsNotReused", {"a,b,c,d", ",", ","}, {"b"}},
        RoadsCase{"OverlappingMarkers", {"ababa", "ab", "ba"}, {"a"}},
        RoadsCase{"SameMarkerOverlapping", {"aaaaa", "aa", "aa"}, {""}},
        RoadsCase{"LaterLeftMarkerInsideAValue", {"<a>1<a>2</a>", "<a>", "</a>"}, {"1<a>2"}},
        // Empty values and markers at the ends.
        RoadsCase{"EmptyValue", {"<a></a>", "<a>", "</a>"}, {""}},
        RoadsCase{"RightMarkerAtTheVeryEnd", {"x<a>v</a>", "<a>", "</a>"}, {"v"}},
        RoadsCase{"LeftMarkerAtTheVeryEnd", {"x</a><a>", "<a>", "</a>"}, {}},
        RoadsCase{"EmptyRightMarkerAtTheVeryEnd", {"xk", "k", ""}, {""}},
        // An empty whole match: the search moves on by one character.
        RoadsCase{"BothMarkersEmpty",
                  {"ab\r\n" + kZhongWen, "", ""},
                  {"", "", "", "", "", "", ""},
                  "Wine's object finds an empty match at the same place again and again and never returns",
                  std::nullopt},
        // Unescaped marker characters that keep their meaning.
        RoadsCase{"DotIsAnyCharacterButALineBreak",
                  {"aXv;a\nw;a\rx;a" + kZhongWen.substr(0, 2) + "q;", "a.", ";"},
                  {"v", "q"}},
        RoadsCase{"CaretAndDollarAtEveryLine", {"k1;k2;\nk3;\r\nk4", "^k", "$"}, {"1;k2;", "3;", "4"}},
        RoadsCase{"CaretAfterEachLineBreak", {"k1\rk2\nk3\r\nk4", "^k", "$"}, {"1", "2", "3", "4"}},
        RoadsCase{"DollarBeforeEachLineBreak",
                  {"a\r\nb\n", "$", ""},
                  {"", "", "", ""},
                  "Wine's object finds an empty match at the same place again and again and never returns",
                  std::nullopt},
        // Bytes that are no GBK character: a byte after a stray lead byte stays what it is.
        RoadsCase{"LineFeedAfterAStrayLeadByte",
                  {"<\x81\n>", "<", ">"},
                  {},
                  "Wine's conversion joins the lead byte and the line feed into one \"?\"",
                  TextArray{"?"}},
        RoadsCase{"MarkerCharacterAfterAStrayLeadByte",
                  {"<\x81>x>", "<", ">"},
                  {"\x81"},
                  "Wine's conversion joins the lead byte and the \">\" into one \"?\"",
                  TextArray{"?x"}},
        RoadsCase{"BytesThatAreCharactersOfTheirOwn", {"<\x80><\xFF>", "<", ">"}, {"\x80", "\xFF"}},
        RoadsCase{"NineEscapedCharactersAreLiteral", {"x?*+[](){}val?*+[](){}y", "?*+[](){}", "?*+[](){}"}, {"val"}},
        // Patterns the platform object rejects or that the own matcher leaves out.
        RoadsCase{"MarkerEndingInABackslash", {"a\\(x);", "a\\", ";"}, {}},
        RoadsCase{"BackslashBeforeAnEscapedCharacter",
                  {"a\\?x;a?y;", "a\\?", ";"},
                  {},
                  "own matcher leaves it out; the pattern's \\\\? is an optional backslash",
                  TextArray{"?x", "?y"}},
        RoadsCase{"Alternation",
                  {"ax;by;", "a|b", ";"},
                  {},
                  "own matcher leaves it out; the pattern is a or b(.*?);",
                  TextArray{"", "y"}},
        // Length limit, affixes and the caller's markers.
        RoadsCase{"MaxLengthKeepsFiveBytesSkipsSix", {"<v>12345</v><v>123456</v>", "<v>", "</v>", 5}, {"12345"}},
        RoadsCase{"MaxLengthCountsBytes",
                  {"<v>" + kZhongWen + "x</v><v>" + kZhongWen + "xy</v>", "<v>", "</v>", 5},
                  {kZhongWen + "x"}},
        RoadsCase{"NegativeMaxLength", {"<v>1</v>", "<v>", "</v>", -1}, {}},
        RoadsCase{"PrefixSuffixAndIncludes", {"[v][]", "[", "]", 0, "P", "S", true, true}, {"[PvS]", "[PS]"}},
        RoadsCase{"IncludeLeftOnlyWithMaxLength", {"[vw][xyz]", "[", "]", 2, "P", "S", true, false}, {"[PvwS"}},
        RoadsCase{"IncludeRightOnly", {"[v]", "[", "]", 0, "", "", false, true}, {"v]"}}),
    [](const testing::TestParamInfo<RoadsCase>& info) { return std::string(info.param.name); });

// ---- the prize query's three marker pairs on the stand-in's replies

struct Prize {
  Text name, total, remaining;
};

// A reply as tools/prize_service.py writes it.
Text StandInReply(std::initializer_list<Prize> prizes) {
  Text items;
  int id = 9001;
  for (const Prize& p : prizes) {
    if (!items.empty()) items += ",";
    items += "{\"award_id\": \"" + std::to_string(id++) + "\",\"award_name\": \"" + p.name +
             "\",\"award_type\": \"2\",\"award_pic\": \"\",\"interval_num\": \"" + p.total +
             "\",\"interval_rest_num\": \"" + p.remaining + "\",\"param\": \"c1690\"}";
  }
  return "callback({\"code\": \"0\",\"msg\": \"ok\",\"data\": [{\"component_id\": \"1690\",\"award_list\": [" + items +
         "]}]});";
}

// The stand-in's reply of its "varied" mode: a name with spaces and quotes,
// markers in other letter case, a prize without its remaining quantity, and
// a name and a quantity broken over two lines.
const Text kVariedReply =
    "callback({\"code\": \"0\",\"msg\": \"ok\",\"data\": [{\"component_id\": \"1690\",\"award_list\": [\r\n"
    "{\"award_id\": \"9101\",\"award_name\": \"Kindle \\\"Paperwhite\\\" \xD4\xC4\xB6\xC1\xC6\xF7\","
    "\"award_type\": \"2\",\"interval_num\": \"20\",\"interval_rest_num\": \"7\",\"param\": \"c1690\"},\r\n"
    "{\"award_id\": \"9102\",\"AWARD_NAME\": \"\xC0\xB6\xD1\xC0\xB6\xFA\xBB\xFA\",\"Award_Type\": \"2\","
    "\"INTERVAL_NUM\": \"200\",\"Interval_Rest_Num\": \"148\",\"PARAM\": \"c1690\"},\r\n"
    "{\"award_id\": \"9103\",\"award_name\": \"\xB1\xA3\xCE\xC2\xB1\xAD\",\"award_type\": \"2\","
    "\"interval_num\": \"500\",\"param\": \"c1680\"},\r\n"
    "{\"award_id\": \"9104\",\"award_name\": \"\xBF\xE7\xD0\xD0\n\xB5\xC4\xBD\xB1\xC6\xB7\",\"award_type\": "
    "\"2\",\"interval_num\": \"9\",\n\"interval_rest_num\": \"1\",\"param\": \"c1680\"},\r\n"
    "{\"award_id\": \"9105\",\"award_name\": \"\xB3\xE4\xB5\xE7\xB1\xA6\",\"award_type\": \"2\","
    "\"interval_num\": \"120\",\"interval_rest_num\": \"66\",\"param\": \"c1681\"}]}]});";

struct QueryCase {
  const char* name;
  Text reply;
  TextArray names, remaining, totals;
};

class PrizeQueryMarkers : public testing::TestWithParam<QueryCase> {};

TEST_P(PrizeQueryMarkers, BothRoadsCutTheSameValues) {
  const QueryCase& c = GetParam();
  const Call names{c.reply, texts::kNameLeft, texts::kNameRight};
  const Call remaining{c.reply, texts::kRemainingLeft, texts::kRemainingRight};
  const Call totals{c.reply, texts::kTotalLeft, texts::kTotalRight};
  for (const auto& road : {ThroughPlatform, ThroughOwnMatcher}) {
    EXPECT_EQ(road(names), c.names);
    EXPECT_EQ(road(remaining), c.remaining);
    EXPECT_EQ(road(totals), c.totals);
  }
}

INSTANTIATE_TEST_SUITE_P(
    StandInReplies, PrizeQueryMarkers,
    testing::Values(QueryCase{"FirstReply",
                              StandInReply({{"\xD6\xC7\xC4\xDC\xCA\xD6\xB1\xED", "50", "31"},  // 智能手表
                                            {"Kindle \xD4\xC4\xB6\xC1\xC6\xF7", "20", "7"},    // Kindle 阅读器
                                            {"\xB5\xE7\xD3\xB0\xC6\xB1", "300", "201"}}),      // 电影票
                              {"\xD6\xC7\xC4\xDC\xCA\xD6\xB1\xED\"", "Kindle \xD4\xC4\xB6\xC1\xC6\xF7\"",
                               "\xB5\xE7\xD3\xB0\xC6\xB1\""},
                              {"31", "7", "201"},
                              {"50", "20", "300"}},
                    QueryCase{"VariedReply",
                              kVariedReply,
                              {"Kindle \\\"Paperwhite\\\" \xD4\xC4\xB6\xC1\xC6\xF7\"",
                               "\xC0\xB6\xD1\xC0\xB6\xFA\xBB\xFA\"", "\xB1\xA3\xCE\xC2\xB1\xAD\"",
                               "\xB3\xE4\xB5\xE7\xB1\xA6\""},
                              {"7", "148", "66"},
                              {"20", "200", "500", "120"}}),
    [](const testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

// ---- which letters fold

// Every GBK character that the platform's case mapping changes, each once.
std::vector<Text> CasedGbkCharacters() {
  std::vector<Text> cased;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      wchar_t wide[2] = {};
      if (MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, bytes, 2, wide, 2) != 1) continue;
      wchar_t upper = wide[0], lower = wide[0];
      CharUpperBuffW(&upper, 1);
      CharLowerBuffW(&lower, 1);
      if (upper != wide[0] || lower != wide[0]) cased.emplace_back(bytes, 2);
    }
  }
  return cased;
}

// The character's other case in GBK, where GBK holds it; else empty.
Text OtherCase(const Text& character) {
  wchar_t wide[2] = {};
  MultiByteToWideChar(936, 0, character.data(), 2, wide, 2);
  wchar_t other = wide[0];
  CharUpperBuffW(&other, 1);
  if (other == wide[0]) CharLowerBuffW(&other, 1);
  char bytes[4] = {};
  BOOL lost = FALSE;
  const int length = WideCharToMultiByte(936, WC_NO_BEST_FIT_CHARS, &other, 1, bytes, sizeof bytes, nullptr, &lost);
  return length == 2 && !lost ? Text(bytes, 2) : Text();
}

// One line per character, each starting with its number: with an empty left
// marker, the values are the numbers of the lines on which the right marker
// matches. A letter that GBK holds in both cases matches its own line and
// the line of its other case, and no other line.
TEST(TextBetweenRoadsFolding, DoubleByteLettersMatchTheirOtherCase) {
  const std::vector<Text> cased = CasedGbkCharacters();
  Text subject;
  for (size_t i = 0; i < cased.size(); ++i) subject += std::to_string(i) + cased[i] + "\n";
  size_t pairs = 0;
  for (size_t i = 0; i < cased.size(); ++i) {
    const Call call{subject, "", cased[i]};
    TextArray own = {std::to_string(i)};
    // The other case of a letter such as a pinyin vowel lies outside GBK.
    const auto other = std::find(cased.begin(), cased.end(), OtherCase(cased[i]));
    if (other != cased.end() && *other != cased[i]) {
      ++pairs;
      const size_t j = static_cast<size_t>(other - cased.begin());
      own = j < i ? TextArray{std::to_string(j), std::to_string(i)} : TextArray{std::to_string(i), std::to_string(j)};
    }
    EXPECT_EQ(ThroughOwnMatcher(call), own) << "character " << cased[i];
    EXPECT_EQ(ThroughPlatform(call), TextArray{std::to_string(i)})
        << "character " << cased[i] << ": " << kWineFoldsAsciiOnly;
  }
  // Full-width Latin, Greek, Cyrillic and Roman numerals, in both cases.
  EXPECT_GE(pairs, 2u * (26 + 24 + 33 + 10));
}

// ---- the road is chosen on every call

// The two roads read a stray lead byte differently under Wine (above), so
// the results tell which road a call took.
TEST(TextBetweenRoadsChoice, EachCallTakesTheRoadThatIsThereNow) {
  const Call call{"<\x81>x>", "<", ">"};
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(ThroughOwnMatcher(call), TextArray{"\x81"});
    EXPECT_EQ(ThroughPlatform(call), TextArray{"?x"});
  }
}

TEST(TextBetweenRoadsChoice, RegexObjectTellsAMissingObjectFromARejectedPattern) {
  RegexObject regex;
  EXPECT_FALSE(regex.Search("(", "a"));
  EXPECT_TRUE(regex.EngineCreated()) << "the object exists and rejected the pattern";
  {
    const ScopedRegexProgId missing(kMissingProgId);
    EXPECT_FALSE(regex.Search("a", "a"));
    EXPECT_FALSE(regex.EngineCreated());
  }
  EXPECT_TRUE(regex.Search("a", "a"));
  EXPECT_TRUE(regex.EngineCreated());
}

}  // namespace
}  // namespace parvane
