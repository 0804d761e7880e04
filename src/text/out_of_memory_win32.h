#pragma once
// Running out of memory ends the Windows program with the fatal runtime error
// (code 0, "分配 %d 字节内存失败!"): out_of_memory_win32.cpp replaces the
// global operator new and new[] so that a failed allocation raises it.

namespace parvane {

// Does nothing; calling it makes sure the replacement is linked in from the
// static library (InstallFatalErrorBox calls it).
void LinkOutOfMemoryError();

}  // namespace parvane
