// Code-page conversions under the platform's code-page functions, checked
// against expected results that Python's codecs worked out at build time.

#include "web/codepage_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace parvane {
namespace {

// One row of a generated table: the input, the result wanted, and a name for failure messages. The
// texts are string views because UTF-16 data holds zero bytes; a view carries its own length,
// whereas a C string would end at the first zero.
struct CodepageCase {
  const char* name;
  std::string_view given;
  std::string_view expected;
};

#include "codepage_cases.inc"

// Shows at most the first 48 bytes, two digits and a space each, so "\xD6\xD0" gives "D6 D0 ";
// three dots mark a longer text. The loop variable is unsigned because a negative char would index
// before the start of the digit table.
std::string Hex(std::string_view bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes.substr(0, 48)) {
    out += digits[c >> 4];
    out += digits[c & 15];
    out += ' ';
  }
  if (bytes.size() > 48) out += "...";
  return out;
}

// Compares without printing kilobytes of bytes on failure.
void ExpectSameBytes(const std::string& actual, std::string_view expected) {
  // EXPECT rather than ASSERT, so that a wrong size still goes on to report where the texts part.
  EXPECT_EQ(actual.size(), expected.size());
  // With both ends given, the search stops at the end of the shorter text. For "ab" against "abc"
  // it stops at byte 2, with the actual side at its end and the expected side at "c", so a mere
  // prefix still counts as a difference.
  const auto mismatch = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  if (mismatch.first != actual.end() || mismatch.second != expected.end()) {
    const size_t at = static_cast<size_t>(mismatch.first - actual.begin());
    ADD_FAILURE() << "first difference at byte " << at << "\n  actual:   " << Hex(std::string_view(actual).substr(at))
                  << "\n  expected: " << Hex(expected.substr(at));
  }
}

// Counts the UTF-16 units a text takes when read in the code page, without converting it: the null
// buffer of size 0 asks for the count alone. Length -1 means "up to the zero byte" and counts the
// terminator too, so "ab" gives 3. The copy supplies that zero byte, which a string view need not
// have.
int UnitsNeeded(UINT codePage, std::string_view text) {
  const std::string copy(text);
  return MultiByteToWideChar(codePage, 0, copy.c_str(), -1, nullptr, 0);
}

TEST(Utf8ToGbk, MatchesPythonsCodecs) {
  for (const auto& c : kUtf8ToGbkCases) {
    // A mismatch is reported from inside ExpectSameBytes, so this trace is what tells which row
    // failed.
    SCOPED_TRACE(c.name);
    ExpectSameBytes(Utf8ToGbk(Text(c.given)), c.expected);
  }
}

TEST(Utf8ToGbk, ThreeByteCharactersBecomeTwoByteCharacters) {
  const Text chinese = "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97";  // 中文字 in UTF-8
  const Text gbk = Utf8ToGbk(chinese);
  EXPECT_EQ(gbk, "\xD6\xD0\xCE\xC4\xD7\xD6");
  // Three characters: 9 bytes in, 6 out, and 6 * 3 == 9 * 2.
  EXPECT_EQ(gbk.size() * 3, chinese.size() * 2);
}

TEST(Utf8ToGbk, StopsAtAZeroByte) {
  // The explicit length puts the bytes after the zero into the input; a bare literal would lose
  // them before the conversion ran.
  EXPECT_EQ(Utf8ToGbk(Text("ab\0cd", 5)), "ab");
  EXPECT_EQ(Utf8ToGbk(Text("\0cd", 3)), "");
}

TEST(ToUtf16, MatchesPythonsCodecs) {
  for (const auto& c : kToUtf16Cases) {
    SCOPED_TRACE(c.name);
    ExpectSameBytes(ToUtf16(Text(c.given)), c.expected);
  }
}

TEST(ToUtf16, KAsciiCharactersGiveTwoKPlusTwoBytes) {
  for (const size_t k : {0U, 1U, 7U, 300U}) {
    SCOPED_TRACE(k);
    Text text;
    for (size_t i = 0; i < k; ++i) text += static_cast<char>('A' + i % 26);
    const Bytes utf16 = ToUtf16(text);
    ASSERT_EQ(utf16.size(), 2 * k + 2);
    for (size_t i = 0; i < k; ++i) {
      EXPECT_EQ(utf16[2 * i], text[i]);
      EXPECT_EQ(utf16[2 * i + 1], '\0');
    }
    EXPECT_EQ(utf16.substr(2 * k), std::string(2, '\0'));
  }
}

TEST(ToUtf16, ConvertsFromTheCodePageGiven) {
  // The table is read backwards here: its GBK result is the input and its UTF-16 input is the
  // result, so each row has to convert the same way in both directions.
  for (const auto& c : kFromUtf16ToGbkCases) {
    SCOPED_TRACE(c.name);
    ExpectSameBytes(ToUtf16(Text(c.expected), 936), c.given);
    // 0 is the system code page, GBK here.
    ExpectSameBytes(ToUtf16(Text(c.expected), 0), c.given);
  }
}

TEST(ToUtf16, SizesWithTheCodePageThatConverts) {
  // GBK bytes sent as UTF-8: each invalid byte becomes U+FFFD, so the UTF-8
  // reading needs more units than the GBK reading of the same bytes.
  const Text text = "ok:\xD6\xD0\xCE\xC4 end";
  const int utf8Units = UnitsNeeded(CP_UTF8, text);
  // Without this difference the test could not tell which code page the size came from. UTF-8
  // needs 12 units (3 ASCII, 4 replacements, 4 ASCII, 1 zero) and GBK 10.
  ASSERT_GT(utf8Units, UnitsNeeded(CP_ACP, text));
  const Bytes utf16 = ToUtf16(text);
  ASSERT_EQ(utf16.size(), static_cast<size_t>(utf8Units * 2));
  EXPECT_EQ(utf16.substr(0, 6), std::string("o\0k\0:\0", 6));
  // Bytes 0 to 5 hold "ok:", so the first replacement character starts at 6, low byte first.
  EXPECT_EQ(utf16.substr(6, 2), "\xFD\xFF");
  EXPECT_EQ(utf16.substr(utf16.size() - 10), std::string(" \0e\0n\0d\0\0\0", 10));
}

TEST(FromUtf16, MatchesPythonsCodecs) {
  for (const auto& c : kFromUtf16ToGbkCases) {
    SCOPED_TRACE(c.name);
    ExpectSameBytes(FromUtf16(Bytes(c.given)), c.expected);  // system code page
    ExpectSameBytes(FromUtf16(Bytes(c.given), 936), c.expected);
  }
  // The UTF-8 table read backwards, with 65001 (UTF-8) as the target.
  for (const auto& c : kToUtf16Cases) {
    SCOPED_TRACE(c.name);
    ExpectSameBytes(FromUtf16(Bytes(c.expected), 65001), c.given);
  }
}

// The units of a UTF-16 text as a byte string, terminating zero unit included.
Bytes Utf16Bytes(std::u16string_view text) {
  Bytes out;
  // Low byte first, the order Windows uses: U+4E2D becomes 2D 4E.
  for (char16_t unit : text) out += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  return out + std::string(2, '\0');
}

// The UTF-16 input is written as units, without a terminator; Utf16Bytes turns it into bytes and
// adds one. The code page is the one converted to.
struct ToCodePageCase {
  const char* name;
  std::u16string_view given;
  unsigned codePage;
  std::string_view expected;
};
// Texts that need more bytes in the code page converted to than in the
// system's come back whole, with no padding.
constexpr ToCodePageCase kToCodePageCases[] = {
    {"Hangul to UTF-8", u"\uC548\uB155\uD558\uC138\uC694 \uC138\uACC4", 65001,
     "\xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94\x20\xEC\x84\xB8\xEA\xB3\x84"},
    {"Thai to UTF-8", u"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35\u0E0A\u0E32\u0E27\u0E42\u0E25\u0E01", 65001,
     "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94\xE0\xB8\xB5\xE0\xB8\x8A\xE0\xB8\xB2"
     "\xE0\xB8\xA7\xE0\xB9\x82\xE0\xB8\xA5\xE0\xB8\x81"},
    {"Chinese to UTF-8", u"\u4E2D\u6587 ok", 65001, "\xE4\xB8\xAD\xE6\x96\x87 ok"},
    {"Chinese to GBK", u"\u4E2D\u6587 ok", 936, "\xD6\xD0\xCE\xC4 ok"},
    {"Chinese to the system code page", u"\u4E2D\u6587 ok", 0, "\xD6\xD0\xCE\xC4 ok"},
    {"empty", u"", 65001, ""},
};

TEST(FromUtf16, SizesWithTheCodePageItConvertsTo) {
  for (const auto& c : kToCodePageCases) {
    SCOPED_TRACE(c.name);
    // The Chinese row shows why the size must follow the target: its text takes 9 bytes in UTF-8
    // but 7 in GBK.
    ExpectSameBytes(FromUtf16(Utf16Bytes(c.given), c.codePage), c.expected);
  }
}

TEST(FromUtf16, ReadsOnlyUpToTheZeroUnitAndNotPastTheBytes) {
  // Four units: a, b, zero, c. The c lies within the bytes given but after the zero unit, so it
  // must not appear.
  EXPECT_EQ(FromUtf16(Bytes("a\0b\0\0\0c\0", 8)), "ab");
  EXPECT_EQ(FromUtf16(Bytes("a\0b\0", 4)), "ab");  // no terminating unit
  EXPECT_EQ(FromUtf16(Bytes()), "");
}

TEST(Big5ToGbk, MatchesPythonsCodecs) {
  for (const auto& c : kBig5ToGbkCases) {
    SCOPED_TRACE(c.name);
    ExpectSameBytes(Big5ToGbk(Text(c.given)), c.expected);
  }
}

TEST(Big5ToGbk, ACharacterGbkCannotHoldDoesNotCutTheRestOff) {
  // 開始╴結束 in BIG5; ╴ (U+2574) has no GBK form.
  const Text gbk = Big5ToGbk("\xB6\x7D\xA9\x6C\xA1\x5A\xB5\xB2\xA7\xF4");
  // One "?" takes the place of the two-byte character, so 10 bytes become 9 and the two characters
  // after it survive.
  EXPECT_EQ(gbk, "\xE9\x5F\xCA\xBC?\xBD\x59\xCA\xF8");
}

TEST(Big5ToGbkSimplified, MatchesPythonsCodecsAndTheSimplifiedForms) {
  for (const auto& c : kBig5ToGbkSimplifiedCases) {
    SCOPED_TRACE(c.name);
    ExpectSameBytes(Big5ToGbkSimplified(Text(c.given)), c.expected);
  }
}

struct SimplifyCase {
  const char* name;
  std::string_view given;
  std::string_view expected;
};
// Input and result are both GBK. Some literals are split because a hex escape takes in every hex
// digit that follows: "\x80a" would be read as a single escape.
constexpr SimplifyCase kSimplifyCases[] = {
    {"traditional pair", "\x87\xF8\xBC\xD2", "\xB9\xFA\xBC\xD2"},  // 國家 -> 国家
    {"among ASCII", "x=\xD5\x66!", "x=\xCB\xB5!"},                 // x=說! -> x=说!
    {"simplified already", "\xB9\xFA\xBC\xD2 ok", "\xB9\xFA\xBC\xD2 ok"},
    {"empty", "", ""},
    {"no padding to the input's length", "ab", "ab"},
    // Bytes that are no GBK character come through, and swallow nothing.
    {"lead byte before a digit",
     "\x81\x30"
     "AB",
     "\x81\x30"
     "AB"},
    {"FF between characters", "\x87\xF8\xFF\xBC\xD2", "\xB9\xFA\xFF\xBC\xD2"},
    {"80 before a letter",
     "\x80"
     "a",
     "\x80"
     "a"},
    {"lone lead byte at the end", "x\x87\xF8\x87", "x\xB9\xFA\x87"},
};

TEST(ToSimplifiedChinese, ReplacesTraditionalCharactersAndLetsOtherBytesThrough) {
  for (const auto& c : kSimplifyCases) {
    SCOPED_TRACE(c.name);
    ExpectSameBytes(ToSimplifiedChinese(Text(c.given)), c.expected);
  }
}

TEST(BlankValues, ZeroBytesAndSpaceText) {
  EXPECT_EQ(ZeroBytes(3), std::string(3, '\0'));
  EXPECT_EQ(SpaceText(3), "   ");
  // The pairs must agree for a negative count as well; the literal checks around the loop pin down
  // what the values are.
  for (int n : {-2, 0, 1, 16}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(ZeroBytes(n), BlankBytes(n));
    EXPECT_EQ(SpaceText(n), BlankText(n));
  }
  EXPECT_EQ(ZeroBytes(0), "");
  EXPECT_EQ(SpaceText(-1), "");
}

}  // namespace
}  // namespace parvane
