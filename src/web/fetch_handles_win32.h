#pragma once
// Owning wrappers for the handles of a fetch: WinInet handles and the worker
// thread's handle.

#include <windows.h>
#include <wininet.h>

#include "text/bound_entry_win32.h"
#include "text/owned_handle_win32.h"

namespace parvane {

// InternetCloseHandle, bound by name on its first call.
inline BOOL WINAPI CloseInternetHandle(HINTERNET handle) {
  static const auto pInternetCloseHandle = PARVANE_BIND("wininet.dll", InternetCloseHandle);
  return pInternetCloseHandle(handle);
}

using InternetHandle = OwnedHandle<HINTERNET, CloseInternetHandle>;

}  // namespace parvane
