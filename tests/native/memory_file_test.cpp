// Memory files: stored forms, reading back, lines, the end test and the
// table of open files shared by several threads.
#include "text/memory_file.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace parvane {
namespace {

using namespace std::string_literals;

// A memory file that a test opens and always closes.
class OpenFile {
 public:
  OpenFile() : number_(OpenMemoryFile()) {}
  ~OpenFile() { CloseFile(number_); }
  // A copy would close the same number a second time in its destructor.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int number() const { return number_; }

 private:
  int number_;
};

// The lowest byte comes first: a length of 300, which is 0x12C, gives 2C 01 00 00.
Bytes LengthPrefix(size_t length) {
  return Bytes{static_cast<char>(length & 0xFF), static_cast<char>((length >> 8) & 0xFF),
               static_cast<char>((length >> 16) & 0xFF), static_cast<char>((length >> 24) & 0xFF)};
}

// What `write` puts into a file, as raw bytes: a length prefix goes in front
// so that the bytes read back as one stored byte string.
template <typename Write>
Bytes StoredForm(size_t length, Write write) {
  OpenFile file;
  EXPECT_TRUE(WriteText(file.number(), LengthPrefix(length)));
  EXPECT_TRUE(write(file.number()));
  EXPECT_TRUE(IsAtEnd(file.number()));
  EXPECT_TRUE(SeekToStart(file.number()));
  Bytes raw;
  // This read pins the exact size of what was written. If fewer than `length` bytes follow the
  // prefix, the read fails; if more do, the end test after it fails.
  EXPECT_TRUE(ReadData(file.number(), StoredBytesOut{raw}));
  EXPECT_TRUE(IsAtEnd(file.number()));
  return raw;
}

TEST(MemoryFile, NumbersArePositiveAndDistinct) {
  OpenFile a, b;
  EXPECT_GT(a.number(), 0);
  EXPECT_GT(b.number(), 0);
  EXPECT_NE(a.number(), b.number());
  EXPECT_TRUE(IsAtEnd(a.number()));
  EXPECT_TRUE(IsAtEnd(a.number(), true));
}

TEST(MemoryFile, StoredForms) {
  const BytesArray members{"ab", "", "c"};
  // Each member is a four-byte length and then its bytes: 4+2, 4+0 and 4+1 make 15. The number of
  // members is not stored, so a reader has to know it.
  EXPECT_EQ(StoredForm(15, [&](int f) { return WriteData(f, members); }), "\x02\0\0\0ab\0\0\0\0\x01\0\0\0c"s);
  const Bytes bytes = "a\0b"s;
  EXPECT_EQ(StoredForm(7, [&](int f) { return WriteData(f, StoredBytes{bytes}); }), "\x03\0\0\0a\0b"s);
  const Text text = "hi";
  // A text has no length in front and ends with a zero byte instead, hence 3 bytes for "hi".
  EXPECT_EQ(StoredForm(3, [&](int f) { return WriteData(f, StoredText{text}); }), "hi\0"s);
  // WriteText adds neither length nor terminator, so an empty part leaves no trace in the file.
  EXPECT_EQ(StoredForm(4, [&](int f) { return WriteText(f, "ab", "", "cd"); }), "abcd");
  const Bytes empty;
  // An empty byte string is still four length bytes, and an empty text one terminator, 5 bytes
  // together.
  EXPECT_EQ(StoredForm(5, [&](int f) { return WriteData(f, StoredBytes{empty}, StoredText{empty}); }), "\0\0\0\0\0"s);
  const Bytes large(300, 'x');
  EXPECT_EQ(StoredForm(304, [&](int f) { return WriteData(f, StoredBytes{large}); }), "\x2C\x01\0\0"s + large);
}

TEST(MemoryFile, ReadsAnArrayBackAndFailsWithoutMovingOnAShortFile) {
  OpenFile file;
  const BytesArray members{"ab", "", "c"};
  ASSERT_TRUE(WriteData(file.number(), members));
  ASSERT_TRUE(SeekToStart(file.number()));
  // The size of the array passed in decides how many members are read, and the old values are
  // replaced.
  BytesArray three(3, "old");
  ASSERT_TRUE(ReadData(file.number(), three));
  EXPECT_EQ(three, members);
  EXPECT_TRUE(IsAtEnd(file.number()));

  ASSERT_TRUE(SeekToStart(file.number()));
  BytesArray four(4);
  // Three members fit and the fourth is missing, so the whole read fails, even though its first
  // part could be read.
  EXPECT_FALSE(ReadData(file.number(), four));
  EXPECT_EQ(four.size(), 4u);  // still a valid four-member array
  // The position stayed at 0: the three members read again from there.
  BytesArray again(3);
  ASSERT_TRUE(ReadData(file.number(), again));
  EXPECT_EQ(again, members);
}

TEST(MemoryFile, ReadsValuesBackInOrder) {
  OpenFile file;
  const Bytes first = "\0\x01"s, second = "two";
  const Text third = "three";
  ASSERT_TRUE(WriteData(file.number(), StoredBytes{first}, StoredBytes{second}, StoredText{third}));
  ASSERT_TRUE(SeekToStart(file.number()));
  Bytes a, b;
  Text c;
  ASSERT_TRUE(ReadData(file.number(), StoredBytesOut{a}, StoredBytesOut{b}, StoredTextOut{c}));
  EXPECT_EQ(a, first);
  EXPECT_EQ(b, second);
  EXPECT_EQ(c, third);

  // A read of several values that runs out moves the position back to the start of the call.
  ASSERT_TRUE(SeekToStart(file.number()));
  Bytes x;
  ASSERT_TRUE(ReadData(file.number(), StoredBytesOut{x}));
  Bytes y, z;
  // The first value, "two", can be read, but the second then starts in "three". Its first four
  // letters taken as a length give 0x65726874, far beyond the end, so the call fails and the
  // position goes back to before "two".
  EXPECT_FALSE(ReadData(file.number(), StoredBytesOut{y}, StoredBytesOut{z}));
  ASSERT_TRUE(ReadData(file.number(), StoredBytesOut{y}));
  EXPECT_EQ(y, second);
}

TEST(MemoryFile, BadStoredFormsFailAndKeepThePosition) {
  struct Case {
    const char* name;
    Bytes contents;
  };
  // The rows break the length in three ways: only three of its four bytes are there, it asks for 5
  // bytes where 4 follow, or it is -1 as a signed number.
  const Case cases[] = {
      {"shortLength", "\x02\0\0"s},
      {"lengthBeyondEnd", "\x05\0\0\0abcd"s},
      {"negativeLength",
       "\xFF\xFF\xFF\xFF"
       "abc"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenFile file;
    ASSERT_TRUE(WriteText(file.number(), c.contents));
    ASSERT_TRUE(SeekToStart(file.number()));
    Bytes value = "kept";
    EXPECT_FALSE(ReadData(file.number(), StoredBytesOut{value}));
    EXPECT_EQ(value, "kept");
    EXPECT_FALSE(IsAtEnd(file.number()));
    // Reading a line shows that the position is still 0. A line stops at a zero byte, so the first
    // row gives just "\x02"; the last row has no zero, and substr with npos takes all of it.
    EXPECT_EQ(ReadLine(file.number()), c.contents.substr(0, c.contents.find('\0')));
  }
  OpenFile file;
  ASSERT_TRUE(WriteText(file.number(), "no zero"));
  ASSERT_TRUE(SeekToStart(file.number()));
  Text text;
  // A text needs its terminator; reaching the end of the file does not stand in for it.
  EXPECT_FALSE(ReadData(file.number(), StoredTextOut{text}));
  EXPECT_EQ(ReadLine(file.number()), "no zero");
}

TEST(MemoryFile, WritesOverwriteAndExtendButNeverShorten) {
  OpenFile file;
  ASSERT_TRUE(WriteText(file.number(), "abcdef"));
  ASSERT_TRUE(SeekToStart(file.number()));
  ASSERT_TRUE(WriteText(file.number(), "XY"));
  // After "XY" the position is 2 in a file that is still 6 bytes long.
  EXPECT_FALSE(IsAtEnd(file.number()));
  ASSERT_TRUE(SeekToStart(file.number()));
  EXPECT_EQ(ReadLine(file.number()), "XYcdef");
  // Growing past many 1024-byte steps keeps every byte.
  Bytes expected = "XYcdef";
  // The line just read left the position at the end, so these writes append. The numbers with
  // their semicolons add 20 + 270 + 1600 bytes, 1896 with the first six, and as there is no line
  // break among them one ReadLine returns everything.
  for (int i = 0; i < 500; ++i) {
    const Bytes part = std::to_string(i) + ";";
    ASSERT_TRUE(WriteText(file.number(), part));
    expected += part;
  }
  ASSERT_TRUE(SeekToStart(file.number()));
  EXPECT_EQ(ReadLine(file.number()), expected);
}

struct LineCase {
  const char* name;
  Bytes contents;
  std::vector<Text> lines;  // read one after another
  bool atEndAfter;          // IsAtEnd without the marker test
  bool atMarkerAfter;       // IsAtEnd with the marker test
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ReadLineCases : public testing::TestWithParam<LineCase> {};

// The two end tests run one after the other at the same position, since neither consumes anything.
// They differ only in the rows that stop on a zero byte or 0x1A, where bytes remain but the marker
// test says the end is reached.
TEST_P(ReadLineCases, ReadsLinesAndStopsAtMarkers) {
  const LineCase& c = GetParam();
  OpenFile file;
  ASSERT_TRUE(WriteText(file.number(), c.contents));
  ASSERT_TRUE(SeekToStart(file.number()));
  for (const Text& line : c.lines) EXPECT_EQ(ReadLine(file.number()), line);
  EXPECT_EQ(IsAtEnd(file.number()), c.atEndAfter);
  EXPECT_EQ(IsAtEnd(file.number(), true), c.atMarkerAfter);
}

// A line ends at a line feed, with one carriage return before it dropped, or in front of a marker.
// The marker is not consumed, so "ab\0cd" gives "ab" and then "" for every further read. A lead
// byte such as B0 takes the next byte with it, whatever that is: in B0 0D 0A the carriage return
// belongs to the pair and is kept, and only the line feed ends the line.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadLineCases,
    testing::Values(LineCase{"crlf", "a\r\nb", {"a", "b"}, true, true},
                    LineCase{"lf", "a\nb\n", {"a", "b"}, true, true},
                    LineCase{"emptyLines", "\n\r\n", {"", ""}, true, true},
                    LineCase{"atEndGivesEmpty", "a", {"a", "", ""}, true, true},
                    LineCase{"onlyOneCrDropped", "a\r\r\n", {"a\r"}, true, true},
                    LineCase{"crInside", "a\rb\n", {"a\rb"}, true, true},
                    LineCase{"zeroNotConsumed", "ab\0cd"s, {"ab", ""}, false, true},
                    LineCase{"eofMarkerNotConsumed",
                             "ab\x1A"
                             "cd",
                             {"ab", ""},
                             false,
                             true},
                    LineCase{"crBeforeZeroDropped", "ab\r\0"s, {"ab"}, false, true},
                    // The second byte of B0 0A is no line feed.
                    LineCase{"secondByteLineFeed", "\xB0\nx\ny", {"\xB0\nx", "y"}, true, true},
                    LineCase{"secondByteZero", "\xB0\0x\ny"s, {"\xB0\0x"s, "y"}, true, true},
                    LineCase{"secondByteCrKept", "\xB0\r\nz", {"\xB0\r", "z"}, true, true},
                    LineCase{"doubleByteLines", "\xD6\xD0\r\n\xCE\xC4", {"\xD6\xD0", "\xCE\xC4"}, true, true},
                    LineCase{"loneLeadAtEnd", "a\n\xB0", {"a", "\xB0"}, true, true}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(MemoryFile, NumbersThatAreNotOpen) {
  const int closed = OpenMemoryFile();
  ASSERT_TRUE(WriteText(closed, "x"));
  ASSERT_TRUE(CloseFile(closed));
  // Besides a number that was closed, 0 and -1 are tried because OpenMemoryFile gives only
  // positive numbers.
  for (const int number : {closed, 0, -1}) {
    SCOPED_TRACE(number);
    EXPECT_FALSE(CloseFile(number));
    EXPECT_FALSE(SeekToStart(number));
    EXPECT_FALSE(WriteText(number, "x"));
    EXPECT_FALSE(WriteData(number, BytesArray{"a"}));
    const Bytes bytes = "a";
    EXPECT_FALSE(WriteData(number, StoredBytes{bytes}));
    BytesArray array(1);
    EXPECT_FALSE(ReadData(number, array));
    Bytes value;
    EXPECT_FALSE(ReadData(number, StoredBytesOut{value}));
    EXPECT_EQ(ReadLine(number), "");
    // A number that is not open counts as at its end, so a loop that reads until the end stops
    // instead of running forever.
    EXPECT_TRUE(IsAtEnd(number));
    EXPECT_TRUE(IsAtEnd(number, true));
  }
}

// Two threads open, fill and hand over files while a third reads each file
// it is handed, checks that it holds what its writer put there, and closes it.
TEST(MemoryFile, TableStaysConsistentAcrossThreads) {
  constexpr int kFilesPerWriter = 300;
  std::mutex mutex;
  std::condition_variable handed;
  std::deque<std::pair<int, Bytes>> queue;  // file number and what it must hold
  int writersDone = 0;

  auto writer = [&](int id) {
    for (int i = 0; i < kFilesPerWriter; ++i) {
      const int file = OpenMemoryFile();
      // The run of "p" varies from 0 to 1800 bytes, so files of different sizes grow at the same
      // time, and the writer and file numbers make each payload unique.
      const Bytes payload =
          "writer" + std::to_string(id) + "-file" + std::to_string(i) + Bytes(static_cast<size_t>(i % 7) * 300, 'p');
      bool ok = file > 0 && WriteData(file, StoredBytes{payload});
      // Every other file this writer keeps to itself and closes again.
      const int own = OpenMemoryFile();
      ok = ok && own > 0 && own != file && WriteText(own, payload) && CloseFile(own);
      // The lock is taken only after the file calls. Holding it during them would make the threads
      // take turns, and the table would never see concurrent use.
      std::lock_guard lock(mutex);
      // A failed step is handed over as -1 so that the reader still counts the item, and counts it
      // as wrong.
      queue.emplace_back(ok ? file : -1, payload);
      handed.notify_one();
    }
    std::lock_guard lock(mutex);
    ++writersDone;
    // The reader may already be waiting on an empty queue, and without this last notice it could
    // sleep forever.
    handed.notify_one();
  };

  // Only the reader changes these counters until it is joined, so they need no lock.
  int checked = 0, wrong = 0;
  std::thread reader([&] {
    while (true) {
      std::unique_lock lock(mutex);
      handed.wait(lock, [&] { return !queue.empty() || writersDone == 2; });
      // With the lock held, an empty queue here means both writers are done, so nothing more can
      // arrive.
      if (queue.empty()) return;
      auto [file, payload] = std::move(queue.front());
      queue.pop_front();
      lock.unlock();
      Bytes read;
      // The writer left the position at the end, hence the seek first. The last check wants the
      // number to be dead right after closing, even while the writers are opening new files, so a
      // number must not be handed out again at once.
      const bool ok = file > 0 && SeekToStart(file) && ReadData(file, StoredBytesOut{read}) && IsAtEnd(file) &&
                      read == payload && CloseFile(file) && !SeekToStart(file);
      ++checked;
      if (!ok) ++wrong;
    }
  });
  std::thread first(writer, 1), second(writer, 2);
  first.join();
  second.join();
  reader.join();
  EXPECT_EQ(checked, 2 * kFilesPerWriter);
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace parvane
