// SpecialFolder, WriteFileBytes and SetAttributes against the real file system.
#include <gtest/gtest.h>

#include "skin/file_access_win32.h"
#include "skin/special_folder_win32.h"
#include "skin_test_support.h"

namespace parvane {
namespace {

using test::TempFolder;

TEST(SpecialFolder, TemporaryFolderIsTheSystemsWithATrailingBackslash) {
  char system[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof system, system);
  ASSERT_GT(length, 0u);
  const Text folder = SpecialFolder(kTemporaryFolder);
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '\\');
  // GetTempPathA returns the length without the terminating null, so this takes the whole path and
  // nothing after it.
  EXPECT_EQ(folder, Text(system, length));
  EXPECT_NE(GetFileAttributesA(folder.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

// GetTempPathA looks at TMP before the other variables, so pointing TMP at a folder of the test's
// own is enough to redirect the result.
TEST(SpecialFolder, FollowsTheTmpVariableAndOtherCodesGiveNothing) {
  TempFolder elsewhere;
  char saved[MAX_PATH + 1];
  const DWORD savedLength = GetEnvironmentVariableA("TMP", saved, sizeof saved);
  SetEnvironmentVariableA("TMP", elsewhere.path().c_str());
  const Text folder = SpecialFolder(kTemporaryFolder);
  // A saved length of 0 stands for a variable that was not set, and passing nullptr deletes it
  // again. TMP is put back before the checks, so later tests in this process see the earlier
  // environment.
  SetEnvironmentVariableA("TMP", savedLength ? saved : nullptr);
  EXPECT_EQ(folder, JoinTexts(elsewhere.path(), std::string_view("\\")));

  for (int code : {0, 10, 12, -1}) EXPECT_EQ(SpecialFolder(code), "") << code;
}

TEST(WriteFileBytes, WritesThePartsOneAfterAnother) {
  TempFolder folder;
  const Text path = folder / "parts.bin";
  // The length is given because the bytes begin with a null: read as a C string, they would end at
  // once and give an empty part.
  const Bytes zeros("\0\x01\0", 3);
  // The empty part adds nothing and must not end the writing: 3 + 0 + 3 + 3 gives a file of 9
  // bytes.
  EXPECT_TRUE(WriteFileBytes(path, {"abc", "", zeros, "xyz"}));
  EXPECT_EQ(test::ReadFileBytes(path), JoinBytes(std::string_view("abc"), zeros, std::string_view("xyz")));
  // The created file has the normal attributes (Wine adds archive).
  EXPECT_EQ(test::AttributesBesidesArchive(path) & ~static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL), 0u);
}

TEST(WriteFileBytes, EmptiesAnExistingFileFirst) {
  TempFolder folder;
  const Text path = folder / "old.bin";
  // The earlier content is longer than "new", so a write that did not truncate would leave its
  // tail behind and show up in the comparison.
  ASSERT_TRUE(test::WriteTestFile(path, "a much longer earlier content"));
  EXPECT_TRUE(WriteFileBytes(path, {"new"}));
  EXPECT_EQ(test::ReadFileBytes(path), "new");
  // With no parts at all the file is still opened and emptied.
  EXPECT_TRUE(WriteFileBytes(path, {}));
  EXPECT_EQ(test::ReadFileBytes(path), "");
}

TEST(WriteFileBytes, FalseWithoutWritingWhenTheFileCannotBeCreated) {
  TempFolder folder;
  const Text directory = folder / "taken";
  ASSERT_TRUE(CreateDirectoryA(directory.c_str(), nullptr));
  const Text held = folder / "held.bin";
  ASSERT_TRUE(test::WriteTestFile(held, "kept"));
  test::ReadLock lock(held);
  // Without the lock the write to held.bin could succeed, and the last case would prove nothing.
  ASSERT_TRUE(lock.held());

  EXPECT_FALSE(WriteFileBytes("", {"data"}));
  EXPECT_FALSE(WriteFileBytes(folder / "missing\\file.bin", {"data"}));
  EXPECT_FALSE(test::FileExists(folder / "missing"));
  EXPECT_FALSE(WriteFileBytes(directory, {"data"}));
  EXPECT_NE(GetFileAttributesA(directory.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  // Someone else has the file open and shares it only for reading.
  EXPECT_FALSE(WriteFileBytes(held, {"data"}));
  // The old content shows that the refused open did not truncate the file first. Reading works
  // here because the lock shares the file for reading.
  EXPECT_EQ(test::ReadFileBytes(held), "kept");
}

TEST(WriteFileBytes, ReportsWhatThePlatformDoesWithAHiddenFile) {
  TempFolder folder;
  const Text path = folder / "hidden.bin";
  ASSERT_TRUE(test::WriteTestFile(path, "earlier"));
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
  // The answer is kept rather than checked at once, because the expected value depends on the
  // platform.
  const bool written = WriteFileBytes(path, {"later"});
  if (test::RunningUnderWine()) {
    // Wine 8 replaces hidden files; Windows refuses create-always with
    // normal attributes on a hidden file. The program takes whatever the
    // platform answers, so under Wine the write goes through.
    EXPECT_TRUE(written);
    EXPECT_EQ(test::ReadFileBytes(path), "later");
  } else {
    EXPECT_FALSE(written);
    EXPECT_EQ(test::ReadFileBytes(path), "earlier");
  }
}

struct AttributeCase {
  int given;
  DWORD expected;  // besides archive
};

class SetAttributesTest : public testing::TestWithParam<AttributeCase> {};

// 0x27 is read-only 1, hidden 2, system 4 and archive 0x20. For example 0x100 | 0x1000 | 0x10 | 2
// is 0x1112, and 0x1112 & 0x27 leaves 2, hidden alone.
TEST_P(SetAttributesTest, SetsTheValueMaskedWith0x27) {
  TempFolder folder;
  const Text path = folder / "file.bin";
  ASSERT_TRUE(test::WriteTestFile(path, "x"));
  // Starting hidden and system shows that the value replaces them.
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  EXPECT_TRUE(SetAttributes(path, GetParam().given));
  // Windows reports FILE_ATTRIBUTE_NORMAL when no other attribute is set, so that bit is removed
  // and an expected 0 means that nothing is left. Archive is left out as well, which is why the
  // given value 0x20 also expects 0.
  EXPECT_EQ(test::AttributesBesidesArchive(path) & ~static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL), GetParam().expected);
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, SetAttributesTest,
    testing::Values(AttributeCase{2, FILE_ATTRIBUTE_HIDDEN},
                    AttributeCase{2 | 4, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
                    // Bits outside 0x27 (temporary 0x100, offline 0x1000, directory 0x10) are dropped.
                    AttributeCase{0x100 | 0x1000 | 0x10 | 2, FILE_ATTRIBUTE_HIDDEN}, AttributeCase{0x100, 0},
                    AttributeCase{0x20, 0}));

// The value 2 is one that works on an existing file, so the path alone causes the failure.
TEST(SetAttributes, FalseForAMissingFile) {
  TempFolder folder;
  EXPECT_FALSE(SetAttributes(folder / "missing.bin", 2));
  EXPECT_FALSE(SetAttributes("", 2));
}

}  // namespace
}  // namespace parvane
