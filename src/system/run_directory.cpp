// Cutting a program file path down to its folder.
#include "system/run_directory.h"

namespace parvane {

Text FolderOfPath(std::string_view path) {
  size_t lastBackslash = std::string_view::npos;
  for (size_t i = 0; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    if (byte >= 0x80) {
      ++i;  // lead byte: its second byte belongs to the same character
    } else if (byte == '\\') {
      lastBackslash = i;
    }
  }
  if (lastBackslash == std::string_view::npos) return {};
  return Text(path.substr(0, lastBackslash));
}

std::wstring FolderOfPath(std::wstring_view path) {
  const size_t lastBackslash = path.rfind(L'\\');
  if (lastBackslash == std::wstring_view::npos) return {};
  return std::wstring(path.substr(0, lastBackslash));
}

}  // namespace parvane
