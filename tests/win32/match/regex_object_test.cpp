// RegexObject against the platform's real "VBScript.RegExp": search options,
// match and submatch texts with their byte positions, pattern, replacement,
// the path without the scripting component, and COM's balance.
#include "match/regex_object_win32.h"

#include <objbase.h>

#include <gtest/gtest.h>

#include <thread>

#include "match/extract_between.h"

namespace parvane {
namespace {

TEST(RegexObject, BeforeAnySearchEverythingIsEmpty) {
  RegexObject regex;
  EXPECT_EQ(regex.GetPattern(), "");
  EXPECT_EQ(regex.ReplaceMatches("x"), "");
  EXPECT_EQ(regex.MatchCount(), 0);
  int position = 123;
  EXPECT_EQ(regex.MatchText(1, &position), "");
  EXPECT_EQ(position, -1);
  EXPECT_EQ(regex.SubmatchText(1, 1), "");
  EXPECT_EQ(regex.SubmatchCount(), 0);
}

TEST(RegexObject, SearchWithoutMatchStillHandsBackACollection) {
  RegexObject regex;
  EXPECT_TRUE(regex.Search("x", "abc"));
  EXPECT_EQ(regex.MatchCount(), 0);
  EXPECT_EQ(regex.MatchText(1), "");
  EXPECT_EQ(regex.SubmatchCount(), 0);
}

TEST(RegexObject, MatchesAndSubmatchesCountFromOne) {
  RegexObject regex;
  ASSERT_TRUE(regex.Search("(\\d+)-(\\w)", "a12-b c3-d"));
  EXPECT_EQ(regex.MatchCount(), 2);
  EXPECT_EQ(regex.MatchText(1), "12-b");
  EXPECT_EQ(regex.MatchText(2), "3-d");
  EXPECT_EQ(regex.SubmatchText(1, 1), "12");
  EXPECT_EQ(regex.SubmatchText(1, 2), "b");
  EXPECT_EQ(regex.SubmatchText(2, 1), "3");
  EXPECT_EQ(regex.SubmatchText(2, 2), "d");
  EXPECT_EQ(regex.SubmatchCount(), 2);
}

TEST(RegexObject, IndicesOutOfRangeGiveTheEmptyText) {
  RegexObject regex;
  ASSERT_TRUE(regex.Search("(\\d+)-(\\w)", "a12-b c3-d"));
  int position = 123;
  EXPECT_EQ(regex.MatchText(3, &position), "");
  EXPECT_EQ(position, -1);
  EXPECT_EQ(regex.MatchText(0), "");
  EXPECT_EQ(regex.MatchText(-7), "");
  position = 123;
  EXPECT_EQ(regex.SubmatchText(1, 3, &position), "");
  EXPECT_EQ(position, -1);
  EXPECT_EQ(regex.SubmatchText(1, 0), "");
  EXPECT_EQ(regex.SubmatchText(3, 1), "");
  EXPECT_EQ(regex.SubmatchText(0, 1), "");
}

TEST(RegexObject, GroupThatTookNoPartGivesTheEmptyText) {
  RegexObject regex;
  ASSERT_TRUE(regex.Search("(x)?y", "y"));
  ASSERT_EQ(regex.MatchCount(), 1);
  int position = 123;
  EXPECT_EQ(regex.SubmatchText(1, 1, &position), "");
  EXPECT_EQ(position, -1);
  EXPECT_EQ(regex.SubmatchCount(), 1);
}

TEST(RegexObject, OptionsFollowTheArguments) {
  RegexObject regex;
  regex.Search("abc", "xABC");
  EXPECT_EQ(regex.MatchCount(), 1);  // letters match either case by default
  regex.Search("abc", "xABC", /*caseSensitive=*/true);
  EXPECT_EQ(regex.MatchCount(), 0);
  regex.Search("^b", "a\nb");
  EXPECT_EQ(regex.MatchCount(), 1);  // multiline by default
  regex.Search("^b", "a\nb", false, /*multiline=*/false);
  EXPECT_EQ(regex.MatchCount(), 0);
  regex.Search("a", "aaa");
  EXPECT_EQ(regex.MatchCount(), 3);  // global by default
  regex.Search("a", "aaa", false, true, /*global=*/false);
  EXPECT_EQ(regex.MatchCount(), 1);
}

TEST(RegexObject, DotStaysOffLineBreaksDespiteSingleline) {
  RegexObject regex;
  ASSERT_TRUE(regex.Search("a.b", "a\nb a\rb"));
  EXPECT_EQ(regex.MatchCount(), 0);
  ASSERT_TRUE(regex.Search("a.b", "a\nb axb"));
  EXPECT_EQ(regex.MatchCount(), 1);
}

TEST(RegexObject, RejectedPatternGivesNoCollection) {
  RegexObject regex;
  EXPECT_FALSE(regex.Search("a(", "a(b"));
  EXPECT_EQ(regex.MatchCount(), 0);
  EXPECT_EQ(regex.MatchText(1), "");
}

TEST(RegexObject, PositionsAreByteOffsetsInAGbkSubject) {
  // 中文中文ab ab: the second "ab" starts at character 7 but at byte 11.
  RegexObject regex;
  ASSERT_TRUE(regex.Search("ab",
                           "\xD6\xD0\xCE\xC4\xD6\xD0\xCE\xC4"
                           "ab ab"));
  ASSERT_EQ(regex.MatchCount(), 2);
  int position = -5;
  EXPECT_EQ(regex.MatchText(1, &position), "ab");
  EXPECT_EQ(position, 8);
  EXPECT_EQ(regex.MatchText(2, &position), "ab");
  EXPECT_EQ(position, 11);
}

TEST(RegexObject, SubmatchPositionsInAGbkSubject) {
  // 中x1y中x22y
  RegexObject regex;
  ASSERT_TRUE(regex.Search("x(\\d+)y", "\xD6\xD0x1y\xD6\xD0x22y"));
  ASSERT_EQ(regex.MatchCount(), 2);
  int position = -5;
  EXPECT_EQ(regex.SubmatchText(1, 1, &position), "1");
  EXPECT_EQ(position, 3);
  EXPECT_EQ(regex.MatchText(2, &position), "x22y");
  EXPECT_EQ(position, 7);
  EXPECT_EQ(regex.SubmatchText(2, 1, &position), "22");
  EXPECT_EQ(position, 8);
  // A GBK value in a GBK subject: 【金币】 after 中x.
  ASSERT_TRUE(regex.Search("\xA1\xBE(.*?)\xA1\xBF", "\xD6\xD0x\xA1\xBE\xBD\xF0\xB1\xD2\xA1\xBF"));
  EXPECT_EQ(regex.SubmatchText(1, 1, &position), "\xBD\xF0\xB1\xD2");
  EXPECT_EQ(position, 5);
}

TEST(RegexObject, PositionOfALaterMatchIsNotAnEarlierOccurrence) {
  RegexObject regex;
  ASSERT_TRUE(regex.Search("a", "aa"));
  int position = -5;
  EXPECT_EQ(regex.MatchText(2, &position), "a");
  EXPECT_EQ(position, 1);
}

TEST(RegexObject, SubmatchPositionIsSearchedFromTheMatchStart) {
  // The group's text also opens the match, so that is where it is found.
  RegexObject regex;
  ASSERT_TRUE(regex.Search("a(a)", "xaa"));
  int position = -5;
  EXPECT_EQ(regex.SubmatchText(1, 1, &position), "a");
  EXPECT_EQ(position, 1);
}

TEST(RegexObject, EmptyGroupValueIsPlacedAtTheMatchStart) {
  RegexObject regex;
  ASSERT_TRUE(regex.Search("a(x*)b", "\xD6\xD0zab"));  // 中zab
  ASSERT_EQ(regex.MatchCount(), 1);
  int position = -5;
  EXPECT_EQ(regex.SubmatchText(1, 1, &position), "");
  EXPECT_EQ(position, 3);
}

TEST(RegexObject, GetPatternReadsTheEnginesPatternBack) {
  RegexObject regex;
  const Text pattern = "a(b)+\xD6\xD0\\?";  // a(b)+中\?
  regex.Search(pattern, "abb\xD6\xD0?");
  EXPECT_EQ(regex.GetPattern(), pattern);
  regex.Search("second", "x");
  EXPECT_EQ(regex.GetPattern(), "second");
}

TEST(RegexObject, ReplaceMatchesWorksOnTheStoredSubject) {
  RegexObject regex;
  regex.Search("(\\d+)",
               "a1b22\xD6\xD0"
               "3");
  EXPECT_EQ(regex.ReplaceMatches("<$1>"), "a<1>b<22>\xD6\xD0<3>");
  // 【$1】
  EXPECT_EQ(regex.ReplaceMatches("\xA1\xBE$1\xA1\xBF"),
            "a\xA1\xBE"
            "1\xA1\xBF"
            "b\xA1\xBE"
            "22\xA1\xBF\xD6\xD0\xA1\xBE"
            "3\xA1\xBF");
  regex.Search("(\\d+)", "a1b22", false, true, /*global=*/false);
  EXPECT_EQ(regex.ReplaceMatches("<$1>"), "a<1>b22");
  regex.Search("B", "abcb");
  EXPECT_EQ(regex.ReplaceMatches(""), "ac");  // letters match either case, every match goes
}

TEST(RegexObject, ASecondSearchReplacesTheFirst) {
  RegexObject regex;
  regex.Search("a", "aaa");
  ASSERT_EQ(regex.MatchCount(), 3);
  regex.Search("(b)", "ab");
  EXPECT_EQ(regex.MatchCount(), 1);
  EXPECT_EQ(regex.SubmatchCount(), 1);
  int position = -5;
  EXPECT_EQ(regex.MatchText(1, &position), "b");
  EXPECT_EQ(position, 1);
  EXPECT_EQ(regex.ReplaceMatches("c"), "ac");
}

// A ProgID that no component registers.
constexpr wchar_t kMissingProgId[] = L"Parvane.NoSuchRegExp";

TEST(WithoutScriptingComponent, RegexObjectGivesEmptyResults) {
  ScopedRegexProgId missing(kMissingProgId);
  RegexObject regex;
  EXPECT_FALSE(regex.Search("a", "aaa"));
  EXPECT_EQ(regex.MatchCount(), 0);
  EXPECT_EQ(regex.GetPattern(), "");
  EXPECT_EQ(regex.ReplaceMatches("b"), "");
  int position = 123;
  EXPECT_EQ(regex.MatchText(1, &position), "");
  EXPECT_EQ(position, -1);
  EXPECT_EQ(regex.SubmatchText(1, 1), "");
  EXPECT_EQ(regex.SubmatchCount(), 0);
}

// The values come from the program's own matcher then (text_between_roads_test.cpp);
// markers it leaves out give nothing, as a pattern the object rejects.
TEST(WithoutScriptingComponent, ExtractBetweenFindsTheValuesItself) {
  TextArray results = {"stale"};
  {
    ScopedRegexProgId missing(kMissingProgId);
    EXPECT_EQ(ExtractBetween("<a>v</a>", "<a>", "</a>", results), 1);
    EXPECT_EQ(results, TextArray{"v"});
    EXPECT_EQ(ExtractBetween("<a>v</a>", "<a>|", "</a>", results), 0);
    EXPECT_TRUE(results.empty());
  }
  // The real component is back once the seam is gone.
  EXPECT_EQ(ExtractBetween("<a>v</a>", "<a>", "</a>", results), 1);
}

// COM's state of a thread, read without changing it for good: CoInitialize
// answers S_OK on a thread that had no COM, S_FALSE on one that had.
HRESULT ProbeApartment() {
  const HRESULT hr = CoInitialize(nullptr);
  if (SUCCEEDED(hr)) CoUninitialize();
  return hr;
}

TEST(RegexObjectCom, LifetimeBalancesCoInitialize) {
  HRESULT during = E_FAIL, after = E_FAIL;
  std::thread([&] {
    {
      RegexObject regex;
      regex.Search("a", "a");
      during = ProbeApartment();
    }
    after = ProbeApartment();
  }).join();
  EXPECT_EQ(during, S_FALSE);
  EXPECT_EQ(after, S_OK);
}

TEST(RegexObjectCom, NestsInsideTheThreadsOwnInitialisation) {
  HRESULT after = E_FAIL;
  int count = -1;
  std::thread([&] {
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    {
      RegexObject regex;
      regex.Search("a", "aa");
      count = regex.MatchCount();
    }
    after = ProbeApartment();
    CoUninitialize();
  }).join();
  EXPECT_EQ(count, 2);
  EXPECT_EQ(after, S_FALSE);
}

TEST(RegexObjectCom, LeavesAMultithreadedApartmentAlone) {
  // CoInitialize fails on a thread in the multithreaded apartment; the object
  // must not then uninitialise what it did not initialise.
  HRESULT after = E_FAIL;
  std::thread([&] {
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    { RegexObject regex; }
    after = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (SUCCEEDED(after)) CoUninitialize();
    CoUninitialize();
  }).join();
  EXPECT_EQ(after, S_FALSE);
}

}  // namespace
}  // namespace parvane
