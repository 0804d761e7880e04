// Binding a library entry at the first place where the library loads.
#include "skin/library_entry_win32.h"

#include <utility>

namespace parvane {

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

LibraryEntry LibraryEntry::Bind(const std::vector<FilePath>& places, const char* entry) {
  for (const FilePath& place : places) {
    HMODULE module = LoadLibraryW(place.c_str());
    if (!module) continue;
    if (FARPROC address = GetProcAddress(module, entry)) return LibraryEntry(module, address);
    FreeLibrary(module);
    break;
  }
  return {};
}

}  // namespace parvane
