// Memory files and the table of open ones. The table is shared by every
// thread and guarded by one mutex; a file itself is used by one thread at a
// time, so its bytes and position need no lock once it has been looked up.
#include "text/memory_file.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace parvane {
namespace {

constexpr size_t kGrowthStep = 1024;

struct MemoryFile {
  std::string bytes;
  size_t position = 0;

  // Writes at the position, overwriting and extending, never shortening.
  void Write(std::string_view data) {
    const size_t end = position + data.size();
    if (end > bytes.size()) {
      if (end > bytes.capacity()) {
        // Whole steps of 1024 bytes, at least doubling so that a long write
        // in many small parts does not copy the file over and over.
        const size_t wanted = std::max(end, bytes.capacity() * 2);
        bytes.reserve((wanted + kGrowthStep - 1) / kGrowthStep * kGrowthStep);
      }
      bytes.resize(end);
    }
    std::copy(data.begin(), data.end(), bytes.begin() + static_cast<std::ptrdiff_t>(position));
    position = end;
  }

  size_t Remaining() const { return position < bytes.size() ? bytes.size() - position : 0; }
};

class FileTable {
 public:
  int Open() {
    auto file = std::make_unique<MemoryFile>();
    std::lock_guard lock(mutex_);
    while (next_ <= 0 || files_.count(next_)) next_ = next_ <= 0 ? 1 : next_ + 1;
    const int number = next_++;
    files_.emplace(number, std::move(file));
    return number;
  }

  bool Close(int number) {
    std::unique_ptr<MemoryFile> closed;  // released outside the lock
    std::lock_guard lock(mutex_);
    const auto found = files_.find(number);
    if (found == files_.end()) return false;
    closed = std::move(found->second);
    files_.erase(found);
    closes_.fetch_add(1, std::memory_order_release);
    return true;
  }

  // A thread reads one file many times in a row (header text a line at a
  // time), and a lookup under the lock would cost more than a short line;
  // so each thread keeps the file it found last and takes it again while no
  // file at all has been closed since. Using a file while another thread
  // closes it is outside the rules anyway, so this is as safe as the lookup.
  MemoryFile* Find(int number) {
    thread_local LastFound last;
    const uint64_t closes = closes_.load(std::memory_order_acquire);
    if (last.file && last.number == number && last.closes == closes) return last.file;
    MemoryFile* file = nullptr;
    {
      std::lock_guard lock(mutex_);
      const auto found = files_.find(number);
      if (found != files_.end()) file = found->second.get();
    }
    last = {number, file, closes};
    return file;
  }

 private:
  struct LastFound {
    int number = 0;
    MemoryFile* file = nullptr;
    uint64_t closes = 0;  // how many files had been closed when it was found
  };

  std::mutex mutex_;
  std::map<int, std::unique_ptr<MemoryFile>> files_;
  int next_ = 1;
  std::atomic<uint64_t> closes_{0};
};

// Made on first use and never destroyed: a fetch worker that a time-out left
// behind may still write its packet file while the program ends, after the
// runtime has run the destructors of static objects.
FileTable& Table() {
  static FileTable* const table = new FileTable;
  return *table;
}

void WriteLength(MemoryFile& file, size_t length) {
  const uint32_t value = static_cast<uint32_t>(length);
  const char bytes[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                         static_cast<char>((value >> 16) & 0xFF), static_cast<char>((value >> 24) & 0xFF)};
  file.Write(std::string_view(bytes, 4));
}

void WriteStoredBytes(MemoryFile& file, std::string_view value) {
  WriteLength(file, value.size());
  file.Write(value);
}

// Reads one stored byte string; on failure the position is left anywhere
// and the caller puts it back.
bool ReadStoredBytes(MemoryFile& file, Bytes& value) {
  if (file.Remaining() < 4) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(file.bytes.data() + file.position);
  const int32_t length = static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
  file.position += 4;
  if (length < 0 || static_cast<size_t>(length) > file.Remaining()) return false;
  value.assign(file.bytes, file.position, static_cast<size_t>(length));
  file.position += static_cast<size_t>(length);
  return true;
}

// How many bytes from at on are printable ASCII (0x20 to 0x7F): such a byte
// neither ends a line nor begins a double-byte character. Eight bytes are
// tested at a time: subtracting 0x20 from each borrows into the top bit of
// the first byte below 0x20, and a byte of 0x80 or above has the top bit
// already, so the lowest top bit set marks the first byte that is not
// printable (the borrow can only mark bytes after it).
size_t PrintableRun(const std::string& bytes, size_t at) {
  constexpr uint64_t kSpaces = 0x2020202020202020ull, kTopBits = 0x8080808080808080ull;
  size_t i = at;
  for (uint64_t word; i + 8 <= bytes.size(); i += 8) {
    std::memcpy(&word, bytes.data() + i, 8);
    const uint64_t marks = ((word - kSpaces) | word) & kTopBits;
    if (marks == 0) continue;
    if constexpr (std::endian::native == std::endian::little) return i + std::countr_zero(marks) / 8 - at;
    break;
  }
  for (; i < bytes.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x20 || byte >= 0x80) break;
  }
  return i - at;
}

}  // namespace

int OpenMemoryFile() { return Table().Open(); }

bool CloseFile(int file) { return Table().Close(file); }

bool SeekToStart(int file) {
  MemoryFile* f = Table().Find(file);
  if (!f) return false;
  f->position = 0;
  return true;
}

bool WriteData(int file, const BytesArray& members) {
  MemoryFile* f = Table().Find(file);
  if (!f) return false;
  for (const Bytes& member : members) WriteStoredBytes(*f, member);
  return true;
}

bool WriteData(int file, StoredBytes value) {
  MemoryFile* f = Table().Find(file);
  if (!f) return false;
  WriteStoredBytes(*f, value.value);
  return true;
}

bool WriteData(int file, StoredText value) {
  MemoryFile* f = Table().Find(file);
  if (!f) return false;
  f->Write(value.value);
  f->Write(std::string_view("\0", 1));
  return true;
}

bool ReadData(int file, BytesArray& members) {
  MemoryFile* f = Table().Find(file);
  if (!f) return false;
  const size_t start = f->position;
  // Read into a fresh array so that a failed read leaves the variable as it was.
  BytesArray read(members.size());
  for (Bytes& member : read) {
    if (!ReadStoredBytes(*f, member)) {
      f->position = start;
      return false;
    }
  }
  members.swap(read);
  return true;
}

bool ReadData(int file, StoredBytesOut value) {
  MemoryFile* f = Table().Find(file);
  if (!f) return false;
  const size_t start = f->position;
  Bytes read;
  if (!ReadStoredBytes(*f, read)) {
    f->position = start;
    return false;
  }
  value.value.swap(read);
  return true;
}

bool ReadData(int file, StoredTextOut value) {
  MemoryFile* f = Table().Find(file);
  if (!f) return false;
  // The text's bytes up to its terminating zero; without one it is incomplete.
  const size_t zero = f->position < f->bytes.size() ? f->bytes.find('\0', f->position) : std::string::npos;
  if (zero == std::string::npos) return false;
  value.value.assign(f->bytes, f->position, zero - f->position);
  f->position = zero + 1;
  return true;
}

namespace detail {

long long FilePosition(int file) {
  MemoryFile* f = Table().Find(file);
  return f ? static_cast<long long>(f->position) : -1;
}

void RestoreFilePosition(int file, long long position) {
  MemoryFile* f = Table().Find(file);
  if (f && position >= 0) f->position = static_cast<size_t>(position);
}

}  // namespace detail

bool WriteText(int file, std::string_view text) {
  MemoryFile* f = Table().Find(file);
  if (!f) return false;
  f->Write(text);
  return true;
}

Text ReadLine(int file) {
  MemoryFile* f = Table().Find(file);
  if (!f) return {};
  const std::string& bytes = f->bytes;
  const size_t begin = f->position;
  size_t i = begin;
  bool endsWithReturn = false;  // the last character taken is a one-byte CR
  while (i < bytes.size()) {
    const unsigned char byte = static_cast<unsigned char>(bytes[i]);
    if (byte >= 0x20 && byte < 0x80) {
      i += PrintableRun(bytes, i);
      endsWithReturn = false;
      continue;
    }
    if (byte == 0x0A || byte == 0x00 || byte == 0x1A) break;
    if (byte >= 0x80) {
      // Both bytes of a double-byte character go together: its second byte never ends the line.
      i = std::min(i + 2, bytes.size());
      endsWithReturn = false;
    } else {
      endsWithReturn = byte == 0x0D;
      ++i;
    }
  }
  Text line(bytes, begin, i - begin - (endsWithReturn ? 1 : 0));
  // A line feed is consumed; a zero byte or 0x1A stays where IsAtEnd sees it.
  f->position = i < bytes.size() && bytes[i] == 0x0A ? i + 1 : i;
  return line;
}

bool IsAtEnd(int file, bool stopAtMarker) {
  MemoryFile* f = Table().Find(file);
  if (!f) return true;
  if (f->position >= f->bytes.size()) return true;
  const char byte = f->bytes[f->position];
  return stopAtMarker && (byte == 0x00 || byte == 0x1A);
}

}  // namespace parvane
