// The message-box handler of the fatal runtime error.
#include "text/fatal_error_win32.h"

#include <windows.h>

#include "text/fatal_error.h"
#include "text/out_of_memory_win32.h"
#include "text/platform_text_win32.h"
#include "text/texts.h"

namespace parvane {
namespace {

void ShowBoxAndExit(int, const Text& text) {
  ShowMessageBox(text, texts::kErrorCaption, MB_ICONERROR | MB_OK);
  // Straight out: the exit callback belongs to the program's normal end only.
  ExitProcess(static_cast<UINT>(-1));
}

}  // namespace

void InstallFatalErrorBox() {
  LinkOutOfMemoryError();
  SetFatalErrorHandler(&ShowBoxAndExit);
}

}  // namespace parvane
