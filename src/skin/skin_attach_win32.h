#pragma once
// SkinH_AttachEx, the skin library's entry, bound by library file name and
// entry name on its first call.

#include <functional>
#include <string>
#include <vector>

#include "skin/library_entry_win32.h"
#include "text/values.h"

namespace parvane {

// The entry's type: standard calling convention, two zero-terminated texts.
using SkinAttachEntry = int(__stdcall*)(const char* skinFile, const char* second);

// One binding of SkinH_AttachEx. The places are asked for on the first call;
// when nothing binds there, the call ends the program with the fatal binding
// error (code 0). Once bound, the library stays loaded while the binding
// lives.
class SkinAttachBinding {
 public:
  // Places as GBK texts or as UTF-16 paths.
  explicit SkinAttachBinding(std::function<TextArray()> places);
  explicit SkinAttachBinding(std::function<std::vector<std::wstring>()> places);
  SkinAttachBinding(const SkinAttachBinding&) = delete;
  SkinAttachBinding& operator=(const SkinAttachBinding&) = delete;

  int operator()(const Text& skinFile, const Text& second);
  // The bound library, or nullptr before the first call.
  HMODULE module() const { return bound_.module(); }
  // Keeps the library loaded for the rest of the process.
  void Keep() { bound_.Keep(); }

 private:
  std::function<std::vector<FilePath>()> places_;
  LibraryEntry bound_;
};

// The program's SkinH_AttachEx: bound at the places of the run directory and
// the program file, and kept for the life of the process. Both texts are
// passed as pointers to their zero-terminated bytes, never null.
int SkinH_AttachEx(const Text& skinFile, const Text& second);

}  // namespace parvane
