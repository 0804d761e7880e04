#pragma once
// The paths of the skin installation: where its two files go and the places,
// in order, where a library is looked for when its entry is bound. Each comes
// for GBK texts and for UTF-16 paths, which the program itself uses so that
// folders of any name work.

#include <string>
#include <string_view>
#include <vector>

#include "text/values.h"

namespace parvane {

// temporaryFolder + "\skinh.she". The folder already ends with a backslash,
// so the result holds two in a row; it is used exactly so.
Text SkinFilePath(std::string_view temporaryFolder);
std::wstring SkinFilePath(std::wstring_view temporaryFolder);
// runDirectory + "\SkinH_EL.dll"; "C:" gives "C:\SkinH_EL.dll".
Text SkinLibraryPath(std::string_view runDirectory);
std::wstring SkinLibraryPath(std::wstring_view runDirectory);

// The places to load a library from, in order: the run directory, a
// backslash and the name; the program file's folder with its backslash and
// the name; the bare name for the system's own search. A place whose folder
// is unknown (empty) is left out, so the first places are always full paths.
TextArray LibraryPlaces(std::string_view runDirectory, std::string_view programFile, std::string_view library);
std::vector<std::wstring> LibraryPlaces(std::wstring_view runDirectory, std::wstring_view programFile,
                                        std::wstring_view library);

// An ASCII text (the file names above) in UTF-16.
std::wstring WidenedAscii(std::string_view ascii);

}  // namespace parvane
