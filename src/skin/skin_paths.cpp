// Building the skin installation's paths, the same way for GBK texts and for
// UTF-16 paths.
#include "skin/skin_paths.h"

#include "skin/skin_texts.h"

namespace parvane {

namespace {

// Adds no separator: the backslash between the parts comes from the file name, which begins with
// one.
template <typename Char>
std::basic_string<Char> Joined(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
  std::basic_string<Char> out;
  out.reserve(a.size() + b.size());
  return out.append(a).append(b);
}

}  // namespace

// Widens char by char without decoding, so it holds for ASCII only; a GBK double-byte character
// would become two unrelated units.
std::wstring WidenedAscii(std::string_view ascii) { return std::wstring(ascii.begin(), ascii.end()); }

Text SkinFilePath(std::string_view temporaryFolder) {
  return Joined(temporaryFolder, std::string_view(texts::kSkinFileName));
}

std::wstring SkinFilePath(std::wstring_view temporaryFolder) {
  // The widened temporary lives until the end of this full expression, by when Joined has copied
  // from the view.
  return Joined(temporaryFolder, std::wstring_view(WidenedAscii(texts::kSkinFileName)));
}

Text SkinLibraryPath(std::string_view runDirectory) {
  return Joined(runDirectory, std::string_view(texts::kSkinLibraryFileName));
}

std::wstring SkinLibraryPath(std::wstring_view runDirectory) {
  return Joined(runDirectory, std::wstring_view(WidenedAscii(texts::kSkinLibraryFileName)));
}

}  // namespace parvane
