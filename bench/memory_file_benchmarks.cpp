// The memory file beside plain byte buffers: WriteData and ReadData of a
// fetch packet against appending and cutting the same stored form in a
// std::string, and ReadLine over header text against cutting lines at
// line feeds with memchr.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bench_inputs.h"
#include "paired_benchmarks.h"
#include "text/memory_file.h"

namespace parvane::bench {
namespace {

// Call this after the timing loop, when the iteration count is final. The size is the one asked
// for, not the exact length of the input, so both sides of a pair are credited with the same
// number of bytes.
void SetBytes(benchmark::State& state, size_t size) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

// A memory file for the length of one benchmark.
class BenchFile {
 public:
  BenchFile() : number_(OpenMemoryFile()) {}
  // Closing in the destructor also covers the bodies that return early through SkipWithError.
  ~BenchFile() { CloseFile(number_); }
  // A copy would hold the same number, and both destructors would close it.
  BenchFile(const BenchFile&) = delete;
  BenchFile& operator=(const BenchFile&) = delete;
  int number() const { return number_; }

 private:
  int number_;
};

// ---- baselines: the stored form in a plain buffer

void PlainWrite(std::string& buffer, const BytesArray& members) {
  for (const Bytes& member : members) {
    // Each member is stored as a four-byte length, low byte first, and then its bytes: a length of
    // 300 becomes 2C 01 00 00. Lengths must fit in 32 bits.
    const uint32_t length = static_cast<uint32_t>(member.size());
    const char prefix[4] = {static_cast<char>(length), static_cast<char>(length >> 8), static_cast<char>(length >> 16),
                            static_cast<char>(length >> 24)};
    buffer.append(prefix, 4);
    buffer.append(member);
  }
}

// The stored form does not hold the number of members, so the caller passes an array already of
// the right size. Reading goes into a local array that is swapped in at the end; a buffer that is
// too short returns false and leaves members as it was.
bool PlainRead(std::string_view buffer, BytesArray& members) {
  BytesArray read(members.size());
  size_t at = 0;
  for (Bytes& member : read) {
    if (buffer.size() - at < 4) return false;
    uint32_t length;
    // The length may start at any offset, so it is copied out instead of being read through a
    // possibly misaligned pointer.
    std::memcpy(&length, buffer.data() + at, 4);  // little-endian host
    at += 4;
    // Comparing with the bytes left, rather than adding length to the position, cannot overflow.
    // It also keeps the position within the buffer, which the subtractions rely on.
    if (length > buffer.size() - at) return false;
    member.assign(buffer.data() + at, length);
    at += length;
  }
  members.swap(read);
  return true;
}

// Lines cut at line feeds, a CR before the line feed dropped.
size_t PlainLines(std::string_view text) {
  size_t total = 0, at = 0;
  while (at < text.size()) {
    const void* feed = std::memchr(text.data() + at, '\n', text.size() - at);
    // Without a further line feed the rest of the text is the last line. For "ab\r\ncd" the line
    // ends are 3 and 6, both lines have length 2, and the total is 4.
    const size_t end = feed ? static_cast<size_t>(static_cast<const char*>(feed) - text.data()) : text.size();
    // The test end > at comes first because an empty line has no byte of its own to look at; at
    // the start of the text the index would wrap.
    const size_t length = end - at - (end > at && text[end - 1] == '\r' ? 1 : 0);
    // Each line is copied into a string of its own, so the baseline also pays for creating one
    // string per line, as the loop over ReadLine does.
    std::string line(text.data() + at, length);
    benchmark::DoNotOptimize(line.data());
    total += line.size();
    at = end + 1;
  }
  return total;
}

// Rewinding first lets the timing loop call this again and again on one file. The total of line
// lengths can be compared with that of PlainLines.
size_t FileLines(int file) {
  SeekToStart(file);
  size_t total = 0;
  while (!IsAtEnd(file)) {
    Text line = ReadLine(file);
    benchmark::DoNotOptimize(line.data());
    total += line.size();
  }
  return total;
}

void RegisterPacketPairs() {
  // The flag true puts the packet pairs under the ratio goal, although the packet's body is GBK
  // text.
  RegisterPair(
      "WriteData", "packet", "string append", true,
      [](benchmark::State& state, size_t size) {
        const FetchPacket& packet = Packet(size);
        BenchFile file;
        for (auto _ : state) {
          // Each pass starts again at the beginning, so the packets do not pile up one behind the
          // other as iterations go on.
          SeekToStart(file.number());
          benchmark::DoNotOptimize(WriteData(file.number(), packet));
        }
        SetBytes(state, size);
      },
      [](benchmark::State& state, size_t size) {
        const FetchPacket& packet = Packet(size);
        std::string buffer;
        for (auto _ : state) {
          // Clearing normally keeps the string's capacity, so after the first pass the baseline
          // measures copying rather than allocation.
          buffer.clear();
          PlainWrite(buffer, packet);
          benchmark::DoNotOptimize(buffer.data());
        }
        SetBytes(state, size);
      });
  RegisterPair(
      "ReadData", "packet", "string cut", true,
      [](benchmark::State& state, size_t size) {
        const FetchPacket& packet = Packet(size);
        BenchFile file;
        WriteData(file.number(), packet);
        FetchPacket read(packet.size());
        // One untimed round trip proves that the stored packet is readable before its reading is
        // timed. The array needs the packet's member count beforehand, and the file must be
        // rewound after writing.
        if (!SeekToStart(file.number()) || !ReadData(file.number(), read) || read != packet) {
          return state.SkipWithError("packet does not read back");
        }
        for (auto _ : state) {
          SeekToStart(file.number());
          benchmark::DoNotOptimize(ReadData(file.number(), read));
        }
        SetBytes(state, size);
      },
      [](benchmark::State& state, size_t size) {
        const FetchPacket& packet = Packet(size);
        std::string buffer;
        PlainWrite(buffer, packet);
        FetchPacket read(packet.size());
        for (auto _ : state) benchmark::DoNotOptimize(PlainRead(buffer, read));
        SetBytes(state, size);
      });
}

void RegisterReadLine(Script script) {
  RegisterPair(
      "ReadLine", std::string(ScriptName(script)) + "-header-text", "memchr lines", script == Script::kAscii,
      [=](benchmark::State& state, size_t size) {
        const Text& headers = HeaderText(script, size);
        BenchFile file;
        WriteText(file.number(), headers);
        // Only the summed line lengths are compared, not the lines themselves.
        if (FileLines(file.number()) != PlainLines(headers)) return state.SkipWithError("results differ");
        for (auto _ : state) benchmark::DoNotOptimize(FileLines(file.number()));
        SetBytes(state, size);
      },
      [=](benchmark::State& state, size_t size) {
        const Text& headers = HeaderText(script, size);
        for (auto _ : state) benchmark::DoNotOptimize(PlainLines(headers));
        SetBytes(state, size);
      });
}

}  // namespace

void RegisterMemoryFileBenchmarks() {
  RegisterPacketPairs();
  for (const Script script : {Script::kAscii, Script::kGbk}) RegisterReadLine(script);
}

}  // namespace parvane::bench
