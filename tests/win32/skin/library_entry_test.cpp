// Binding an entry from a library file that holds the image expected.
#include <gtest/gtest.h>

#include "skin/library_entry_win32.h"
#include "skin/skin_data_win32.h"
#include "skin_test_support.h"

namespace parvane {
namespace {

using test::TempFolder;

class LibraryEntryTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::WriteTestFile(Own(), SkinLibraryImage()));
    ASSERT_TRUE(test::WriteTestFile(Entryless(), test::FixtureLibrary("ENTRYLESS_LIBRARY")));
    ASSERT_TRUE(test::WriteTestFile(Foreign(), test::FixtureLibrary("FOREIGN_LIBRARY")));
  }
  Text Own() const { return own_ / "SkinH_EL.dll"; }
  Text Entryless() const { return entryless_ / "SkinH_EL.dll"; }
  Text Foreign() const { return foreign_ / "SkinH_EL.dll"; }

  TempFolder own_, entryless_, foreign_, empty_;
};

TEST_F(LibraryEntryTest, AFileHoldingTheImageIsLoadedFromThatFile) {
  LibraryEntry entry = LibraryEntry::Bind(Own(), SkinLibraryImage(), "SkinH_AttachEx");
  ASSERT_TRUE(entry);
  EXPECT_EQ(test::ModulePath(entry.module()), Own());
  EXPECT_EQ(entry.address(), GetProcAddress(entry.module(), "SkinH_AttachEx"));
}

TEST_F(LibraryEntryTest, TheFileIsHeldUntilTheLoadHasReturned) {
  // Taken as the image expected, the foreign library loads; while it loads,
  // it tries to rename its own file, and cannot.
  const Bytes foreign = test::FixtureLibrary("FOREIGN_LIBRARY");
  LibraryEntry entry = LibraryEntry::Bind(Foreign(), foreign, "SkinH_AttachEx");
  ASSERT_TRUE(entry);
  EXPECT_EQ(test::ModulePath(entry.module()), Foreign());
  EXPECT_EQ(test::ReadFileBytes(test::ForeignLibraryLog(foreign_.path())), "loaded held\r\n");
}

TEST_F(LibraryEntryTest, ReleasingTheEntryUnloadsItsLibraryUnlessKept) {
  const Text path = Own();
  {
    LibraryEntry entry = LibraryEntry::Bind(path, SkinLibraryImage(), "SkinH_AttachEx");
    ASSERT_TRUE(entry);
    LibraryEntry moved = std::move(entry);
    EXPECT_FALSE(entry);  // NOLINT(bugprone-use-after-move): the moved-from entry must be empty
    EXPECT_NE(GetModuleHandleA(path.c_str()), nullptr);
  }
  EXPECT_EQ(GetModuleHandleA(path.c_str()), nullptr);
  {
    LibraryEntry kept = LibraryEntry::Bind(path, SkinLibraryImage(), "SkinH_AttachEx");
    kept.Keep();
  }
  HMODULE stillLoaded = GetModuleHandleA(path.c_str());
  ASSERT_NE(stillLoaded, nullptr);
  FreeLibrary(stillLoaded);
}

TEST_F(LibraryEntryTest, ALibraryWithoutTheEntryIsReleased) {
  const Text path = Entryless();
  const Bytes entryless = test::FixtureLibrary("ENTRYLESS_LIBRARY");
  // It is a library that loads; it only lacks the entry.
  HMODULE probe = LoadLibraryA(path.c_str());
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(GetProcAddress(probe, "SkinH_AttachEx"), nullptr);
  FreeLibrary(probe);
  ASSERT_EQ(GetModuleHandleA(path.c_str()), nullptr);

  LibraryEntry entry = LibraryEntry::Bind(path, entryless, "SkinH_AttachEx");
  EXPECT_FALSE(entry);
  EXPECT_EQ(entry.module(), nullptr);
  EXPECT_EQ(GetModuleHandleA(path.c_str()), nullptr);
}

// A file that is not the image expected is never loaded: none of its code
// runs, not even its start-up.
TEST_F(LibraryEntryTest, AFileThatIsNotTheImageIsNeverLoaded) {
  const Bytes image = SkinLibraryImage();
  Bytes changed = image;
  changed[changed.size() / 2] ^= 0x01;
  const struct {
    const char* what;
    Bytes bytes;
  } others[] = {
      {"the foreign library", test::FixtureLibrary("FOREIGN_LIBRARY")},
      {"one byte changed", changed},
      {"one byte short", image.substr(0, image.size() - 1)},
      {"one byte more", JoinBytes(std::string_view(image), std::string_view("\0", 1))},
      {"empty", Bytes()},
  };
  for (const auto& other : others) {
    SCOPED_TRACE(other.what);
    TempFolder folder;
    const Text path = folder / "SkinH_EL.dll";
    ASSERT_TRUE(test::WriteTestFile(path, other.bytes));
    LibraryEntry entry = LibraryEntry::Bind(path, image, "SkinH_AttachEx");
    EXPECT_FALSE(entry);
    EXPECT_EQ(GetModuleHandleA(path.c_str()), nullptr);
    EXPECT_FALSE(test::FileExists(test::ForeignLibraryLog(folder.path())));
  }
}

TEST_F(LibraryEntryTest, NothingBindsWithoutAFileOrWithAnUnknownEntry) {
  EXPECT_FALSE(LibraryEntry::Bind(FilePath(), SkinLibraryImage(), "SkinH_AttachEx"));
  EXPECT_FALSE(LibraryEntry::Bind(empty_ / "SkinH_EL.dll", SkinLibraryImage(), "SkinH_AttachEx"));
  EXPECT_FALSE(LibraryEntry::Bind(own_.path(), SkinLibraryImage(), "SkinH_AttachEx"));  // a folder
  EXPECT_FALSE(LibraryEntry::Bind(Own(), SkinLibraryImage(), "SkinH_AttachEx@8"));
  EXPECT_EQ(GetModuleHandleA(Own().c_str()), nullptr);
}

TEST_F(LibraryEntryTest, AFileOpenedElsewhereForWritingIsNotLoaded) {
  // Another program has it open to write and shares it for everything:
  // holding it against writing is impossible, so it is not loaded.
  HANDLE writer = CreateFileA(Own().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  LibraryEntry entry = LibraryEntry::Bind(Own(), SkinLibraryImage(), "SkinH_AttachEx");
  CloseHandle(writer);
  EXPECT_FALSE(entry);
  EXPECT_EQ(GetModuleHandleA(Own().c_str()), nullptr);
}

}  // namespace
}  // namespace parvane
