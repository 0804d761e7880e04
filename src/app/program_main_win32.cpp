// The program's entry: the start-up sequence, the message loop and the
// ordinary end.
#include <windows.h>

#include "anim/loading_window_win32.h"
#include "app/app_texts.h"
#include "app/main_window_keys_win32.h"
#include "app/main_window_win32.h"
#include "app/user_interface_win32.h"
#include "skin/install_skin_win32.h"
#include "system/run_directory_win32.h"
#include "text/events_win32.h"
#include "text/fatal_error.h"
#include "text/fatal_error_win32.h"

namespace parvane {

namespace {

// Runs until the last window is gone: MainWindow posts the quit message when
// it is destroyed.
int RunMessageLoop() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) HandOnMessage(message);
  return static_cast<int>(message.wParam);
}

}  // namespace

int ProgramStart() {
  // A fatal runtime error from here on shows the error box.
  InstallFatalErrorBox();

  // 1. User-interface machinery and OLE for this thread; the run directory
  //    becomes the current directory.
  SetUpUserInterface();
  SetCurrentDirectoryW(RunDirectoryPath().c_str());

  // 2. The exit callback, run once after an ordinary end of the message loop
  //    (a fatal runtime error ends the process without it).
  void (*const exitCallback)() = ReleaseFrameDimensionGuid;

  // 3. Module initialisers, in order: two that do nothing stand here, then
  //    the loading-animation window class, then two more that do nothing.
  RegisterLoadingWindowClass();

  // 4. The main window, centred, with its controls and menu definition.
  MainWindow* const window = MainWindow::Create({InstallSkin, QueryIntoMainWindow});
  if (!window) RaiseFatalError(0, texts::kMainWindowFailed);
  const HWND hwnd = window->hwnd();
  // The program's keys (F5, Ctrl+O, Tab) in all of its windows, in this loop
  // and in the fetch's wait alike.
  SetMessagePreview(TranslateProgramKeys);

  // 5. The creation event runs to its end before the window is shown: the
  //    skin, then the first prize query.
  window->OnMainWindowCreated();

  // 6. Normal show, neither minimised nor maximised.
  ShowWindow(hwnd, SW_SHOWNORMAL);

  // 7. Until the main window is closed.
  const int exitCode = RunMessageLoop();

  // 8.
  exitCallback();
  return exitCode;
}

}  // namespace parvane

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return parvane::ProgramStart(); }
