// Fuzz target: the memory file over arbitrary bytes. The bytes are written
// as they are and read back line by line (against the reference line
// reader) and as stored values (against a plain reading of the stored
// forms); a failed ReadData must leave the position where it was. Then the
// bytes, cut into members, must come back whole through WriteData and
// ReadData. Input: one byte for the member count, then the file's bytes.
#include <cstring>

#include "fuzz_support.h"
#include "reference_text.h"
#include "text/memory_file.h"

namespace {

using namespace parvane;
using fuzz::Expect;
using fuzz::ExpectEqual;

class FuzzFile {
 public:
  FuzzFile() : number_(OpenMemoryFile()) {}
  ~FuzzFile() { CloseFile(number_); }
  FuzzFile(const FuzzFile&) = delete;
  FuzzFile& operator=(const FuzzFile&) = delete;
  int number() const { return number_; }

 private:
  int number_;
};

long long Position(int file) { return detail::FilePosition(file); }

void CheckLines(const Bytes& bytes) {
  FuzzFile file;
  Expect(WriteText(file.number(), bytes), "WriteText");
  Expect(SeekToStart(file.number()), "SeekToStart");
  size_t at = 0;
  // With the marker option on, the reading ends at a zero byte or 0x1A,
  // which ReadLine never moves past.
  while (!IsAtEnd(file.number(), true)) {
    const fuzz::reference::Line wanted = fuzz::reference::ReadLine(bytes, at);
    ExpectEqual(ReadLine(file.number()), wanted.text, "ReadLine");
    ExpectEqual(Position(file.number()), static_cast<long long>(wanted.next), "position after ReadLine");
    at = wanted.next;
  }
  const bool atMarker = at < bytes.size() && (bytes[at] == 0 || bytes[at] == 0x1A);
  Expect(at >= bytes.size() || atMarker, "reading stops only at the end or a marker");
  // At a marker a line is empty and the position stays.
  if (atMarker) {
    ExpectEqual(ReadLine(file.number()), Text(), "ReadLine at a marker");
    ExpectEqual(Position(file.number()), static_cast<long long>(at), "position at a marker");
    Expect(!IsAtEnd(file.number()), "a marker is not the end without the option");
  }
}

// The stored byte string at `at`, read the plain way; false when it does not fit.
bool PlainStoredBytes(const Bytes& bytes, size_t& at, Bytes& value) {
  if (bytes.size() - at < 4) return false;
  uint32_t length = 0;
  for (int k = 3; k >= 0; --k) length = length << 8 | static_cast<unsigned char>(bytes[at + k]);
  if (length > 0x7FFFFFFF || length > bytes.size() - at - 4) return false;
  value.assign(bytes, at + 4, length);
  at += 4 + length;
  return true;
}

void CheckStoredValues(const Bytes& bytes, int members) {
  FuzzFile file;
  WriteText(file.number(), bytes);
  SeekToStart(file.number());

  // An array of the given number of members.
  BytesArray wanted(members);
  size_t at = 0;
  bool fits = true;
  for (Bytes& member : wanted) fits = fits && PlainStoredBytes(bytes, at, member);
  const BytesArray before(members, "untouched");
  BytesArray read = before;
  ExpectEqual(ReadData(file.number(), read), fits, "ReadData of an array");
  if (fits) {
    ExpectEqual(read, wanted, "members read");
    ExpectEqual(Position(file.number()), static_cast<long long>(at), "position after the members");
  } else {
    ExpectEqual(Position(file.number()), 0LL, "position after a failed read");
    ExpectEqual(static_cast<int>(read.size()), members, "member count after a failed read");
  }

  // A byte string, then a text, read together: both or nothing.
  SeekToStart(file.number());
  Bytes value;
  Text text;
  size_t valueEnd = 0;
  const bool valueFits = PlainStoredBytes(bytes, valueEnd, value);
  const size_t zero = valueFits ? bytes.find('\0', valueEnd) : Bytes::npos;
  Bytes gotValue;
  Text gotText;
  const bool both = ReadData(file.number(), StoredBytesOut{gotValue}, StoredTextOut{gotText});
  ExpectEqual(both, valueFits && zero != Bytes::npos, "ReadData of a byte string and a text");
  if (both) {
    ExpectEqual(gotValue, value, "byte string read");
    ExpectEqual(gotText, Bytes(bytes, valueEnd, zero - valueEnd), "text read");
    ExpectEqual(Position(file.number()), static_cast<long long>(zero + 1), "position after the text");
  } else {
    ExpectEqual(Position(file.number()), 0LL, "position after a failed pair");
  }
}

void CheckRoundTrip(const Bytes& bytes, int members) {
  // The bytes cut into members of different lengths, an empty one among them.
  BytesArray written;
  size_t at = 0;
  for (int k = 0; k < members; ++k) {
    const size_t length = k == 1 ? 0 : std::min(bytes.size() - at, (bytes.size() / (members + 1)) + k);
    written.push_back(bytes.substr(at, length));
    at += length;
  }
  FuzzFile file;
  Expect(WriteData(file.number(), written), "WriteData");
  Expect(WriteData(file.number(), StoredText{Text("end")}), "WriteData of a text");
  SeekToStart(file.number());
  BytesArray read(written.size());
  Text end;
  Expect(ReadData(file.number(), read, StoredTextOut{end}), "ReadData after WriteData");
  ExpectEqual(read, written, "members back");
  ExpectEqual(end, Text("end"), "text back");
  Expect(IsAtEnd(file.number()), "everything read");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const int members = input.Byte() % 8;
  const Bytes bytes = input.Rest();
  CheckLines(bytes);
  CheckStoredValues(bytes, members);
  CheckRoundTrip(bytes, members);
  return 0;
}
