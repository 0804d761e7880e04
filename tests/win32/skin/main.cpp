// The skin tests' entry. Besides running the tests, the binary serves as the
// program of a separate run (install_skin_process_test.cpp): started as
//   win32_skin_tests.exe --install-skin program
//   win32_skin_tests.exe --install-skin run-directory <folder>
// it runs the skin installation (the first with the real InstallSkin, the
// second with <folder> as its run directory), prints the path of the bound
// skin library on standard output and exits with 0. A binding that fails
// ends it through the fatal runtime error: its text on standard error and
// exit code -1.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include "skin/install_skin_win32.h"
#include "skin/skin_attach_win32.h"
#include "skin/skin_texts.h"
#include "skin/special_folder_win32.h"
#include "skin_test_support.h"

namespace {

int RunInstallation(int argc, char** argv) {
  using namespace parvane;
  const std::string scenario = argc > 2 ? argv[2] : "";
  if (scenario == "program") {
    InstallSkin();
  } else if (scenario == "run-directory" && argc > 3) {
    const Text runDirectory = argv[3];
    SkinAttachBinding attach([&] { return FilePath(runDirectory); });
    InstallSkinWith(
        {[&] { return Text(runDirectory); }, [] { return SpecialFolder(kTemporaryFolder); }, std::ref(attach)});
    attach.Keep();
  } else {
    std::fprintf(stderr, "unknown installation scenario\n");
    return 2;
  }
  std::printf("%s", test::ModulePath(GetModuleHandleA(texts::kSkinLibrary)).c_str());
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--install-skin") == 0) return RunInstallation(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
