// The run directory's cut of the program file path.
#include "system/run_directory.h"

#include <gtest/gtest.h>

namespace parvane {
namespace {

TEST(FolderOfPath, CutsBeforeTheLastBackslash) {
  EXPECT_EQ(FolderOfPath("C:\\Tools\\Parvane\\parvane.exe"), "C:\\Tools\\Parvane");
  EXPECT_EQ(FolderOfPath("C:\\parvane.exe"), "C:");
  EXPECT_EQ(FolderOfPath("\\\\server\\share\\parvane.exe"), "\\\\server\\share");
  EXPECT_EQ(FolderOfPath("parvane.exe"), "");
  EXPECT_EQ(FolderOfPath(""), "");
}

TEST(FolderOfPath, StepsOverDoubleByteCharacters) {
  // 表 is B1 ED; 誠 in GBK is D5 5C: its second byte is the backslash byte.
  EXPECT_EQ(FolderOfPath("C:\\\xB1\xED\\a.exe"), "C:\\\xB1\xED");
  EXPECT_EQ(FolderOfPath("C:\\x\\\xD5\x5C"
                         "a.exe"),
            "C:\\x");
  EXPECT_EQ(FolderOfPath("C:\\\xD5\x5C\\a.exe"), "C:\\\xD5\x5C");
}

}  // namespace
}  // namespace parvane
