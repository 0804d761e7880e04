// Binding and calling the skin library's SkinH_AttachEx.
#include "skin/skin_attach_win32.h"

#include "app/run_directory_win32.h"
#include "skin/skin_paths.h"
#include "skin/skin_texts.h"
#include "text/bound_entry_win32.h"

namespace parvane {

namespace {

Text ProgramFilePath() {
  Text path(MAX_PATH, '\0');
  while (true) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);  // cut short: try a larger buffer
  }
}

}  // namespace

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
        [] { return LibraryPlaces(RunDirectory(), ProgramFilePath(), texts::kSkinLibrary); });
    made->Keep();
    return made;
  }();
  return (*binding)(skinFile, second);
}

}  // namespace parvane
