// Whole-file writes and file attributes over CreateFileW and SetFileAttributesW.
#include "skin/file_access_win32.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace parvane {

namespace {

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (valid()) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

constexpr int kAttributeMask = 0x27;

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

bool WriteFileBytes(const FilePath& path, std::initializer_list<std::string_view> data) {
  if (path.empty()) return false;
  FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return false;
  for (std::string_view bytes : data) {
    if (!WriteAll(file.get(), bytes)) return false;
  }
  return true;
}

Text GbkPathOf(const FilePath& path) {
  if (std::optional<Text> exact = ExactGbkText(path.units)) return *std::move(exact);
  const DWORD needed = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (needed > 0) {
    std::wstring shortPath(needed, L'\0');
    const DWORD length = GetShortPathNameW(path.c_str(), shortPath.data(), needed);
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
