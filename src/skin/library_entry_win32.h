#pragma once
// A library entry bound by library file and entry name: the file is loaded
// only when it holds the library expected; the entry is then looked up by
// name.

#include <windows.h>

#include <string_view>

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

  // Loads the library from file, by its full path and never through the
  // system's library search, and looks entry up in it. The file is held
  // open (HeldFile) from before its bytes are compared with image until the
  // load has returned, so what loads is what was compared. The result is
  // empty when the file is missing or cannot be held or read, when its
  // bytes are not image, when it does not load, and when it lacks the entry
  // (the library is then released).
  static LibraryEntry Bind(const FilePath& file, std::string_view image, const char* entry);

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
