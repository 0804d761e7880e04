// The fatal error box: run in a child process (a death test), where a watcher
// thread finds the box, reports its caption and text on standard error as
// hex UTF-16 units, read through the wide entry points, and presses OK; the
// process must then end with exit code -1. ctest runs it under code page 936
// and once more under 1252: the box must read the same under both.
#include "text/fatal_error_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <string_view>
#include <thread>

#include "test_support/code_page_of_the_run_win32.h"
#include "test_support/time_scale_win32.h"
#include "text/fatal_error.h"
#include "text/values.h"

namespace parvane {
namespace {

const char kCaption[] = "\xB4\xED\xCE\xF3";  // 错误

// The GBK text in UTF-16, converted here with code page 936 itself.
std::wstring FromGbk(std::string_view gbk) {
  wchar_t wide[512] = {};
  const int units = MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, gbk.data(), static_cast<int>(gbk.size()), wide,
                                        static_cast<int>(std::size(wide)) - 1);
  return std::wstring(wide, units > 0 ? static_cast<size_t>(units) : 0);
}

// Four hex digits for every UTF-16 unit.
std::string Hex(std::wstring_view units) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (wchar_t unit : units) {
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(unit >> shift) & 15];
  }
  return out;
}

std::wstring WideWindowText(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, static_cast<int>(std::size(text)));
  return text;
}

// A shown top-level dialog of this process: the error box, its texts set
// (it shows only once it has them). Found by its class, not its caption, so a
// box with a wrong caption is reported rather than missed.
BOOL CALLBACK TakeOwnDialog(HWND window, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t className[16] = {};
  GetClassNameW(window, className, static_cast<int>(std::size(className)));
  if (process != GetCurrentProcessId() || std::wcscmp(className, L"#32770") != 0 || !IsWindowVisible(window)) {
    return TRUE;
  }
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// Waits (with a bound) for the error box, writes "caption|text" in hex to
// standard error and closes the box with its OK button.
void AnswerTheBox() {
  for (DWORD waited = 0; waited < ScaledMs(20000); waited += 10) {
    HWND box = nullptr;
    EnumWindows(&TakeOwnDialog, reinterpret_cast<LPARAM>(&box));
    if (box) {
      const HWND message = GetDlgItem(box, 0xFFFF);  // the box's message control
      const std::string report = "BOX:" + Hex(WideWindowText(box)) + "|" + Hex(WideWindowText(message)) + "\n";
      std::fwrite(report.data(), 1, report.size(), stderr);
      std::fflush(stderr);
      PostMessageW(box, WM_COMMAND, IDOK, 0);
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

TEST(CodePageOfTheRun, IsTheOneTheRunAskedFor) { EXPECT_EQ(GetACP(), CodePageTheRunAskedFor()); }

TEST(FatalErrorBox, ShowsTheTextThenExitsWithMinusOne) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "the box needs a display (DISPLAY is not set)";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // 数组成员引用下标必须大于等于1, with code 4.
  const Text expected = FatalErrorText(
      4,
      "\xCA\xFD\xD7\xE9\xB3\xC9\xD4\xB1\xD2\xFD\xD3\xC3\xCF\xC2\xB1\xEA\xB1\xD8\xD0\xEB\xB4\xF3\xD3\xDA\xB5\xC8\xD3\xDA"
      "1");
  const std::wstring caption = FromGbk(kCaption);
  const std::wstring text = FromGbk(expected);
  ASSERT_EQ(caption, L"\x9519\x8BEF");  // the conversion itself, before it judges the box
  // The static control shows the text as given, CR LF pairs included.
  EXPECT_EXIT(RaiseOnAnotherThread(), testing::ExitedWithCode(-1), "BOX:" + Hex(caption) + "\\|" + Hex(text));
}

}  // namespace
}  // namespace parvane
