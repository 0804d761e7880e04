#pragma once
// System folders by code.

#include <string>

#include "text/values.h"

namespace parvane {

// The code of the temporary folder, the only one the program asks for.
inline constexpr int kTemporaryFolder = 11;

// The folder's path in UTF-16, always ending with a backslash (one is added
// when the system's answer lacks it); empty when the system gives no path or
// the code is not one we know.
std::wstring SpecialFolderPath(int code);
// The same as GBK text; a character GBK lacks reads '?'.
Text SpecialFolder(int code);

}  // namespace parvane
