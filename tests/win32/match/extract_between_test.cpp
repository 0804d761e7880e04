// ExtractBetween against the platform's real regular-expression object:
// the matching semantics it relies on, marker escaping, the length filter,
// the include flags, and the three marker pairs of the prize query.
#include "match/extract_between.h"

#include <gtest/gtest.h>

#include <string>

namespace parvane {
namespace {

// One parameterised test body runs a table of calls: a row supplies the subject, the two markers
// and the options, and the body checks both the array ExtractBetween fills and the count it
// returns. The tests after the table leave the optional arguments at their defaults; they read one
// shared GBK reply, or call twice with the same array. No test depends on another having run,
// since the shared texts are constants and the result arrays are local.
struct ExtractCase {
  // Becomes the last part of the gtest name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  Text subject;
  // Goes into the pattern with just ? * + [ ] ( ) { } made literal, so a dot or caret still acts
  // as an operator. With "^k" and ";", the subject "k1;k2;\nk3;" gives "1" and "3": the k before 2
  // does not start a line.
  Text left;
  Text right;
  // Values in order of occurrence. An empty value between adjacent markers is a member too, so
  // {""} (one empty value) and {} (none) are different expectations.
  TextArray expected;
  // Inclusive limit on the bytes of the bare value, before affixes or markers are added; 0 means
  // no limit. A negative limit rejects even an empty value.
  int maxLength = 0;
  // Prefix and suffix sit directly around the value, inside any included markers: "[v]" with "P",
  // "S" and both flags gives "[PvS]".
  Text prefix = {};
  Text suffix = {};
  // The flags add the marker as the caller spelled it, not as the subject has it: "<A>v1</A>"
  // searched with "<a>" and "</a>" gives "<a>v1</a>".
  bool includeLeft = false;
  bool includeRight = false;
};

class ExtractBetweenTable : public testing::TestWithParam<ExtractCase> {};

TEST_P(ExtractBetweenTable, GivesTheValuesBetweenTheMarkers) {
  const ExtractCase& c = GetParam();
  // Stale members must go whatever the call finds.
  TextArray results = {"stale one", "stale two", "stale three"};
  const int count = ExtractBetween(c.subject, c.left, c.right, results, c.maxLength, c.prefix, c.suffix, c.includeLeft,
                                   c.includeRight);
  EXPECT_EQ(results, c.expected);
  // The count covers kept values, not matches. With a limit of 5, the values "12345", "123456" and
  // "1" are three matches, but the count must be 2.
  EXPECT_EQ(count, static_cast<int>(c.expected.size()));
}

// GBK texts used below.
const Text kZhongWen = "\xD6\xD0\xCE\xC4";           // 中文
const Text kNameLabel = "\xC3\xFB\xB3\xC6\xA3\xBA";  // 名称：
const Text kFullSemicolon = "\xA3\xBB";              // ；
const Text kJia = "\xBC\xD7";                        // 甲
const Text kYi = "\xD2\xD2";                         // 乙
// A search by single bytes would take the second byte for the right marker and cut the value to a
// lone 0xB0. The row using it expects the whole character back.
const Text kLai = "\xB0\x5D";                        // 癩, second byte is "]"
const Text kOpenLenticular = "\xA1\xBE";             // 【
const Text kCloseLenticular = "\xA1\xBF";            // 】
// Two characters but four bytes, so it just passes the limit of 4 in the GbkMaxLength row, while
// the five-byte "abcde" beside it is dropped.
const Text kGold = "\xBD\xF0\xB1\xD2";               // 金币

// Rows that stop early take the member defaults: no limit, no affixes, no markers included.
// Several rows pin how the scan advances. A value ends at the nearest right marker, so
// "<a>x</a>y</a>" gives "x". It cannot cross CR or LF, so an opening marker whose partner is on a
// later line is passed over. The search resumes behind the closing marker: in "a,b,c,d" the comma
// after b is used up, leaving a single comma for c and hence no second value.
INSTANTIATE_TEST_SUITE_P(
    Semantics, ExtractBetweenTable,
    testing::Values(
        ExtractCase{"NoOccurrenceEmptiesResults", "nothing to see here", "<a>", "</a>", {}},
        ExtractCase{"EmptySubject", "", "<a>", "</a>", {}},
        ExtractCase{"TwoValuesOnOneLineInOrder", "<a>first</a> and <a>second</a>", "<a>", "</a>", {"first", "second"}},
        ExtractCase{"ValueIsTheShortestRun", "<a>x</a>y</a>", "<a>", "</a>", {"x"}},
        ExtractCase{"RightMarkerOnlyOnALaterLineLF", "<a>one\ntwo</a> <a>three</a>", "<a>", "</a>", {"three"}},
        ExtractCase{"RightMarkerOnlyOnALaterLineCRLF", "<a>one\r\n</a><a>x</a>", "<a>", "</a>", {"x"}},
        ExtractCase{"RightMarkerOnlyOnALaterLineCR", "<a>one\r</a>", "<a>", "</a>", {}},
        ExtractCase{"OtherLetterCaseMatchesAndCallersMarkersAreAdded",
                    "<A>v1</A> <a>v2</A> <Td>V3</tD>",
                    "<a>",
                    "</a>",
                    {"<a>v1</a>", "<a>v2</a>"},
                    0,
                    "",
                    "",
                    true,
                    true},
        ExtractCase{
            "OtherLetterCaseInLongerMarkers", "<TD>V3</td>", "<td>", "</TD>", {"<td>V3</TD>"}, 0, "", "", true, true},
        ExtractCase{"AdjacentMarkersGiveTheEmptyValue", "<a></a>x<a></a>", "<a>", "</a>", {"PS", "PS"}, 0, "P", "S"},
        ExtractCase{"AdjacentMarkersWithoutAffixes", "<a></a>", "<a>", "</a>", {""}},
        ExtractCase{
            "MaxLengthKeepsFiveBytesSkipsSix", "<v>12345</v><v>123456</v><v>1</v>", "<v>", "</v>", {"12345", "1"}, 5},
        ExtractCase{"MaxLengthCountsADoubleByteCharacterAsTwo",
                    "<v>" + kZhongWen + "x</v><v>" + kZhongWen + "xy</v>",
                    "<v>",
                    "</v>",
                    {kZhongWen + "x"},
                    5},
        ExtractCase{"MaxLengthLeavesAffixesOutOfTheCount", "<v>12345</v>", "<v>", "</v>", {"PP12345SS"}, 5, "PP", "SS"},
        ExtractCase{"NegativeMaxLengthKeepsNothing", "<v>1</v><v></v>", "<v>", "</v>", {}, -1},
        ExtractCase{"PrefixSuffixAndBothIncludesInOrder", "[v]", "[", "]", {"[PvS]"}, 0, "P", "S", true, true},
        ExtractCase{"IncludeLeftOnly", "[v]", "[", "]", {"[PvS"}, 0, "P", "S", true, false},
        ExtractCase{"IncludeRightOnly", "[v]", "[", "]", {"PvS]"}, 0, "P", "S", false, true},
        // Both flags with a length limit give both markers, as without a limit.
        ExtractCase{"BothIncludesWithMaxLength",
                    "<v>abc</v><v>abcdef</v>",
                    "<v>",
                    "</v>",
                    {"<v>abc</v>"},
                    3,
                    "",
                    "",
                    true,
                    true},
        // Each marker below would match differently, or not compile, if the
        // character stood unescaped in the pattern.
        ExtractCase{"QuestionMarkIsLiteral", "kv;k?w;", "k?", ";", {"w"}},
        ExtractCase{"StarIsLiteral", "kv;k*w;", "k*", ";", {"w"}},
        ExtractCase{"PlusIsLiteral", "kkv;k+w;", "k+", ";", {"w"}},
        ExtractCase{"SquareBracketsAreLiteral", "kav;k[ab]w;", "k[ab]", ";", {"w"}},
        ExtractCase{"OpeningParenthesisIsLiteral", "k(w;", "k(", ";", {"w"}},
        ExtractCase{"ClosingParenthesisIsLiteral", "k)w;", "k)", ";", {"w"}},
        ExtractCase{"BracesAreLiteral", "kkv;k{2}w;", "k{2}", ";", {"w"}},
        ExtractCase{"AllNineInBothMarkers", "x?*+[](){}val?*+[](){}y", "?*+[](){}", "?*+[](){}", {"val"}},
        ExtractCase{"RightMarkerWithMetacharacters", "<v?>x(1)</v?>", "(", ")", {"1"}},
        ExtractCase{"DotMatchesAnyCharacterButALineBreak",
                    "aXv;a\nw;a.z;a" + kZhongWen.substr(0, 2) + "q;",
                    "a.",
                    ";",
                    {"v", "z", "q"}},
        ExtractCase{"DotDoesNotMatchCarriageReturn", "a\rv;", "a.", ";", {}},
        ExtractCase{"CaretKeepsItsMeaningPerLine", "k1;k2;\nk3;", "^k", ";", {"1", "3"}},
        // A marker ending in a backslash makes a pattern the engine rejects.
        ExtractCase{"RejectedPatternGivesNothing", "a\\(x);", "a\\", ";", {}},
        ExtractCase{"ClosingCommaIsNotReused", "a,b,c,d", ",", ",", {"b"}},
        ExtractCase{"GbkMarkersAndValues",
                    kNameLabel + kJia + kFullSemicolon + kNameLabel + kYi + kFullSemicolon,
                    kNameLabel,
                    kFullSemicolon,
                    {kJia, kYi}},
        ExtractCase{"GbkValueWithSecondByteLikeTheRightMarker", "[" + kLai + "]", "[", "]", {kLai}},
        ExtractCase{"GbkMarkersIncluded",
                    "x" + kOpenLenticular + kGold + kCloseLenticular + "y",
                    kOpenLenticular,
                    kCloseLenticular,
                    {kOpenLenticular + kGold + kCloseLenticular},
                    0,
                    "",
                    "",
                    true,
                    true},
        ExtractCase{"GbkMaxLength",
                    kOpenLenticular + kGold + kCloseLenticular + kOpenLenticular + "abcde" + kCloseLenticular,
                    kOpenLenticular,
                    kCloseLenticular,
                    {kGold},
                    4}),
    [](const testing::TestParamInfo<ExtractCase>& info) { return std::string(info.param.name); });

// A reply of the prize-draw service, one award per line, in GBK.
const Text kPrizeReply =
    "{\"code\": \"0\",\"msg\": \"ok\",\"data\": {\"component_list\": [{\"award_list\": [\r\n"
    "{\"award_name\": \"\xBE\xA9\xB6\xAB"
    "E\xBF\xA8"
    "100\xD4\xAA\",\"award_type\": \"1\","  // 京东E卡100元
    "\"interval_num\": \"50\",\"interval_rest_num\": \"12\",\"param\": \"p_101\"},\r\n"
    "{\"award_name\": \"\xB0\xAE\xC6\xE6\xD2\xD5\xBB\xE1\xD4\xB1\xD4\xC2\xBF\xA8\",\"award_type\": \"2\","  // 爱奇艺会员月卡
    "\"interval_num\": \"200\",\"interval_rest_num\": \"0\",\"param\": \"p_102\"},\r\n"
    "{\"award_name\": \"\xD0\xBB\xD0\xBB\xB2\xCE\xD3\xEB\",\"award_type\": \"0\","  // 谢谢参与
    "\"interval_num\": \"10000\",\"interval_rest_num\": \"9876\",\"param\": \"p_103\"}\r\n"
    "]}]}}";

// The right marker starts at the comma after the name, so the quote before that comma falls inside
// the value. Code using this marker pair has to expect that trailing quote.
TEST(ExtractBetweenPrizeReply, NamesCarryTheirClosingQuote) {
  TextArray names;
  EXPECT_EQ(ExtractBetween(kPrizeReply, "award_name\": \"", ",\"award_type", names), 3);
  // The literals are split before "E" and "100" because a hex escape takes in every hex digit that
  // follows; unsplit, \xAB would swallow the E.
  EXPECT_EQ(names, (TextArray{"\xBE\xA9\xB6\xAB"
                              "E\xBF\xA8"
                              "100\xD4\xAA\"",
                              "\xB0\xAE\xC6\xE6\xD2\xD5\xBB\xE1\xD4\xB1\xD4\xC2\xBF\xA8\"",
                              "\xD0\xBB\xD0\xBB\xB2\xCE\xD3\xEB\""}));
}

// A remaining quantity of zero comes back as the text "0" and is counted like the others, so a
// used-up award keeps its place in the array.
TEST(ExtractBetweenPrizeReply, RemainingQuantities) {
  TextArray remaining;
  EXPECT_EQ(ExtractBetween(kPrizeReply, ",\"interval_rest_num\": \"", "\",\"param\": \"", remaining), 3);
  EXPECT_EQ(remaining, (TextArray{"12", "0", "9876"}));
}

TEST(ExtractBetweenPrizeReply, TotalQuantities) {
  TextArray totals;
  // This right marker also occurs later on the same line, so the result relies on the shortest
  // match. A greedy one would run on from 50 and return 50","interval_rest_num": "12 for the first
  // award.
  EXPECT_EQ(ExtractBetween(kPrizeReply, "\"interval_num\": \"", "\",\"", totals), 3);
  EXPECT_EQ(totals, (TextArray{"50", "200", "10000"}));
}

// An empty subject is an ordinary call with no matches: it returns 0 and still clears what the
// array held.
TEST(ExtractBetweenPrizeReply, EmptyReplyGivesNothing) {
  TextArray totals = {"old"};
  EXPECT_EQ(ExtractBetween("", "\"interval_num\": \"", "\",\"", totals), 0);
  EXPECT_TRUE(totals.empty());
}

// The second call finds fewer values than the first. Appending would leave "1", "2", "3", and
// overwriting without shrinking would leave "3", "2"; only a full replacement gives "3" alone.
TEST(ExtractBetween, ResultsMayBeReusedAcrossCalls) {
  TextArray results;
  EXPECT_EQ(ExtractBetween("<a>1</a><a>2</a>", "<a>", "</a>", results), 2);
  EXPECT_EQ(ExtractBetween("<a>3</a>", "<a>", "</a>", results), 1);
  EXPECT_EQ(results, TextArray{"3"});
}

}  // namespace
}  // namespace parvane
