#pragma once
// A library entry bound by library places and entry name: the first place
// where the library loads decides; the entry is then looked up by name.

#include <windows.h>

#include <vector>

#include "text/platform_text_win32.h"
#include "text/values.h"

namespace parvane {

class LibraryEntry {
 public:
  LibraryEntry() = default;
  // Releases the library unless Keep() was called.
  ~LibraryEntry();
  LibraryEntry(LibraryEntry&& other) noexcept;
  LibraryEntry& operator=(LibraryEntry&& other) noexcept;
  LibraryEntry(const LibraryEntry&) = delete;
  LibraryEntry& operator=(const LibraryEntry&) = delete;

  // Loads the library from the first of places where a load succeeds and
  // looks entry up in it. A library that loaded without the entry is
  // released; the result is then empty, as when no place loads.
  static LibraryEntry Bind(const std::vector<FilePath>& places, const char* entry);

  explicit operator bool() const { return address_ != nullptr; }
  FARPROC address() const { return address_; }
  HMODULE module() const { return module_; }
  // Keeps the library loaded for the rest of the process.
  void Keep() { kept_ = true; }

 private:
  LibraryEntry(HMODULE module, FARPROC address) : module_(module), address_(address) {}
  void Release();

  HMODULE module_ = nullptr;
  FARPROC address_ = nullptr;
  bool kept_ = false;
};

}  // namespace parvane
