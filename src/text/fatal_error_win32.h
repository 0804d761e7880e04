#pragma once
// The fatal runtime error as the Windows program shows it: a message box
// without owner window, then the end of the process with exit code -1.

namespace parvane {

// Installs the message-box handler; the box can be raised on any thread.
// The process ends without running the program's exit callback.
void InstallFatalErrorBox();

}  // namespace parvane
