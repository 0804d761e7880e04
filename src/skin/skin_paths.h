#pragma once
// The paths of the skin installation: where its two files go. Each comes for
// GBK texts and for UTF-16 paths, which the program itself uses so that
// folders of any name work.

#include <string>
#include <string_view>

#include "text/values.h"

namespace parvane {

// temporaryFolder + "\skinh.she". The folder already ends with a backslash,
// so the result holds two in a row; it is used exactly so.
Text SkinFilePath(std::string_view temporaryFolder);
std::wstring SkinFilePath(std::wstring_view temporaryFolder);
// runDirectory + "\SkinH_EL.dll"; "C:" gives "C:\SkinH_EL.dll".
Text SkinLibraryPath(std::string_view runDirectory);
std::wstring SkinLibraryPath(std::wstring_view runDirectory);

// An ASCII text (the file names above) in UTF-16.
std::wstring WidenedAscii(std::string_view ascii);

}  // namespace parvane
