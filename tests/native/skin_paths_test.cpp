// The skin installation's paths.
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

}  // namespace
}  // namespace parvane
