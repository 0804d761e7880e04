// The two carried data blocks: the skin file made from assets/skin and the
// image of the skin library this build produced.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "skin/skin_data_win32.h"
#include "skin_test_support.h"

namespace parvane {
namespace {

// The readable source, parsed here independently of the generator.
std::map<std::string, COLORREF> SourceColours() {
  // The build passes a host path, and Wine's default Z: drive maps the host's root. If the file
  // cannot be opened, the loop reads nothing and the map comes back empty, which the caller's
  // count check catches.
  std::ifstream source(std::string("Z:") + PARVANE_SOURCE_DIR + "/assets/skin/parvane-skin.txt");
  std::map<std::string, COLORREF> colours;
  // The whole line must match, so comments, blank lines and values without exactly six hex digits
  // are skipped silently. The trailing \s* also accepts the CR of a CR LF ending.
  const std::regex line(R"(^\s*([a-z_]+)\s*=\s*#([0-9A-Fa-f]{6})\s*$)");
  for (std::string text; std::getline(source, text);) {
    std::smatch m;
    if (!std::regex_match(text, m, line)) continue;
    const unsigned long rgb = std::stoul(m[2].str(), nullptr, 16);
    // A COLORREF keeps red in its low byte, the reverse of the source's order: #112233 becomes
    // 0x00332211. A repeated name keeps its last value.
    colours[m[1].str()] = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
  return colours;
}

TEST(SkinFileData, IsOurSkinFileMadeFromTheSource) {
  const Bytes data = SkinFileData();
  ASSERT_GE(data.size(), 4u);
  EXPECT_EQ(data.substr(0, 4), "\x2E\x53\x48\x45");
  const auto decoded = test::DecodeSkinFile(data);
  ASSERT_TRUE(decoded.has_value());

  const auto source = SourceColours();
  // Nine is also the number of fields compared below, so a colour added to the source fails here
  // until it gets its own comparison.
  ASSERT_EQ(source.size(), 9u) << "assets/skin/parvane-skin.txt not read";
  EXPECT_EQ(decoded->face, source.at("face"));
  EXPECT_EQ(decoded->text, source.at("text"));
  EXPECT_EQ(decoded->border, source.at("border"));
  EXPECT_EQ(decoded->captionActive, source.at("caption_active"));
  EXPECT_EQ(decoded->captionInactive, source.at("caption_inactive"));
  EXPECT_EQ(decoded->captionTextActive, source.at("caption_text_active"));
  EXPECT_EQ(decoded->captionTextInactive, source.at("caption_text_inactive"));
  EXPECT_EQ(decoded->button, source.at("button"));
  EXPECT_EQ(decoded->buttonGlyph, source.at("button_glyph"));
}

TEST(SkinLibraryImage, IsTheBuiltLibrary) {
  const Bytes image = SkinLibraryImage();
  // Text mode would turn CR LF into LF and could stop at a 0x1A byte, so the sizes would differ.
  std::ifstream built(std::string("Z:") + PARVANE_BINARY_DIR + "/skinlib/SkinH_EL.dll", std::ios::binary);
  ASSERT_TRUE(built.good());
  std::ostringstream bytes;
  bytes << built.rdbuf();
  EXPECT_EQ(image.size(), bytes.str().size());
  EXPECT_TRUE(image == bytes.str());
}

// The carried library is for the program's own architecture: the 32-bit
// program carries a 32-bit library, the 64-bit one a 64-bit library.
#ifdef _WIN64
constexpr WORD kProgramMachine = IMAGE_FILE_MACHINE_AMD64;
#else
constexpr WORD kProgramMachine = IMAGE_FILE_MACHINE_I386;
#endif

TEST(SkinLibraryImage, IsADllOfTheProgramsArchitectureNamedSkinHElWithPlainExports) {
  const test::PeImage pe = test::ReadPeImage(SkinLibraryImage());
  ASSERT_TRUE(pe.valid);
  EXPECT_EQ(pe.machine, kProgramMachine);
  EXPECT_NE(pe.characteristics & IMAGE_FILE_DLL, 0);
  EXPECT_EQ(pe.exportName, "SkinH_EL.dll");
  // The exact list rejects extra exports as well as decorated 32-bit stdcall names such as
  // SkinH_AttachEx@8, which a lookup by the plain name would miss.
  EXPECT_EQ(pe.exportNames, (std::vector<std::string>{"SkinH_AttachEx", "SkinH_Detach"}));
}

TEST(SkinLibraryImage, NeedsNoMinGwRuntimeLibraries) {
  const test::PeImage pe = test::ReadPeImage(SkinLibraryImage());
  ASSERT_TRUE(pe.valid);
  // With no imports listed, the loop below would pass without checking anything.
  ASSERT_FALSE(pe.imports.empty());
  const std::vector<std::string> system = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "msvcrt.dll"};
  for (const std::string& name : pe.imports) {
    EXPECT_NE(std::find(system.begin(), system.end(), name), system.end()) << name;
  }
}

}  // namespace
}  // namespace parvane
