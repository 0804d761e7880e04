// Building the skin installation's paths.
#include "skin/skin_paths.h"

#include "app/run_directory.h"
#include "skin/skin_texts.h"

namespace parvane {

Text SkinFilePath(std::string_view temporaryFolder) {
  return JoinTexts(temporaryFolder, std::string_view(texts::kSkinFileName));
}

Text SkinLibraryPath(std::string_view runDirectory) {
  return JoinTexts(runDirectory, std::string_view(texts::kSkinLibraryFileName));
}

TextArray LibraryPlaces(std::string_view runDirectory, std::string_view programFile, std::string_view library) {
  TextArray places;
  if (!runDirectory.empty()) AppendMember(places, JoinTexts(runDirectory, std::string_view("\\"), library));
  const Text programFolder = FolderOfPath(programFile);
  if (!programFolder.empty()) AppendMember(places, JoinTexts(programFolder, std::string_view("\\"), library));
  AppendMember(places, Text(library));
  return places;
}

}  // namespace parvane
