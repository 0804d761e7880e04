// The baseline of the program's start: the least a Win32 program does to show
// a window of the same size (register a class, create, show, paint) and end
// on WM_CLOSE. Statically linked like the program.
#include <windows.h>

#include "reference_window_class_win32.h"

namespace {

LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  if (!parvane::bench::RegisterReferenceClass(instance, "ParvaneBareWindow", BareWindowProc)) return 1;
  const HWND window = CreateWindowExA(0, "ParvaneBareWindow", "Bare", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                                      CW_USEDEFAULT, CW_USEDEFAULT, 628, 507, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  MSG message{};
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
