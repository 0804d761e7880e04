#pragma once
// System folders by code.

#include "text/values.h"

namespace parvane {

// The code of the temporary folder, the only one the program asks for.
inline constexpr int kTemporaryFolder = 11;

// The folder's path, always ending with a backslash (one is added when the
// system's answer lacks it); the empty text when the system gives no path or
// the code is not one we know.
Text SpecialFolder(int code);

}  // namespace parvane
