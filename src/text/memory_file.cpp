// Memory files and the table of open ones. The table is shared by every
// thread and guarded by one mutex; a file itself is used by one thread at a
// time, so its bytes and position need no lock once it has been looked up.
#include "text/memory_file.h"

#include <cstdint>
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
    bytes.replace(position, data.size(), data);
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
    return true;
  }

  MemoryFile* Find(int number) {
    std::lock_guard lock(mutex_);
    const auto found = files_.find(number);
    return found == files_.end() ? nullptr : found->second.get();
  }

 private:
  std::mutex mutex_;
  std::map<int, std::unique_ptr<MemoryFile>> files_;
  int next_ = 1;
};

FileTable& Table() {
  static FileTable table;
  return table;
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
