// System folders: the temporary folder as GetTempPathW gives it.
#include "skin/special_folder_win32.h"

#include <windows.h>

#include "text/platform_text_win32.h"

namespace parvane {

namespace {

std::wstring TemporaryFolder() {
  std::wstring path(MAX_PATH + 1, L'\0');
  DWORD length = GetTempPathW(static_cast<DWORD>(path.size()), path.data());
  if (length >= path.size()) {  // too long for the buffer: length is the size it needs
    path.assign(length, L'\0');
    length = GetTempPathW(static_cast<DWORD>(path.size()), path.data());
    if (length >= path.size()) return {};
  }
  path.resize(length);
  return path;
}

}  // namespace

std::wstring SpecialFolderPath(int code) {
  std::wstring folder = code == kTemporaryFolder ? TemporaryFolder() : std::wstring();
  if (folder.empty()) return {};
  if (folder.back() != L'\\') folder += L'\\';
  return folder;
}

Text SpecialFolder(int code) { return GbkText(SpecialFolderPath(code)); }

}  // namespace parvane
