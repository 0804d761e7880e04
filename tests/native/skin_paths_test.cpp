// The skin installation's paths and the library places of the binding.
#include "skin/skin_paths.h"

#include <gtest/gtest.h>

namespace parvane {
namespace {

TEST(SkinFilePath, KeepsTheFolderBackslashAndAddsItsOwn) {
  EXPECT_EQ(SkinFilePath("C:\\Users\\me\\Temp\\"), "C:\\Users\\me\\Temp\\\\skinh.she");
  EXPECT_EQ(SkinFilePath(""), "\\skinh.she");
}

TEST(SkinLibraryPath, JoinsTheRunDirectoryAndTheFileName) {
  EXPECT_EQ(SkinLibraryPath("C:\\Tools\\Parvane"), "C:\\Tools\\Parvane\\SkinH_EL.dll");
  // A program in the root of a drive: the run directory is "C:" alone.
  EXPECT_EQ(SkinLibraryPath("C:"), "C:\\SkinH_EL.dll");
  EXPECT_EQ(SkinLibraryPath("\\\\server\\share"), "\\\\server\\share\\SkinH_EL.dll");
}

struct PlacesCase {
  const char* runDirectory;
  const char* programFile;
  TextArray places;
};

class LibraryPlacesTest : public testing::TestWithParam<PlacesCase> {};

TEST_P(LibraryPlacesTest, RunDirectoryThenProgramFolderThenBareName) {
  const PlacesCase& c = GetParam();
  EXPECT_EQ(LibraryPlaces(c.runDirectory, c.programFile, "SkinH_EL.dll"), c.places);
}

INSTANTIATE_TEST_SUITE_P(
    Places, LibraryPlacesTest,
    testing::Values(
        PlacesCase{"C:\\Tools", "C:\\Tools\\parvane.exe",
                   {"C:\\Tools\\SkinH_EL.dll", "C:\\Tools\\SkinH_EL.dll", "SkinH_EL.dll"}},
        PlacesCase{"C:", "C:\\parvane.exe", {"C:\\SkinH_EL.dll", "C:\\SkinH_EL.dll", "SkinH_EL.dll"}},
        // The run directory and the program's folder need not agree.
        PlacesCase{"D:\\Run", "C:\\Tools\\parvane.exe",
                   {"D:\\Run\\SkinH_EL.dll", "C:\\Tools\\SkinH_EL.dll", "SkinH_EL.dll"}},
        // A trail byte 0x5C inside a GBK character is no folder separator.
        PlacesCase{"C:\\\xD5\x5C", "C:\\\xD5\x5C\\parvane.exe",
                   {"C:\\\xD5\x5C\\SkinH_EL.dll", "C:\\\xD5\x5C\\SkinH_EL.dll", "SkinH_EL.dll"}},
        // Unknown folders give no relative place: only the system search is left.
        PlacesCase{"", "", {"SkinH_EL.dll"}},
        PlacesCase{"", "parvane.exe", {"SkinH_EL.dll"}}));

}  // namespace
}  // namespace parvane
