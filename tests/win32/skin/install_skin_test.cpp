// The skin installation's steps, run against private folders in this process.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "skin/install_skin_win32.h"
#include "skin/skin_attach_win32.h"
#include "skin/skin_data_win32.h"
#include "skin/skin_paths.h"
#include "skin/skin_texts.h"
#include "skin_test_support.h"
#include "test_support/fatal_capture.h"
#include "text/bind_error_win32.h"

namespace parvane {
namespace {

using test::TempFolder;

class InstallSkinTest : public testing::Test {
 protected:
  Text TempWithBackslash() const { return JoinTexts(temp_.path(), std::string_view("\\")); }
  Text SkinFile() const { return JoinTexts(temp_.path(), std::string_view("\\\\skinh.she")); }
  Text Library() const { return program_ / "SkinH_EL.dll"; }
  // A binding with the test's program folder as its run directory.
  SkinAttachBinding Binding() const {
    return SkinAttachBinding([dir = program_.path()] { return FilePath(dir); });
  }
  SkinInstallContext Context(SkinAttachBinding& binding) const {
    return {[this] { return program_.path(); }, [this] { return TempWithBackslash(); }, std::ref(binding)};
  }

  TempFolder program_;
  TempFolder temp_;
};

TEST_F(InstallSkinTest, RunsTheFourStepsInOrderWithFreshPaths) {
  std::vector<std::string> events;
  const SkinInstallContext context{[&] {
                                     events.emplace_back("run directory");
                                     return program_.path();
                                   },
                                   [&] {
                                     events.emplace_back("temporary folder");
                                     return TempWithBackslash();
                                   },
                                   [&](const Text& skinFile, const Text& second) {
                                     events.emplace_back("attach");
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

  // The file holds the program's own bytes, so nothing needs writing: held
  // open here (shared for reading, as a loaded library would be), it could
  // not be written anyway.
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
  const SkinInstallContext context{[&] { return Text(unwritable); }, [this] { return TempWithBackslash(); },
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

// What lies in the run directory under the library's name before the
// installation runs: the program's own library left by an earlier run, a
// foreign library (an older release's, or one planted there), or a file
// that is no library at all.
enum class Left { kOwnLibrary, kForeignLibrary, kText };
enum class Outcome { kKeptAndBound, kReplacedAndBound, kRefused };

struct LeftFileCase {
  const char* name;
  Left left;
  DWORD attributes;
  bool held;  // by the test, open without write sharing: it cannot be replaced
  Outcome outcome;
};

class LeftLibraryTest : public InstallSkinTest, public testing::WithParamInterface<LeftFileCase> {
 protected:
  static Bytes BytesOf(Left left) {
    switch (left) {
      case Left::kOwnLibrary:
        return SkinLibraryImage();
      case Left::kForeignLibrary:
        return test::FixtureLibrary("FOREIGN_LIBRARY");
      case Left::kText:
        break;
    }
    return "not a library\r\n";
  }
};

TEST_P(LeftLibraryTest, OnlyTheProgramsOwnLibraryIsEverBound) {
  const LeftFileCase& c = GetParam();
  const Bytes left = BytesOf(c.left);
  ASSERT_FALSE(left.empty());
  ASSERT_TRUE(test::WriteTestFile(Library(), left));
  ASSERT_TRUE(test::BackdateLastWrite(Library()));
  const FILETIME leftWritten = test::LastWriteTime(Library());
  ASSERT_TRUE(SetFileAttributesA(Library().c_str(), c.attributes));
  std::optional<test::ReadLock> lock;
  if (c.held) {
    ASSERT_TRUE(lock.emplace(Library()).held());
  }

  SkinAttachBinding binding = Binding();
  FatalCapture capture;
  const FatalError error = capture.Run([&] { InstallSkinWith(Context(binding)); });
  lock.reset();

  // The foreign library never loaded, so its entry never ran either.
  EXPECT_EQ(test::ReadFileBytes(test::ForeignLibraryLog(program_.path())), std::nullopt);
  const FILETIME written = test::LastWriteTime(Library());
  if (c.outcome == Outcome::kRefused) {
    EXPECT_EQ(error.code, 0);
    EXPECT_EQ(error.text, FatalErrorText(0, BindErrorMessage("SkinH_EL.dll", "SkinH_AttachEx")));
    EXPECT_EQ(binding.module(), nullptr);
    EXPECT_EQ(GetModuleHandleA(Library().c_str()), nullptr);
    EXPECT_EQ(test::ReadFileBytes(Library()), left);
    return;
  }
  EXPECT_EQ(error.code, -1) << error.text;
  EXPECT_EQ(test::ModulePath(binding.module()), Library());
  EXPECT_EQ(test::ReadFileBytes(Library()), SkinLibraryImage());
  EXPECT_EQ(test::AttributesBesidesArchive(Library()), static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
  if (c.outcome == Outcome::kKeptAndBound) {
    EXPECT_EQ(CompareFileTime(&leftWritten, &written), 0) << "the library was written again";
  } else {
    EXPECT_NE(CompareFileTime(&leftWritten, &written), 0) << "the library was not written anew";
  }
}

// Windows refuses to create a file over a hidden or a read-only one unless
// its attributes are cleared first; Wine (here, run as root) writes over
// both, so under Wine the replaced rows pass whether or not they are
// cleared. The held rows cannot be replaced on either.
INSTANTIATE_TEST_SUITE_P(
    Left, LeftLibraryTest,
    testing::Values(LeftFileCase{"OwnHidden", Left::kOwnLibrary, FILE_ATTRIBUTE_HIDDEN, false, Outcome::kKeptAndBound},
                    LeftFileCase{"OwnNormal", Left::kOwnLibrary, FILE_ATTRIBUTE_NORMAL, false, Outcome::kKeptAndBound},
                    LeftFileCase{"ForeignHidden", Left::kForeignLibrary, FILE_ATTRIBUTE_HIDDEN, false,
                                 Outcome::kReplacedAndBound},
                    LeftFileCase{"ForeignHiddenReadOnly", Left::kForeignLibrary,
                                 FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY, false, Outcome::kReplacedAndBound},
                    LeftFileCase{"TextHiddenReadOnly", Left::kText, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY,
                                 false, Outcome::kReplacedAndBound},
                    LeftFileCase{"ForeignHeld", Left::kForeignLibrary, FILE_ATTRIBUTE_HIDDEN, true, Outcome::kRefused},
                    LeftFileCase{"TextHeld", Left::kText, FILE_ATTRIBUTE_NORMAL, true, Outcome::kRefused}),
    [](const testing::TestParamInfo<LeftFileCase>& info) { return std::string(info.param.name); });

TEST(SkinBindError, MessageNamesTheLibraryAndTheEntry) {
  // 无法找到指定DLL库文件“SkinH_EL.dll”中的输出命令“SkinH_AttachEx”
  EXPECT_EQ(BindErrorMessage(texts::kSkinLibrary, texts::kSkinAttachEntry),
            "\xCE\xDE\xB7\xA8\xD5\xD2\xB5\xBD\xD6\xB8\xB6\xA8"
            "DLL\xBF\xE2\xCE\xC4\xBC\xFE\xA1\xB0"
            "SkinH_EL.dll"
            "\xA1\xB1\xD6\xD0\xB5\xC4\xCA\xE4\xB3\xF6\xC3\xFC\xC1\xEE\xA1\xB0"
            "SkinH_AttachEx"
            "\xA1\xB1");
}

}  // namespace
}  // namespace parvane
