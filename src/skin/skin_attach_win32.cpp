// Binding and calling the skin library's SkinH_AttachEx.
#include "skin/skin_attach_win32.h"

#include "app/run_directory_win32.h"
#include "skin/skin_paths.h"
#include "skin/skin_texts.h"
#include "text/bound_entry_win32.h"

namespace parvane {

namespace {

template <typename Path>
std::function<std::vector<FilePath>()> AsFilePaths(std::function<std::vector<Path>()> places) {
  return [places = std::move(places)] {
    std::vector<FilePath> paths;
    for (const Path& place : places()) paths.emplace_back(place);
    return paths;
  };
}

}  // namespace

SkinAttachBinding::SkinAttachBinding(std::function<TextArray()> places) : places_(AsFilePaths(std::move(places))) {}

SkinAttachBinding::SkinAttachBinding(std::function<std::vector<std::wstring>()> places)
    : places_(AsFilePaths(std::move(places))) {}

int SkinAttachBinding::operator()(const Text& skinFile, const Text& second) {
  if (!bound_) {
    bound_ = LibraryEntry::Bind(places_(), texts::kSkinAttachEntry);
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
    auto* made = new SkinAttachBinding(
        [] { return LibraryPlaces(RunDirectoryPath(), ProgramFilePath(), WidenedAscii(texts::kSkinLibrary)); });
    made->Keep();
    return made;
  }();
  return (*binding)(skinFile, second);
}

}  // namespace parvane
