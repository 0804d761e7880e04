// Binding a library entry from a file that holds the library expected.
#include "skin/library_entry_win32.h"

#include <string>
#include <utility>

#include "skin/file_access_win32.h"

namespace parvane {

namespace {

// The file's full path; empty when it has none (an empty path).
std::wstring FullPathOf(const FilePath& file) {
  if (file.empty()) return {};
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFullPathNameW(file.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return {};
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.resize(length);  // too short: length is the size it needs
  }
}

}  // namespace

LibraryEntry::~LibraryEntry() { Release(); }

LibraryEntry::LibraryEntry(LibraryEntry&& other) noexcept
    : module_(std::exchange(other.module_, nullptr)),
      address_(std::exchange(other.address_, nullptr)),
      kept_(std::exchange(other.kept_, false)) {}

LibraryEntry& LibraryEntry::operator=(LibraryEntry&& other) noexcept {
  if (this != &other) {
    Release();
    module_ = std::exchange(other.module_, nullptr);
    address_ = std::exchange(other.address_, nullptr);
    kept_ = std::exchange(other.kept_, false);
  }
  return *this;
}

void LibraryEntry::Release() {
  if (module_ && !kept_) FreeLibrary(module_);
  module_ = nullptr;
  address_ = nullptr;
}

LibraryEntry LibraryEntry::Bind(const FilePath& file, std::string_view image, const char* entry) {
  // A relative path would send the load through the library search.
  const std::wstring full = FullPathOf(file);
  if (full.empty()) return {};
  HMODULE module = nullptr;
  {
    const HeldFile held{FilePath(full)};
    if (!held.Holds(image)) return {};
    module = LoadLibraryW(full.c_str());
  }
  if (!module) return {};
  if (FARPROC address = GetProcAddress(module, entry)) return LibraryEntry(module, address);
  FreeLibrary(module);
  return {};
}

}  // namespace parvane
