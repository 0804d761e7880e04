// Our skin library as a library: its entries and which files it accepts.
#include <gtest/gtest.h>

#include <thread>

#include "skin_test_support.h"

namespace parvane {
namespace {

using test::LoadedSkinLibrary;

// These tests load the skin library into a temporary folder of their own through LoadedSkinLibrary
// and judge it by what its two entries return: 1 when a look was attached or taken off, 0 when the
// call was refused. A result of -1 comes from the fixture instead, when an entry was not found or
// the skin file could not be written, so it matches neither expectation. A Detach that gives 0
// after a refused attach is the proof that nothing stayed attached.
TEST(SkinLibrary, ExportsTheEntryUnderItsPlainName) {
  LoadedSkinLibrary library;
  ASSERT_NE(library.module(), nullptr);
  EXPECT_NE(GetProcAddress(library.module(), "SkinH_AttachEx"), nullptr);
  // A 32-bit __stdcall function with two pointer arguments is decorated with @8, the bytes it
  // takes from the stack. These lookups would succeed if the decorated name were exported.
  EXPECT_EQ(GetProcAddress(library.module(), "SkinH_AttachEx@8"), nullptr);
  EXPECT_EQ(GetProcAddress(library.module(), "_SkinH_AttachEx@8"), nullptr);
  EXPECT_NE(GetProcAddress(library.module(), "SkinH_Detach"), nullptr);
}

TEST(SkinLibrary, AcceptsAVersionOneSkinFile) {
  LoadedSkinLibrary library;
  ASSERT_NE(library.module(), nullptr);
  EXPECT_EQ(library.AttachColours(test::DistinctColours()), 1);
  EXPECT_EQ(library.Detach(), 1);
  // More colours than version 1 knows are allowed.
  const test::TempFolder& folder = library.folder();
  // Twelve colours make a file of 8 + 4 * 12 = 56 bytes; MakeSkinFile fills the three after the
  // ninth with zero.
  ASSERT_TRUE(test::WriteTestFile(folder / "more.she", test::MakeSkinFile(test::DistinctColours(), 1, 12)));
  EXPECT_EQ(library.AttachEx((folder / "more.she").c_str()), 1);
  EXPECT_EQ(library.Detach(), 1);
  // The path as the program passes it: two backslashes before the name, and
  // a second argument that is not needed.
  ASSERT_TRUE(test::WriteTestFile(folder / "skinh.she", test::MakeSkinFile(test::DistinctColours())));
  EXPECT_EQ(library.AttachEx(JoinTexts(folder.path(), std::string_view("\\\\skinh.she")).c_str(), "secret"), 1);
  EXPECT_EQ(library.Detach(), 1);
}

struct RefusedCase {
  const char* what;
  Bytes file;
};

class RefusedSkinFileTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedSkinFileTest, GivesZeroAndAttachesNothing) {
  LoadedSkinLibrary library;
  ASSERT_NE(library.module(), nullptr);
  const Text path = library.folder() / "refused.she";
  ASSERT_TRUE(test::WriteTestFile(path, GetParam().file));
  EXPECT_EQ(library.AttachEx(path.c_str()), 0);
  EXPECT_EQ(library.Detach(), 0);  // nothing was attached
}

// The header still announces nine colours, which need 44 bytes, but only 43 are there.
Bytes Truncated() {
  Bytes file = test::MakeSkinFile(test::DistinctColours());
  file.pop_back();
  return file;
}

// Version, count and length stay right, so a refusal can come only from the magic, which now reads
// MSHE.
Bytes ForeignMagic() {
  Bytes file = test::MakeSkinFile(test::DistinctColours());
  file[0] = 'M';
  return file;
}

// The bitmap passes its length of 14 because a plain C string would end at its first zero byte.
// The files with a wrong version or count have a length that fits their count, so just that one
// field is at fault.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedSkinFileTest,
    testing::Values(RefusedCase{"empty", ""}, RefusedCase{"magic only", ".SHE"},
                    RefusedCase{"foreign magic", ForeignMagic()},
                    RefusedCase{"a bitmap", Bytes("BM\x36\0\0\0\0\0\0\0\x36\0\0\0", 14)},
                    RefusedCase{"version 2", test::MakeSkinFile(test::DistinctColours(), 2)},
                    RefusedCase{"version 0", test::MakeSkinFile(test::DistinctColours(), 0)},
                    RefusedCase{"too few colours", test::MakeSkinFile(test::DistinctColours(), 1, 8)},
                    RefusedCase{"truncated", Truncated()},
                    RefusedCase{"trailing bytes", test::MakeSkinFile(test::DistinctColours()) + "x"}),
    [](const testing::TestParamInfo<RefusedCase>& info) {
      std::string name;
      // GoogleTest accepts only letters, digits and underscores here, so "too few colours" becomes
      // too_few_colours. The names must stay distinct after this replacement.
      for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(SkinLibrary, MissingFilesAndFoldersGiveZero) {
  LoadedSkinLibrary library;
  ASSERT_NE(library.module(), nullptr);
  EXPECT_EQ(library.AttachEx((library.folder() / "missing.she").c_str()), 0);
  EXPECT_EQ(library.AttachEx(library.folder().path().c_str()), 0);
  EXPECT_EQ(library.AttachEx(""), 0);
  EXPECT_EQ(library.AttachEx(nullptr), 0);
  EXPECT_EQ(library.Detach(), 0);
}

TEST(SkinLibrary, TheLookBelongsToTheThreadThatAttachedIt) {
  LoadedSkinLibrary library;
  ASSERT_NE(library.module(), nullptr);
  ASSERT_EQ(library.AttachColours(test::DistinctColours()), 1);
  // The start value differs from both 0 and 1, so a thread that never stored its result cannot
  // pass.
  int otherAttach = -1;
  int otherDetach = -1;
  std::thread other([&] {
    otherAttach = library.AttachColours(test::OtherDistinctColours(), "other.she");
    otherDetach = library.Detach();
  });
  // The results may be read only after the join. Until then this thread's look stays on, which is
  // what makes the other thread's attach fail.
  other.join();
  EXPECT_EQ(otherAttach, 0);
  EXPECT_EQ(otherDetach, 0);
  EXPECT_EQ(library.Detach(), 1);
  // Once taken off, another thread may attach.
  std::thread later([&] {
    otherAttach = library.AttachColours(test::OtherDistinctColours(), "other.she");
    otherDetach = library.Detach();
  });
  later.join();
  EXPECT_EQ(otherAttach, 1);
  EXPECT_EQ(otherDetach, 1);
}

}  // namespace
}  // namespace parvane
