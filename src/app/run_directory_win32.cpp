// The run directory from the program file's path.
#include "app/run_directory_win32.h"

#include <windows.h>

#include "app/run_directory.h"

namespace parvane {

namespace {

Text ProgramFilePath() {
  Text path(MAX_PATH, '\0');
  while (true) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);  // cut short: the path is longer than the buffer
  }
}

}  // namespace

Text RunDirectory() {
  static const Text directory = FolderOfPath(ProgramFilePath());
  return directory;
}

}  // namespace parvane
