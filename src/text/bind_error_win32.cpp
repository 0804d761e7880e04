// The fatal runtime error of an entry bound by name that cannot be found.
#include "text/bind_error_win32.h"

#include <cstdio>

#include "holders/bound_entry_win32.h"
#include "text/fatal_error.h"
#include "text/texts.h"

namespace parvane {

std::string BindErrorMessage(const char* library, const char* entry) {
  char message[512];
  std::snprintf(message, sizeof message, texts::kBindError, library, entry);
  return message;
}

void RaiseBindError(const char* library, const char* entry) { RaiseFatalError(0, BindErrorMessage(library, entry)); }

}  // namespace parvane
