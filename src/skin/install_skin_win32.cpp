// The skin installation's four steps.
#include "skin/install_skin_win32.h"

#include "skin/file_access_win32.h"
#include "skin/skin_attach_win32.h"
#include "skin/skin_data_win32.h"
#include "skin/skin_paths.h"
#include "skin/special_folder_win32.h"
#include "system/run_directory_win32.h"

namespace parvane {

namespace {

// Writes both files before the attach call, because that call binds the library from the run
// directory and is handed the skin file's path, and hides the library last.
constexpr int kHidden = 2;

}  // namespace

void InstallSkinWith(const SkinInstallContext& context) {
  WriteFileBytes(SkinFilePath(std::wstring_view(context.temporaryFolder().units)), {SkinFileData()});
  PutFileBytes(SkinLibraryPath(std::wstring_view(context.runDirectory().units)), SkinLibraryImage());
  // GbkPathOf can find a short name only for a file that exists, so this relies on the first step
  // having written it.
  context.attach(GbkPathOf(SkinFilePath(std::wstring_view(context.temporaryFolder().units))), Text());
  SetAttributes(SkinLibraryPath(std::wstring_view(context.runDirectory().units)), kHidden);
}

void InstallSkin() {
  InstallSkinWith(
      {[] { return RunDirectoryPath(); }, [] { return SpecialFolderPath(kTemporaryFolder); }, &SkinH_AttachEx});
}

}  // namespace parvane
