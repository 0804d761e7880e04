#pragma once
// The run directory: the folder of the program file, without a trailing
// backslash ("C:" for a program in the root of drive C).

#include <string>

namespace parvane {

// Taken from the program file's full path (in UTF-16, so a folder of any
// name works) on the first call and kept for the life of the process;
// start-up makes it the current directory.
const std::wstring& RunDirectoryPath();
// The program file's full path.
std::wstring ProgramFilePath();

}  // namespace parvane
