// The skin installation as a program run: this test binary, copied into a
// folder of its own, runs the installation (see main.cpp) with a private
// temporary folder, and the test looks at its files, its output and its exit
// code. The copy's folder holds no skin library unless the test puts one
// there.
#include <gtest/gtest.h>

#include <optional>

#include "skin/skin_data_win32.h"
#include "skin_test_support.h"
#include "test_support/time_scale_win32.h"
#include "text/bind_error_win32.h"
#include "text/fatal_error.h"

namespace parvane {
namespace {

using test::TempFolder;

struct RunResult {
  DWORD exitCode = STILL_ACTIVE;
  std::string output;
  std::string errors;
};

class Pipe {
 public:
  Pipe() {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    CreatePipe(&read_, &write_, &inherit, 1 << 16);
    SetHandleInformation(read_, HANDLE_FLAG_INHERIT, 0);
  }
  ~Pipe() {
    CloseWriteEnd();
    if (read_) CloseHandle(read_);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  HANDLE writeEnd() const { return write_; }
  void CloseWriteEnd() {
    if (write_) CloseHandle(write_);
    write_ = nullptr;
  }
  std::string ReadAll() {
    std::string all;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(read_, buffer, sizeof buffer, &read, nullptr) && read > 0) all.append(buffer, read);
    return all;
  }

 private:
  HANDLE read_ = nullptr;
  HANDLE write_ = nullptr;
};

// An environment variable's value; nullopt when it is not set.
std::optional<Text> EnvironmentValue(const char* name) {
  const DWORD size = GetEnvironmentVariableA(name, nullptr, 0);
  if (size == 0) return std::nullopt;
  Text value(size, '\0');
  const DWORD length = GetEnvironmentVariableA(name, value.data(), size);
  if (length >= size) return std::nullopt;
  value.resize(length);
  return value;
}

// Sets an environment variable for the children started meanwhile.
class EnvironmentOverride {
 public:
  EnvironmentOverride(const char* name, const Text& value) : name_(name), saved_(EnvironmentValue(name)) {
    SetEnvironmentVariableA(name, value.c_str());
  }
  ~EnvironmentOverride() { SetEnvironmentVariableA(name_, saved_ ? saved_->c_str() : nullptr); }
  EnvironmentOverride(const EnvironmentOverride&) = delete;
  EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

 private:
  const char* name_;
  std::optional<Text> saved_;
};

class InstallSkinProcessTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(CopyFileA(test::ProgramFile().c_str(), Program().c_str(), FALSE)); }

  Text Program() const { return programFolder_ / "win32_skin_tests.exe"; }
  Text Library() const { return programFolder_ / "SkinH_EL.dll"; }
  Text SkinFile() const { return temp_ / "skinh.she"; }

  // Runs the copy in its own folder, or in currentDirectory where given.
  RunResult Run(const Text& arguments, const Text& currentDirectory = Text()) {
    RunResult result;
    Pipe output, errors;
    EnvironmentOverride tmp("TMP", temp_.path());
    EnvironmentOverride temp("TEMP", temp_.path());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output.writeEnd();
    startup.hStdError = errors.writeEnd();
    Text commandLine = JoinTexts(std::string_view("\""), Program(), std::string_view("\" --install-skin "), arguments);
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(Program().c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        (currentDirectory.empty() ? programFolder_.path() : currentDirectory).c_str(), &startup,
                        &process)) {
      ADD_FAILURE() << "cannot start the copy, error " << GetLastError();
      return result;
    }
    output.CloseWriteEnd();
    errors.CloseWriteEnd();
    if (WaitForSingleObject(process.hProcess, parvane::ScaledMs(30000)) != WAIT_OBJECT_0) {
      ADD_FAILURE() << "the run did not end";
      TerminateProcess(process.hProcess, 1);
    }
    GetExitCodeProcess(process.hProcess, &result.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    result.output = output.ReadAll();
    result.errors = errors.ReadAll();
    return result;
  }

  // The fatal error's text as the run's standard error carries it: the
  // stream is in text mode, so every line feed arrives as CR LF.
  static Text BindingFailureText() {
    const Text text = FatalErrorText(0, BindErrorMessage("SkinH_EL.dll", "SkinH_AttachEx"));
    Text written;
    for (char c : text) written += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return written;
  }

  TempFolder programFolder_;
  TempFolder temp_;
};

TEST_F(InstallSkinProcessTest, FirstRunPutsBothFilesInPlaceAndBindsTheLibraryBesideTheProgram) {
  const RunResult run = Run("program");
  EXPECT_EQ(run.exitCode, 0u) << run.errors;
  EXPECT_EQ(run.output, Library());
  EXPECT_EQ(run.errors, "");

  const auto skin = test::ReadFileBytes(SkinFile());
  ASSERT_TRUE(skin.has_value());
  EXPECT_EQ(skin->size(), SkinFileData().size());
  EXPECT_TRUE(*skin == SkinFileData());
  const auto library = test::ReadFileBytes(Library());
  ASSERT_TRUE(library.has_value());
  EXPECT_EQ(library->size(), SkinLibraryImage().size());
  EXPECT_TRUE(*library == SkinLibraryImage());
  EXPECT_EQ(test::AttributesBesidesArchive(Library()), static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
}

TEST_F(InstallSkinProcessTest, LaterRunBindsTheLibraryLeftByTheFirst) {
  ASSERT_EQ(Run("program").exitCode, 0u);
  ASSERT_TRUE(test::WriteTestFile(SkinFile(), "replaced by the later run"));
  const FILETIME written = test::LastWriteTime(Library());
  test::ReadLock lock(Library());  // Windows refuses the hidden file by itself; Wine needs this
  ASSERT_TRUE(lock.held());

  const RunResult later = Run("program");
  EXPECT_EQ(later.exitCode, 0u) << later.errors;
  EXPECT_EQ(later.output, Library());
  const FILETIME afterwards = test::LastWriteTime(Library());
  EXPECT_EQ(CompareFileTime(&written, &afterwards), 0);
  EXPECT_EQ(test::ReadFileBytes(SkinFile()), SkinFileData());
  EXPECT_EQ(test::AttributesBesidesArchive(Library()), static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
}

TEST_F(InstallSkinProcessTest, UnwritableRunDirectoryWithoutALibraryEndsTheProgram) {
  const Text unwritable = programFolder_ / "read-only-medium";
  const RunResult run = Run(JoinTexts(std::string_view("run-directory \""), unwritable, std::string_view("\"")));
  EXPECT_EQ(run.exitCode, static_cast<DWORD>(-1));
  EXPECT_EQ(run.errors, BindingFailureText());
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(test::ReadFileBytes(SkinFile()), SkinFileData());
  EXPECT_FALSE(test::FileExists(unwritable));
  EXPECT_FALSE(test::FileExists(Library()));
}

TEST_F(InstallSkinProcessTest, LibraryWithoutTheEntryEndsTheProgram) {
  TempFolder runDirectory;
  const Bytes entryless = test::FixtureLibrary("ENTRYLESS_LIBRARY");
  ASSERT_FALSE(entryless.empty());
  ASSERT_TRUE(test::WriteTestFile(runDirectory / "SkinH_EL.dll", entryless));
  test::ReadLock lock(runDirectory / "SkinH_EL.dll");  // left there, not replaceable
  ASSERT_TRUE(lock.held());

  const RunResult run =
      Run(JoinTexts(std::string_view("run-directory \""), runDirectory.path(), std::string_view("\"")));
  EXPECT_EQ(run.exitCode, static_cast<DWORD>(-1));
  EXPECT_EQ(run.errors, BindingFailureText());
  EXPECT_EQ(test::ReadFileBytes(runDirectory / "SkinH_EL.dll"), entryless);
}

TEST_F(InstallSkinProcessTest, TheLibraryIsNeverLookedForByName) {
  // The program's own library lies where the system's search by name would
  // find it, in the run's current directory or in a folder on its PATH, but
  // not in the run directory, which cannot hold one: nothing binds.
  const Text unwritable = programFolder_ / "read-only-medium";
  const Text arguments = JoinTexts(std::string_view("run-directory \""), unwritable, std::string_view("\""));
  for (const bool onPath : {false, true}) {
    SCOPED_TRACE(onPath ? "on PATH" : "in the current directory");
    TempFolder elsewhere;
    ASSERT_TRUE(test::WriteTestFile(elsewhere / "SkinH_EL.dll", SkinLibraryImage()));
    std::optional<EnvironmentOverride> path;
    if (onPath) {
      path.emplace("PATH", JoinTexts(elsewhere.path(), std::string_view(";"), EnvironmentValue("PATH").value_or("")));
    }
    const RunResult run = Run(arguments, onPath ? Text() : elsewhere.path());
    EXPECT_EQ(run.exitCode, static_cast<DWORD>(-1));
    EXPECT_EQ(run.errors, BindingFailureText());
    EXPECT_EQ(run.output, "");
  }
}

}  // namespace
}  // namespace parvane
