#pragma once
// The two data blocks the program carries: the skin file and the image of
// the skin library, both made by the same build (skinlib/, assets/skin/).

#include "text/values.h"

namespace parvane {

// The skin file; its first four bytes are ".SHE".
Bytes SkinFileData();
// The skin library SkinH_EL.dll, a 32-bit Windows DLL.
Bytes SkinLibraryImage();

}  // namespace parvane
