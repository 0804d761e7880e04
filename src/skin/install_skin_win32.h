#pragma once
// The skin installation run from the main window's creation handler: the
// skin file into the temporary folder, the skin library next to the program,
// the skin attached, the library hidden.

#include <functional>

#include "text/platform_text_win32.h"
#include "text/values.h"

namespace parvane {

void InstallSkin();

// What the installation reaches outside itself. InstallSkin passes the run
// directory, SpecialFolderPath(kTemporaryFolder) and the program's bound
// SkinH_AttachEx; tests pass folders and a binding of their own.
struct SkinInstallContext {
  std::function<FilePath()> runDirectory;
  std::function<FilePath()> temporaryFolder;
  std::function<int(const Text& skinFile, const Text& second)> attach;
};

// The four steps, in order, each path built afresh just before its step;
// no result of a step is looked at. Step 2 puts the carried library in the
// run directory with PutFileBytes: a file left there that holds other bytes
// (an older release's library, or one planted there) is written anew, one
// that holds the same is left alone. The paths stay UTF-16 throughout; the
// skin library, whose entry takes texts, gets the skin file's GbkPathOf.
void InstallSkinWith(const SkinInstallContext& context);

}  // namespace parvane
