// FirstTextBetween and TextBefore.
#include "web/text_markers.h"

#include <gtest/gtest.h>

namespace parvane {
namespace {

// Runs two cutting helpers over tables. FirstTextBetween gives what lies between a left and a
// right marker, TextBefore what stands in front of a single marker, and both give an empty text
// when a marker is not found. Start positions count from 1. The case options point opposite ways:
// FirstTextBetween ignores letter case by default, TextBefore heeds it by default.
struct BetweenCase {
  const char* text;
  const char* left;
  const char* right;
  std::optional<int> start;
  std::optional<bool> caseSensitive;
  const char* expected;
};

// In the <x> row the rest after the left marker is ab]cd], and position 4 in it is c. The ] at 3
// is therefore passed over and the one at 6 ends the text. A # followed by the bytes D2 FD BA C5
// stands for a double quote in a marker.
const BetweenCase kBetweenCases[] = {
    {"User-Agent: Bot/1\r\nX: 2\r\n", "User-Agent:", "\r\n", {}, {}, " Bot/1"},
    {"user-agent: bot\r\n", "User-Agent:", "\r\n", {}, {}, " bot"},
    {"user-agent: bot\r\n", "User-Agent:", "\r\n", {}, true, ""},
    {"User-Agent: bot", "User-Agent:", "\r\n", {}, {}, ""},
    {"no marker here", "[", "]", {}, {}, ""},
    {"[a][b]", "[", "]", {}, {}, "a"},
    {"[a][b]", "[", "]", 2, {}, "b"},
    // The right marker is looked for in the rest from the same start number.
    {"zzz<x>ab]cd]", "<x>", "]", 4, {}, "ab]cd"},
    {"A=\"v\";", "A=#\xD2\xFD\xBA\xC5", "#\xD2\xFD\xBA\xC5", {}, {}, "v"},
    {"\xD6\xD0[\xCE\xC4]", "[", "]", {}, {}, "\xCE\xC4"},
};

class FirstTextBetweenTest : public testing::TestWithParam<BetweenCase> {};

TEST_P(FirstTextBetweenTest, FindsTheFirstTextBetweenTheMarkers) {
  const BetweenCase& c = GetParam();
  // Copies with names of their own, because FirstTextBetween may rewrite the markers it is handed.
  Text left = c.left, right = c.right;
  EXPECT_EQ(FirstTextBetween(c.text, left, right, c.start, c.caseSensitive), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstTextBetweenTest, testing::ValuesIn(kBetweenCases));

// The right marker holds the escape twice and becomes quote, blank, quote, so the text ends at the
// quote behind Li.
TEST(FirstTextBetweenTest, QuoteEscapeIsWrittenBackToTheCallersMarkers) {
  Text left = "name=#\xD2\xFD\xBA\xC5";
  Text right = "#\xD2\xFD\xBA\xC5 #\xD2\xFD\xBA\xC5";
  EXPECT_EQ(FirstTextBetween("name=\"Li\" \" end", left, right), "Li");
  EXPECT_EQ(left, "name=\"");
  EXPECT_EQ(right, "\" \"");
}

// The # and the four bytes form the escape just when they stand together; alone, both are ordinary
// text.
TEST(FirstTextBetweenTest, MarkersWithoutTheEscapeStayAsTheyWere) {
  Text left = "#", right = "\xD2\xFD\xBA\xC5";
  FirstTextBetween("a#b", left, right);
  EXPECT_EQ(left, "#");
  EXPECT_EQ(right, "\xD2\xFD\xBA\xC5");
}

struct BeforeCase {
  const char* text;
  const char* marker;
  std::optional<int> start;
  std::optional<bool> ignoreCase;
  const char* expected;
};

// The start moves the search but not the cut: a;b;c from 3 finds the semicolon at 4 and gives a;b
// from the front.
const BeforeCase kBeforeCases[] = {
    {"a=1; path=/", ";", {}, {}, "a=1"}, {"c=3", ";", {}, {}, ""},    {"a;b;c", ";", 3, {}, "a;b"},
    {"a;b;c", ";", 0, {}, "a"},          {"a;b;c", ";", -5, {}, "a"}, {"abXcdx", "x", {}, {}, "abXcd"},
    {"abXcdx", "x", {}, true, "ab"},     {"", ";", {}, {}, ""},
};

class TextBeforeTest : public testing::TestWithParam<BeforeCase> {};

TEST_P(TextBeforeTest, GivesTheTextInFrontOfTheMarker) {
  const BeforeCase& c = GetParam();
  EXPECT_EQ(TextBefore(c.text, c.marker, c.start, c.ignoreCase), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextBeforeTest, testing::ValuesIn(kBeforeCases));

}  // namespace
}  // namespace parvane
