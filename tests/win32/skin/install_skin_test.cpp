// The skin installation's steps, run against private folders in this process.
#include <gtest/gtest.h>

#include <vector>

#include "skin/install_skin_win32.h"
#include "skin/skin_attach_win32.h"
#include "skin/skin_data_win32.h"
#include "skin/skin_paths.h"
#include "skin/skin_texts.h"
#include "skin_test_support.h"
#include "test_support/fatal_capture.h"
#include "text/bound_entry_win32.h"

namespace parvane {
namespace {

using test::TempFolder;

class InstallSkinTest : public testing::Test {
 protected:
  Text TempWithBackslash() const { return JoinTexts(temp_.path(), std::string_view("\\")); }
  Text SkinFile() const { return JoinTexts(temp_.path(), std::string_view("\\\\skinh.she")); }
  Text Library() const { return program_ / "SkinH_EL.dll"; }
  // A binding that looks only in the test's program folder.
  SkinAttachBinding Binding() const {
    return SkinAttachBinding([dir = program_.path()] { return TextArray{JoinTexts(dir, std::string_view("\\SkinH_EL.dll"))}; });
  }
  SkinInstallContext Context(SkinAttachBinding& binding) const {
    return {[this] { return program_.path(); }, [this] { return TempWithBackslash(); }, std::ref(binding)};
  }

  TempFolder program_;
  TempFolder temp_;
};

TEST_F(InstallSkinTest, RunsTheFourStepsInOrderWithFreshPaths) {
  std::vector<std::string> events;
  const SkinInstallContext context{
      [&] {
        events.push_back("run directory");
        return program_.path();
      },
      [&] {
        events.push_back("temporary folder");
        return TempWithBackslash();
      },
      [&](const Text& skinFile, const Text& second) {
        events.push_back("attach");
        // Steps 1 and 2 are done, step 4 is not.
        EXPECT_EQ(skinFile, SkinFile());
        EXPECT_EQ(second, "");
        EXPECT_EQ(test::ReadFileBytes(skinFile), SkinFileData());
        EXPECT_EQ(test::ReadFileBytes(Library()), SkinLibraryImage());
        EXPECT_EQ(GetFileAttributesA(Library().c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
        return 0;  // a failed attach changes nothing
      }};
  InstallSkinWith(context);
  EXPECT_EQ(events, (std::vector<std::string>{"temporary folder", "run directory", "temporary folder", "attach",
                                              "run directory"}));
  EXPECT_EQ(test::AttributesBesidesArchive(Library()), static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
}

TEST_F(InstallSkinTest, FirstRunWritesBothFilesAttachesAndHidesTheLibrary) {
  SkinAttachBinding binding = Binding();
  InstallSkinWith(Context(binding));

  const auto skin = test::ReadFileBytes(SkinFile());
  ASSERT_TRUE(skin.has_value());
  EXPECT_EQ(skin->size(), SkinFileData().size());
  EXPECT_TRUE(*skin == SkinFileData());
  const auto library = test::ReadFileBytes(Library());
  ASSERT_TRUE(library.has_value());
  EXPECT_EQ(library->size(), SkinLibraryImage().size());
  EXPECT_TRUE(*library == SkinLibraryImage());
  EXPECT_EQ(test::ModulePath(binding.module()), Library());
  if (test::RunningUnderWine()) {
    // Wine reports archive on every regular file; hidden is the only one set.
    EXPECT_EQ(test::AttributesBesidesArchive(Library()), static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
  } else {
    EXPECT_EQ(GetFileAttributesA(Library().c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
  }
}

TEST_F(InstallSkinTest, LaterRunBindsTheLibraryTheEarlierRunLeftWhenItCannotBeReplaced) {
  {
    SkinAttachBinding earlier = Binding();
    InstallSkinWith(Context(earlier));
  }
  ASSERT_EQ(GetModuleHandleA(Library().c_str()), nullptr);
  ASSERT_TRUE(test::WriteTestFile(SkinFile(), "left by an earlier run, replaced"));
  const FILETIME written = test::LastWriteTime(Library());

  // On Windows the hidden attribute alone makes the write fail; Wine
  // replaces hidden files, so here the file is also held open (shared for
  // reading, as a loaded library would be).
  test::ReadLock lock(Library());
  ASSERT_TRUE(lock.held());
  SkinAttachBinding later = Binding();
  InstallSkinWith(Context(later));

  EXPECT_EQ(test::ReadFileBytes(SkinFile()), SkinFileData());
  const FILETIME afterwards = test::LastWriteTime(Library());
  EXPECT_EQ(CompareFileTime(&written, &afterwards), 0);
  EXPECT_EQ(test::ReadFileBytes(Library()), SkinLibraryImage());
  EXPECT_EQ(test::ModulePath(later.module()), Library());
  EXPECT_EQ(test::AttributesBesidesArchive(Library()), static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
}

TEST_F(InstallSkinTest, NoLibraryToBindEndsWithTheBindingMessage) {
  SkinAttachBinding binding = Binding();
  const Text unwritable = program_ / "not-there";
  const SkinInstallContext context{[&] { return unwritable; }, [this] { return TempWithBackslash(); },
                                   std::ref(binding)};
  FatalCapture capture;
  const FatalError error = capture.Run([&] { InstallSkinWith(context); });
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(error.text, FatalErrorText(0, BindErrorMessage("SkinH_EL.dll", "SkinH_AttachEx")));
  // Step 1 ran; step 2 wrote nothing; step 4 never came.
  EXPECT_EQ(test::ReadFileBytes(SkinFile()), SkinFileData());
  EXPECT_FALSE(test::FileExists(unwritable));
  EXPECT_FALSE(test::FileExists(Library()));
}

TEST(SkinBindError, MessageNamesTheLibraryAndTheEntry) {
  // 无法找到指定DLL库文件“SkinH_EL.dll”中的输出命令“SkinH_AttachEx”
  EXPECT_EQ(BindErrorMessage(texts::kSkinLibrary, texts::kSkinAttachEntry),
            "\xCE\xDE\xB7\xA8\xD5\xD2\xB5\xBD\xD6\xB8\xB6\xA8" "DLL\xBF\xE2\xCE\xC4\xBC\xFE\xA1\xB0" "SkinH_EL.dll"
            "\xA1\xB1\xD6\xD0\xB5\xC4\xCA\xE4\xB3\xF6\xC3\xFC\xC1\xEE\xA1\xB0" "SkinH_AttachEx" "\xA1\xB1");
}

}  // namespace
}  // namespace parvane
