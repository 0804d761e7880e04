// Binding an entry at the first place where its library loads.
#include <gtest/gtest.h>

#include "skin/library_entry_win32.h"
#include "skin/skin_data_win32.h"
#include "skin_test_support.h"

namespace parvane {
namespace {

using test::TempFolder;

Bytes EntrylessLibrary() {
  HMODULE program = GetModuleHandleA(nullptr);
  HRSRC resource = FindResourceA(program, "ENTRYLESS_LIBRARY", MAKEINTRESOURCEA(10));
  if (!resource) return {};
  const void* bytes = LockResource(LoadResource(program, resource));
  return Bytes(static_cast<const char*>(bytes), SizeofResource(program, resource));
}

class LibraryEntryTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::WriteTestFile(first_ / "SkinH_EL.dll", SkinLibraryImage()));
    ASSERT_TRUE(test::WriteTestFile(second_ / "SkinH_EL.dll", SkinLibraryImage()));
    ASSERT_TRUE(test::WriteTestFile(entryless_ / "SkinH_EL.dll", EntrylessLibrary()));
  }
  TempFolder first_, second_, entryless_, empty_;
};

TEST_F(LibraryEntryTest, TheFirstPlaceThatLoadsIsBound) {
  LibraryEntry entry = LibraryEntry::Bind({first_ / "SkinH_EL.dll", second_ / "SkinH_EL.dll"}, "SkinH_AttachEx");
  ASSERT_TRUE(entry);
  EXPECT_EQ(test::ModulePath(entry.module()), first_ / "SkinH_EL.dll");
  EXPECT_EQ(entry.address(), GetProcAddress(entry.module(), "SkinH_AttachEx"));
  EXPECT_EQ(GetModuleHandleA((second_ / "SkinH_EL.dll").c_str()), nullptr);
}

TEST_F(LibraryEntryTest, PlacesWhereNothingLoadsAreSkipped) {
  LibraryEntry entry = LibraryEntry::Bind(
      {empty_ / "SkinH_EL.dll", first_ / "missing\\SkinH_EL.dll", second_ / "SkinH_EL.dll"}, "SkinH_AttachEx");
  ASSERT_TRUE(entry);
  EXPECT_EQ(test::ModulePath(entry.module()), second_ / "SkinH_EL.dll");
}

TEST_F(LibraryEntryTest, ReleasingTheEntryUnloadsItsLibraryUnlessKept) {
  const Text path = first_ / "SkinH_EL.dll";
  {
    LibraryEntry entry = LibraryEntry::Bind({path}, "SkinH_AttachEx");
    ASSERT_TRUE(entry);
    LibraryEntry moved = std::move(entry);
    EXPECT_FALSE(entry);
    EXPECT_NE(GetModuleHandleA(path.c_str()), nullptr);
  }
  EXPECT_EQ(GetModuleHandleA(path.c_str()), nullptr);
  {
    LibraryEntry kept = LibraryEntry::Bind({path}, "SkinH_AttachEx");
    kept.Keep();
  }
  HMODULE stillLoaded = GetModuleHandleA(path.c_str());
  ASSERT_NE(stillLoaded, nullptr);
  FreeLibrary(stillLoaded);
}

TEST_F(LibraryEntryTest, ALibraryWithoutTheEntryIsReleasedAndEndsTheSearch) {
  const Text path = entryless_ / "SkinH_EL.dll";
  // It is a library that loads; it only lacks the entry.
  HMODULE probe = LoadLibraryA(path.c_str());
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(GetProcAddress(probe, "SkinH_AttachEx"), nullptr);
  FreeLibrary(probe);
  ASSERT_EQ(GetModuleHandleA(path.c_str()), nullptr);

  LibraryEntry entry = LibraryEntry::Bind({path, first_ / "SkinH_EL.dll"}, "SkinH_AttachEx");
  EXPECT_FALSE(entry);
  EXPECT_EQ(entry.module(), nullptr);
  EXPECT_EQ(GetModuleHandleA(path.c_str()), nullptr);
  EXPECT_EQ(GetModuleHandleA((first_ / "SkinH_EL.dll").c_str()), nullptr);
}

TEST_F(LibraryEntryTest, NothingBindsWithoutPlacesOrWithAnUnknownEntry) {
  EXPECT_FALSE(LibraryEntry::Bind({}, "SkinH_AttachEx"));
  EXPECT_FALSE(LibraryEntry::Bind({empty_ / "SkinH_EL.dll"}, "SkinH_AttachEx"));
  EXPECT_FALSE(LibraryEntry::Bind({first_ / "SkinH_EL.dll"}, "SkinH_AttachEx@8"));
  EXPECT_EQ(GetModuleHandleA((first_ / "SkinH_EL.dll").c_str()), nullptr);
}

}  // namespace
}  // namespace parvane
