#pragma once
// InternetHandle: owns one WinInet handle (a session, a connection or a
// request) and closes it with InternetCloseHandle, bound by name on its
// first call.

#include <windows.h>
#include <wininet.h>

#include "holders/bound_entry_win32.h"
#include "holders/owned_handle_win32.h"

namespace parvane {

inline BOOL WINAPI CloseInternetHandle(HINTERNET handle) {
  static const auto pInternetCloseHandle = PARVANE_BIND("wininet.dll", InternetCloseHandle);
  return pInternetCloseHandle(handle);
}

using InternetHandle = OwnedHandle<HINTERNET, CloseInternetHandle>;

}  // namespace parvane
