// System folders: the temporary folder as GetTempPathA gives it.
#include "skin/special_folder_win32.h"

#include <windows.h>

namespace parvane {

namespace {

Text TemporaryFolder() {
  Text path(MAX_PATH + 1, '\0');
  DWORD length = GetTempPathA(static_cast<DWORD>(path.size()), path.data());
  if (length >= path.size()) {  // too long for the buffer: length is the size it needs
    path.assign(length, '\0');
    length = GetTempPathA(static_cast<DWORD>(path.size()), path.data());
    if (length >= path.size()) return {};
  }
  path.resize(length);
  return path;
}

}  // namespace

Text SpecialFolder(int code) {
  Text folder = code == kTemporaryFolder ? TemporaryFolder() : Text();
  if (folder.empty()) return {};
  if (folder.back() != '\\') folder += '\\';
  return folder;
}

}  // namespace parvane
