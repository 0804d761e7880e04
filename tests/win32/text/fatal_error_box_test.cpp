// The fatal error box: run in a child process (a death test), where a watcher
// thread finds the box, reports its caption and text on standard error as hex,
// and presses OK; the process must then end with exit code -1.
#include "text/fatal_error_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "text/fatal_error.h"
#include "text/values.h"

namespace parvane {
namespace {

const char kCaption[] = "\xB4\xED\xCE\xF3";  // 错误

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char byte : bytes) {
    out += digits[byte >> 4];
    out += digits[byte & 15];
  }
  return out;
}

// Waits (with a bound) for the error box, writes "caption|text" in hex to
// standard error and closes the box with its OK button.
void AnswerTheBox() {
  for (int i = 0; i < 2000; ++i) {
    HWND box = FindWindowA("#32770", kCaption);
    if (box) {
      char text[512] = {};
      GetDlgItemTextA(box, 0xFFFF, text, sizeof text);  // the box's message control
      const std::string report = "BOX:" + Hex(kCaption) + "|" + Hex(text) + "\n";
      std::fwrite(report.data(), 1, report.size(), stderr);
      std::fflush(stderr);
      PostMessageA(box, WM_COMMAND, IDOK, 0);
      return;
    }
    Sleep(10);
  }
  std::fputs("no box\n", stderr);
  std::fflush(stderr);
  std::_Exit(3);
}

void RaiseOnAnotherThread() {
  InstallFatalErrorBox();
  std::thread watcher(AnswerTheBox);
  watcher.detach();
  std::thread raiser([] {
    const TextArray empty;
    (void)Member(empty, 0);
  });
  raiser.join();
  std::_Exit(5);  // never reached: the fatal error ends the process first
}

TEST(FatalErrorBox, ShowsTheTextThenExitsWithMinusOne) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "the box needs a display (DISPLAY is not set)";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // 数组成员引用下标必须大于等于1, with code 4.
  const Text expected = FatalErrorText(
      4, "\xCA\xFD\xD7\xE9\xB3\xC9\xD4\xB1\xD2\xFD\xD3\xC3\xCF\xC2\xB1\xEA\xB1\xD8\xD0\xEB\xB4\xF3\xD3\xDA\xB5\xC8\xD3\xDA"
         "1");
  // The static control shows the text as given, CR LF pairs included.
  EXPECT_EXIT(RaiseOnAnotherThread(), testing::ExitedWithCode(-1), "BOX:" + Hex(kCaption) + "\\|" + Hex(expected));
}

}  // namespace
}  // namespace parvane
