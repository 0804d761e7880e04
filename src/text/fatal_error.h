#pragma once
// The fatal runtime error: shows the error box and ends the process with exit
// code -1, on whatever thread raised it, without running the exit callback.

#include <string_view>

#include "text/values.h"

namespace parvane {

// "运行时出错!\r\n\r\n" [+ "错误代码：" code "\r\n\r\n"] [+ "错误信息：" message "\r\n"]
Text FatalErrorText(int code, std::string_view message);

// Shows the text and ends the process; must not return (it may throw in tests).
using FatalErrorHandler = void (*)(int code, const Text& message);
// Installs a handler and returns the one before. The default writes the box
// text to standard error and exits with -1; the Windows program installs the
// message box (InstallFatalErrorBox in fatal_error_win32.h).
FatalErrorHandler SetFatalErrorHandler(FatalErrorHandler next);

[[noreturn]] void RaiseFatalError(int code, std::string_view message);
// Code 0, "分配 %d 字节内存失败!" with the number of bytes asked for.
[[noreturn]] void RaiseOutOfMemory(long long bytes);

}  // namespace parvane
