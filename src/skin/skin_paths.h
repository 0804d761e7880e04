#pragma once
// The paths of the skin installation: where its two files go and the places,
// in order, where a library is looked for when its entry is bound.

#include <string_view>

#include "text/values.h"

namespace parvane {

// temporaryFolder + "\skinh.she". The folder already ends with a backslash,
// so the result holds two in a row; it is used exactly so.
Text SkinFilePath(std::string_view temporaryFolder);
// runDirectory + "\SkinH_EL.dll"; "C:" gives "C:\SkinH_EL.dll".
Text SkinLibraryPath(std::string_view runDirectory);

// The places to load a library from, in order: the run directory, a
// backslash and the name; the program file's folder with its backslash and
// the name; the bare name for the system's own search. A place whose folder
// is unknown (empty) is left out, so the first places are always full paths.
TextArray LibraryPlaces(std::string_view runDirectory, std::string_view programFile, std::string_view library);

}  // namespace parvane
