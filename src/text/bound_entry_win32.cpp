// Binding platform library entries by name on first call.
#include "text/bound_entry_win32.h"

#include <cstdio>

#include "text/fatal_error.h"
#include "text/texts.h"

namespace parvane {

FARPROC FindLibraryEntry(const char* library, const char* entry) {
  // A loaded library is never freed: its entries stay bound for the process.
  HMODULE module = GetModuleHandleA(library);
  if (!module) module = LoadLibraryA(library);
  if (!module) return nullptr;
  return GetProcAddress(module, entry);
}

std::string BindErrorMessage(const char* library, const char* entry) {
  char message[512];
  std::snprintf(message, sizeof message, texts::kBindError, library, entry);
  return message;
}

void RaiseBindError(const char* library, const char* entry) { RaiseFatalError(0, BindErrorMessage(library, entry)); }

}  // namespace parvane
