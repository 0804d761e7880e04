// Binding and calling the skin library's SkinH_AttachEx.
#include "skin/skin_attach_win32.h"

#include "holders/bound_entry_win32.h"
#include "skin/skin_data_win32.h"
#include "skin/skin_paths.h"
#include "skin/skin_texts.h"
#include "system/run_directory_win32.h"

namespace parvane {

SkinAttachBinding::SkinAttachBinding(std::function<FilePath()> runDirectory) : runDirectory_(std::move(runDirectory)) {}

int SkinAttachBinding::operator()(const Text& skinFile, const Text& second) {
  if (!bound_) {
    // An unknown run directory gives no place to load from.
    const FilePath directory = runDirectory_();
    if (!directory.empty()) {
      bound_ = LibraryEntry::Bind(SkinLibraryPath(std::wstring_view(directory.units)), SkinLibraryImage(),
                                  texts::kSkinAttachEntry);
    }
    if (!bound_) RaiseBindError(texts::kSkinLibrary, texts::kSkinAttachEntry);
  }
  static_assert(kIsWinapiEntry<SkinAttachEntry>);
  const auto entry = reinterpret_cast<SkinAttachEntry>(reinterpret_cast<void*>(bound_.address()));
  return entry(skinFile.c_str(), second.c_str());
}

int SkinH_AttachEx(const Text& skinFile, const Text& second) {
  // Lives for the process and never releases the library: windows keep the
  // look the library gave them until they are gone.
  static SkinAttachBinding* const binding = [] {
    auto* made = new SkinAttachBinding([] { return FilePath(RunDirectoryPath()); });
    made->Keep();
    return made;
  }();
  return (*binding)(skinFile, second);
}

}  // namespace parvane
