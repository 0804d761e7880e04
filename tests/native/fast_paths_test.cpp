// The paths by which the value layer and the memory file skip work: sought
// texts of four bytes or more (searched over pairs of bytes, then checked
// for a character start), trimming from the tail, lines read over long runs
// of printable bytes, and the memory file a thread looked up last. Where a
// path is easy to get subtly wrong, every small case is held against a plain
// loop that follows the rules one character at a time.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "find_text_cases.h"
#include "text/memory_file.h"
#include "text/values.h"

namespace parvane {
namespace {

// ---- plain versions of the rules, for the sweeps

unsigned char ByteOf(const Text& text, size_t i) { return static_cast<unsigned char>(text[i]); }

unsigned char Lower(unsigned char byte) { return byte >= 'A' && byte <= 'Z' ? byte + 32 : byte; }

int PlainFind(const Text& text, const Text& sought, int start, bool ignoreCase) {
  const size_t o = start < 1 ? 0 : static_cast<size_t>(start - 1);
  if (o >= text.size()) return -1;
  if (sought.empty()) return 1;
  for (size_t p = o; p + sought.size() <= text.size();) {
    bool equal = true;
    for (size_t k = 0; k < sought.size() && equal; ++k) {
      const unsigned char a = ByteOf(text, p + k), b = ByteOf(sought, k);
      equal = a == b || (ignoreCase && Lower(a) == Lower(b));
    }
    if (equal) return static_cast<int>(p) + 1;
    if (ByteOf(text, p) < 0x80) {
      p += 1;
    } else if (p + 1 == text.size()) {
      return -1;
    } else {
      p += 2;
    }
  }
  return -1;
}

Text PlainTrim(const Text& text) {
  auto blankAt = [&](size_t i) {
    return ByteOf(text, i) == 0x20 || (ByteOf(text, i) == 0xA1 && i + 1 < text.size() && ByteOf(text, i + 1) == 0xA1);
  };
  size_t i = 0;
  while (i < text.size() && blankAt(i)) i += ByteOf(text, i) == 0x20 ? 1 : 2;
  const size_t begin = i;
  std::optional<size_t> run;
  while (i < text.size()) {
    if (blankAt(i)) {
      if (!run) run = i;
      i += ByteOf(text, i) == 0x20 ? 1 : 2;
    } else {
      run.reset();
      i += ByteOf(text, i) >= 0x80 ? 2 : 1;
    }
  }
  return text.substr(begin, run.value_or(text.size()) - begin);
}

// Every text of the given length made of the given bytes.
std::vector<Text> AllTexts(const std::string& bytes, size_t length) {
  std::vector<Text> texts{""};
  for (size_t n = 0; n < length; ++n) {
    std::vector<Text> longer;
    for (const Text& text : texts) {
      for (const char byte : bytes) longer.push_back(text + byte);
    }
    texts.swap(longer);
  }
  return texts;
}

// ---- FindText with sought texts of four bytes or more (rows of the FindText table)

const Text kZhongWen = "\xD6\xD0\xCE\xC4";  // 中文

INSTANTIATE_TEST_SUITE_P(
    LongSought, FindTextCases,
    testing::Values(
        FindCase{"plain", "xxABCDxx", "ABCD", 1, false, 3}, FindCase{"atTheEnd", "xxxxABCD", "ABCD", 1, false, 5},
        FindCase{"absent", "xxABCxBCDx", "ABCD", 1, false, -1},
        // B0 41 is one character: the bytes ABCD from byte 2 begin on a second byte.
        FindCase{"firstHitOnASecondByte",
                 "\xB0"
                 "ABCDABCD",
                 "ABCD", 1, false, 6},
        FindCase{"overlappingHitAfterASecondByte",
                 "\xB0"
                 "AAAAA",
                 "AAAA", 1, false, 3},
        // B0 D6 | D0 CE | C4 D6 | D0 CE | C4: 中文 stands at bytes 2 and 6, both second bytes.
        FindCase{"doubleByteSoughtOnlyAcrossCharacters", "\xB0" + kZhongWen + kZhongWen, kZhongWen, 1, false, -1},
        FindCase{"doubleByteSought", "a" + kZhongWen + kZhongWen, kZhongWen, 1, false, 2},
        FindCase{"fromAStart", "ABCDxABCD", "ABCD", 2, false, 6},
        FindCase{"startOnASecondByte",
                 "\xB0"
                 "ABCD",
                 "ABCD", 2, false, 2},
        FindCase{"ignoreCase", "xxremaining:4711", "REMAINING:4711", 1, true, 3},
        FindCase{"exactCase", "xxremaining:4711", "REMAINING:4711", 1, false, -1},
        FindCase{"ignoreCaseFoldsSecondBytes",
                 "\xB0"
                 "abcd",
                 "\xB0"
                 "ABCD",
                 1, true, 1},
        FindCase{"endPairRepeatsInSought", "abcabcabd", "abcabd", 1, false, 4},
        FindCase{"longerThan256", Text(300, 'a') + "b", Text(257, 'a') + "b", 1, false, 44},
        FindCase{"longerThan256AfterASecondByte", Text("\xB0") + Text(300, 'a'), Text(257, 'a'), 1, false, 3},
        FindCase{"longerThanTheText", "abcd", "abcde", 1, false, -1}),
    FindCaseName);

TEST(LongSought, EverySmallCaseAgreesWithThePlainRule) {
  // Letters of both cases and a lead byte, which also serves as a second byte.
  const std::vector<Text> texts = AllTexts("aA\xB0", 7);
  const std::vector<Text> soughts = AllTexts("aA\xB0", 4);
  int compared = 0;
  for (const Text& text : texts) {
    for (const Text& sought : soughts) {
      for (const bool ignoreCase : {false, true}) {
        ASSERT_EQ(FindText(text, sought, 1, ignoreCase), PlainFind(text, sought, 1, ignoreCase))
            << "text bytes " << testing::PrintToString(text) << ", sought " << testing::PrintToString(sought)
            << ", ignoreCase " << ignoreCase;
        ++compared;
      }
    }
  }
  EXPECT_EQ(compared, 2187 * 81 * 2);
}

TEST(LongSought, SplitAndReplaceStepOverSecondBytes) {
  EXPECT_EQ(SplitText("a<br>b\xB0<br>c<br>", "<br>"), (TextArray{"a", "b\xB0<br>c"}));
  EXPECT_EQ(ReplaceSubtext("<br>\xB0<br><BR>", "<br>", "|", 1, std::nullopt, true), "|\xB0<br><BR>");
  EXPECT_EQ(ReplaceSubtext("<br>\xB0<br><BR>", "<br>", "|", 1, std::nullopt, false), "|\xB0<br>|");
  EXPECT_EQ(ReplaceSubtext("abababab", "abab", "x", 1, std::nullopt, true), "xx");
  EXPECT_EQ(ReplaceSubtext("aaaaaaa", "aaaa", "b", 2, 1, true), "abaa");
}

// ---- TrimBlanks over long texts and odd runs of A1

TEST(TrimBlanksTail, EverySmallCaseAgreesWithThePlainRule) {
  const std::vector<Text> texts = AllTexts(" \xA1\xB0x", 7);
  for (const Text& text : texts) {
    ASSERT_EQ(TrimBlanks(text), PlainTrim(text)) << "text bytes " << testing::PrintToString(text);
  }
}

TEST(TrimBlanksTail, LongTextKeepsEverythingBetweenTheBlanks) {
  const Text inner = Text("a") + Text(100000, '\xB0') + "\xA1" + Text(5000, 'b');
  EXPECT_EQ(TrimBlanks("  \xA1\xA1" + inner + " \xA1\xA1 "), inner);
  // An odd run of lead bytes before the tail: the first A1 pairs with the
  // lead before it, so what follows is a full-width space and a space.
  const Text oddRun = Text("a") + Text(99999, '\xB0');
  EXPECT_EQ(TrimBlanks(oddRun + "\xA1\xA1\xA1 "), oddRun + "\xA1");
}

// ---- ReadLine over runs of printable bytes

class FileForTest {
 public:
  FileForTest() : number_(OpenMemoryFile()) {}
  ~FileForTest() { CloseFile(number_); }
  FileForTest(const FileForTest&) = delete;
  FileForTest& operator=(const FileForTest&) = delete;
  int number() const { return number_; }

 private:
  int number_;
};

std::vector<Text> AllLines(const Text& bytes) {
  FileForTest file;
  WriteText(file.number(), bytes);
  SeekToStart(file.number());
  std::vector<Text> lines;
  while (!IsAtEnd(file.number(), true)) lines.push_back(ReadLine(file.number()));
  return lines;
}

TEST(ReadLineRuns, LineEndsAtEveryOffsetOfALongRun) {
  for (size_t n = 0; n <= 20; ++n) {
    const Text run(n, 'x');
    SCOPED_TRACE("run of " + std::to_string(n));
    EXPECT_EQ(AllLines(run + "\r\n" + run + "\n" + run + "\n"), (std::vector<Text>{run, run, run}));
    // A lead byte takes the line feed after it as its second byte.
    EXPECT_EQ(AllLines(run + "\xB0\n" + run + "\n"), (std::vector<Text>{run + "\xB0\n" + run}));
    // Tab, CR inside a line and DEL do not end it; 0x1A and a zero byte do.
    EXPECT_EQ(AllLines(run + "\t\r\x7F" + run + "\r\r\n"), (std::vector<Text>{run + "\t\r\x7F" + run + "\r"}));
    EXPECT_EQ(AllLines(run + "y\x1A" + run), (std::vector<Text>{run + "y"}));
    EXPECT_EQ(AllLines(run + "y" + std::string(1, '\0') + run), (std::vector<Text>{run + "y"}));
    // A CR that is the second byte of a character stays.
    EXPECT_EQ(AllLines(run + "\xB0\r\n"), (std::vector<Text>{run + "\xB0\r"}));
  }
}

// ---- the file a thread looked up last

TEST(MemoryFileLookup, TwoFilesReadInTurnKeepTheirOwnPositions) {
  FileForTest first, second;
  WriteText(first.number(), "a1\na2\n");
  WriteText(second.number(), "b1\nb2\n");
  SeekToStart(first.number());
  SeekToStart(second.number());
  EXPECT_EQ(ReadLine(first.number()), "a1");
  EXPECT_EQ(ReadLine(second.number()), "b1");
  EXPECT_EQ(ReadLine(first.number()), "a2");
  EXPECT_EQ(ReadLine(second.number()), "b2");
}

TEST(MemoryFileLookup, AFileClosedRightAfterUseIsGone) {
  const int file = OpenMemoryFile();
  WriteText(file, "line\n");
  SeekToStart(file);
  EXPECT_EQ(ReadLine(file), "line");
  ASSERT_TRUE(CloseFile(file));
  EXPECT_EQ(ReadLine(file), "");
  EXPECT_FALSE(SeekToStart(file));
  EXPECT_TRUE(IsAtEnd(file));
}

TEST(MemoryFileLookup, AFileClosedOnAnotherThreadIsGoneHereToo) {
  const int file = OpenMemoryFile();
  WriteText(file, "one\ntwo\n");
  SeekToStart(file);
  EXPECT_EQ(ReadLine(file), "one");
  // Handed to another thread, which closes it.
  std::thread([file] { EXPECT_TRUE(CloseFile(file)); }).join();
  EXPECT_EQ(ReadLine(file), "");
  EXPECT_FALSE(WriteText(file, "x"));
}

}  // namespace
}  // namespace parvane
