// Looking platform library entries up by name.
#include "holders/bound_entry_win32.h"

namespace parvane {

FARPROC FindLibraryEntry(const char* library, const char* entry) {
  // A loaded library is never freed: its entries stay bound for the process.
  HMODULE module = GetModuleHandleA(library);
  if (!module) module = LoadLibraryA(library);
  if (!module) return nullptr;
  return GetProcAddress(module, entry);
}

}  // namespace parvane
