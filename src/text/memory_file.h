#pragma once
// Memory files: growable in-memory files reached by a file number through a
// table that every thread shares. A file is used by one thread at a time but
// may be handed from one thread to another.
//
// Stored forms: a byte string is a 32-bit little-endian length and its bytes;
// a byte-string array is its members one after another (no count); a text is
// its bytes and one zero byte.

#include <string_view>
#include <utility>

#include "text/values.h"

namespace parvane {

int OpenMemoryFile();
bool CloseFile(int file);  // returns false for a number that is not open
bool SeekToStart(int file);

// One value in its stored form, for WriteData and ReadData.
struct StoredBytes {
  const Bytes& value;
};
struct StoredText {
  const Text& value;
};
struct StoredBytesOut {
  Bytes& value;
};
struct StoredTextOut {
  Text& value;
};

bool WriteData(int file, const BytesArray& members);
bool WriteData(int file, StoredBytes value);
bool WriteData(int file, StoredText value);
template <typename First, typename Second, typename... Rest>
bool WriteData(int file, const First& first, const Second& second, const Rest&... rest) {
  return WriteData(file, first) && WriteData(file, second, rest...);
}

// Reads exactly as many members as the array holds. A read that fails moves
// the position back to where the call began.
bool ReadData(int file, BytesArray& members);
bool ReadData(int file, StoredBytesOut value);
bool ReadData(int file, StoredTextOut value);
namespace detail {
// The position of an open file, or -1; and putting it back after a failed read.
long long FilePosition(int file);
void RestoreFilePosition(int file, long long position);
}  // namespace detail
template <typename First, typename Second, typename... Rest>
bool ReadData(int file, First&& first, Second&& second, Rest&&... rest) {
  const long long start = detail::FilePosition(file);
  if (ReadData(file, std::forward<First>(first)) &&
      ReadData(file, std::forward<Second>(second), std::forward<Rest>(rest)...)) {
    return true;
  }
  detail::RestoreFilePosition(file, start);
  return false;
}

bool WriteText(int file, std::string_view text);
template <typename... Rest>
bool WriteText(int file, std::string_view first, std::string_view second, const Rest&... rest) {
  return WriteText(file, first) && WriteText(file, second, rest...);
}
Text ReadLine(int file);
bool IsAtEnd(int file, bool stopAtMarker = false);

}  // namespace parvane
