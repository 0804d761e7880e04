#pragma once
// The folder part of a program file path, as the run directory uses it.

#include <string>
#include <string_view>

#include "text/values.h"

namespace parvane {

// The path cut before its last backslash ("C:\Tools\parvane.exe" gives
// "C:\Tools", "C:\parvane.exe" gives "C:"); the empty text when the path has
// no backslash. A GBK double-byte character counts as one unit, so a second
// byte 0x5C inside a Chinese folder name is not taken for a backslash.
Text FolderOfPath(std::string_view path);
// The same for a path in UTF-16, where a backslash is always one.
std::wstring FolderOfPath(std::wstring_view path);

}  // namespace parvane
