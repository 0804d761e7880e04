// Whole-file writes and reads, and file attributes, over CreateFileW and
// SetFileAttributesW.
#include "skin/file_access_win32.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace parvane {

namespace {

// Puts bytes into files and checks what files hold, with every open handle owned so that an early
// return closes it. PutFileBytes ties the parts together: it compares through HeldFile and
// ReadsAs, and only on a difference goes on to WriteFileBytes and WriteAll. Failures come back as
// false, and a write that fails midway leaves the file truncated or partly written.
constexpr int kAttributeMask = 0x27;
// WriteFile takes a 32-bit count, so a longer text has to go out in pieces.
constexpr DWORD kLargestChunk = 1u << 30;

// CreateFileW's answer as an owned handle: empty where it failed.
KernelHandle Opened(HANDLE file) { return KernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file); }

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), kLargestChunk));
    DWORD written = 0;
    // A success that wrote nothing counts as failure, since the loop would otherwise never end.
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// Reads from the file's current position to its end, comparing as it goes:
// true when what it reads is exactly bytes.
bool ReadsAs(HANDLE file, std::string_view bytes) {
  // The extra byte lets a longer file show itself, and keeps the buffer from being empty when
  // bytes is: a read of size 0 would look like the end of the file.
  std::string buffer(std::min<size_t>(bytes.size() + 1, 1u << 16), '\0');
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr)) return false;
    if (read == 0) return bytes.empty();
    if (read > bytes.size() || std::string_view(buffer.data(), read) != bytes.substr(0, read)) return false;
    bytes.remove_prefix(read);
  }
}

}  // namespace

bool WriteFileBytes(const FilePath& path, std::initializer_list<std::string_view> data) {
  if (path.empty()) return false;
  const KernelHandle file =
      Opened(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  for (std::string_view bytes : data) {
    if (!WriteAll(file.get(), bytes)) return false;
  }
  return true;
}

bool PutFileBytes(const FilePath& path, std::string_view bytes) {
  // The temporary HeldFile closes at the end of this condition; still open, its sharing mode would
  // block the write below.
  if (HeldFile(path).Holds(bytes)) return true;
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  return WriteFileBytes(path, {bytes});
}

HeldFile::HeldFile(const FilePath& path)
    : handle_(path.empty() ? KernelHandle()
                           : Opened(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                FILE_ATTRIBUTE_NORMAL, nullptr))) {}

bool HeldFile::Holds(std::string_view bytes) const {
  // Rewinding first lets Holds be called repeatedly on one handle.
  if (!handle_ || SetFilePointer(handle_.get(), 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return false;
  return ReadsAs(handle_.get(), bytes);
}

Text GbkPathOf(const FilePath& path) {
  if (std::optional<Text> exact = ExactGbkText(path.units)) return *std::move(exact);
  const DWORD needed = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (needed > 0) {
    std::wstring shortPath(needed, L'\0');
    const DWORD length = GetShortPathNameW(path.c_str(), shortPath.data(), needed);
    // The first call counts the terminator and a successful second one does not: a 12-character
    // short path gives needed 13, then length 12. A length of needed or more means the buffer was
    // too small.
    if (length > 0 && length < needed) {
      shortPath.resize(length);
      if (std::optional<Text> exact = ExactGbkText(shortPath)) return *std::move(exact);
    }
  }
  return GbkText(path.units);
}

bool SetAttributes(const FilePath& path, int attributes) {
  return SetFileAttributesW(path.c_str(), static_cast<DWORD>(attributes & kAttributeMask)) != FALSE;
}

}  // namespace parvane
