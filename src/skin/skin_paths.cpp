// Building the skin installation's paths, the same way for GBK texts and for
// UTF-16 paths.
#include "skin/skin_paths.h"

#include "app/run_directory.h"
#include "skin/skin_texts.h"

namespace parvane {

namespace {

template <typename Char>
std::basic_string<Char> Joined(std::basic_string_view<Char> a, std::basic_string_view<Char> b,
                               std::basic_string_view<Char> c = {}) {
  std::basic_string<Char> out;
  out.reserve(a.size() + b.size() + c.size());
  return out.append(a).append(b).append(c);
}

template <typename Char>
std::vector<std::basic_string<Char>> PlacesOf(std::basic_string_view<Char> runDirectory,
                                              std::basic_string_view<Char> programFile,
                                              std::basic_string_view<Char> library) {
  static constexpr Char kBackslash[] = {Char('\\'), Char(0)};
  std::vector<std::basic_string<Char>> places;
  if (!runDirectory.empty()) places.push_back(Joined(runDirectory, std::basic_string_view<Char>(kBackslash), library));
  const std::basic_string<Char> programFolder = FolderOfPath(programFile);
  if (!programFolder.empty()) {
    places.push_back(Joined(std::basic_string_view<Char>(programFolder), std::basic_string_view<Char>(kBackslash), library));
  }
  places.emplace_back(library);
  return places;
}

}  // namespace

std::wstring WidenedAscii(std::string_view ascii) { return std::wstring(ascii.begin(), ascii.end()); }

Text SkinFilePath(std::string_view temporaryFolder) {
  return Joined(temporaryFolder, std::string_view(texts::kSkinFileName));
}

std::wstring SkinFilePath(std::wstring_view temporaryFolder) {
  return Joined(temporaryFolder, std::wstring_view(WidenedAscii(texts::kSkinFileName)));
}

Text SkinLibraryPath(std::string_view runDirectory) {
  return Joined(runDirectory, std::string_view(texts::kSkinLibraryFileName));
}

std::wstring SkinLibraryPath(std::wstring_view runDirectory) {
  return Joined(runDirectory, std::wstring_view(WidenedAscii(texts::kSkinLibraryFileName)));
}

TextArray LibraryPlaces(std::string_view runDirectory, std::string_view programFile, std::string_view library) {
  return PlacesOf(runDirectory, programFile, library);
}

std::vector<std::wstring> LibraryPlaces(std::wstring_view runDirectory, std::wstring_view programFile,
                                        std::wstring_view library) {
  return PlacesOf(runDirectory, programFile, library);
}

}  // namespace parvane
