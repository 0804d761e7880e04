#pragma once
// SkinH_AttachEx, the skin library's entry, bound on its first call from the
// library file in the run directory, and only when that file holds the
// library the program carries.

#include <functional>

#include "skin/library_entry_win32.h"
#include "text/values.h"

namespace parvane {

// The entry's type: standard calling convention, two zero-terminated texts.
using SkinAttachEntry = int(__stdcall*)(const char* skinFile, const char* second);

// One binding of SkinH_AttachEx. The run directory is asked for on the first
// call, and the entry bound from its SkinLibraryPath file when that file's
// bytes are SkinLibraryImage() (LibraryEntry::Bind); no other file and no
// library search is tried. When nothing binds, the call ends the program
// with the fatal binding error (code 0), and no code of the file has run.
// Once bound, the library stays loaded while the binding lives.
class SkinAttachBinding {
 public:
  explicit SkinAttachBinding(std::function<FilePath()> runDirectory);
  SkinAttachBinding(const SkinAttachBinding&) = delete;
  SkinAttachBinding& operator=(const SkinAttachBinding&) = delete;

  int operator()(const Text& skinFile, const Text& second);
  // The bound library, or nullptr before the first call.
  HMODULE module() const { return bound_.module(); }
  // Keeps the library loaded for the rest of the process.
  void Keep() { bound_.Keep(); }

 private:
  std::function<FilePath()> runDirectory_;
  LibraryEntry bound_;
};

// The program's SkinH_AttachEx: bound in the program's run directory and kept
// for the life of the process. Both texts are passed as pointers to their
// zero-terminated bytes, never null.
int SkinH_AttachEx(const Text& skinFile, const Text& second);

}  // namespace parvane
