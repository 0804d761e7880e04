#pragma once
// The run directory: the folder of the program file, without a trailing
// backslash ("C:" for a program in the root of drive C).

#include "text/values.h"

namespace parvane {

// Taken from the program file's full path on the first call and kept for the
// life of the process; start-up makes it the current directory.
Text RunDirectory();

}  // namespace parvane
