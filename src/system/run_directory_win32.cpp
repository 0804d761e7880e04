// The run directory from the program file's path.
#include "system/run_directory_win32.h"

#include <windows.h>

#include "system/run_directory.h"

namespace parvane {

std::wstring ProgramFilePath() {
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);  // cut short: the path is longer than the buffer
  }
}

const std::wstring& RunDirectoryPath() {
  static const std::wstring directory = FolderOfPath(std::wstring_view(ProgramFilePath()));
  return directory;
}

}  // namespace parvane
