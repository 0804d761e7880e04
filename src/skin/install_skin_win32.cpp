// The skin installation's four steps.
#include "skin/install_skin_win32.h"

#include "app/run_directory_win32.h"
#include "skin/file_access_win32.h"
#include "skin/skin_attach_win32.h"
#include "skin/skin_data_win32.h"
#include "skin/skin_paths.h"
#include "skin/special_folder_win32.h"

namespace parvane {

namespace {

constexpr int kHidden = 2;

}  // namespace

void InstallSkinWith(const SkinInstallContext& context) {
  WriteFileBytes(SkinFilePath(context.temporaryFolder()), {SkinFileData()});
  WriteFileBytes(SkinLibraryPath(context.runDirectory()), {SkinLibraryImage()});
  context.attach(SkinFilePath(context.temporaryFolder()), Text());
  SetAttributes(SkinLibraryPath(context.runDirectory()), kHidden);
}

void InstallSkin() {
  InstallSkinWith({&RunDirectory, [] { return SpecialFolder(kTemporaryFolder); }, &SkinH_AttachEx});
}

}  // namespace parvane
