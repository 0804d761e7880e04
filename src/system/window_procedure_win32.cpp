// Registering the program's window classes.
#include "system/window_procedure_win32.h"

namespace parvane {

bool RegisterWindowClassOnce(const wchar_t* name, WNDPROC procedure, UINT style, HBRUSH background) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW known{};
  known.cbSize = sizeof known;
  // A class already registered under this name is kept as it is, and the procedure, style and
  // background passed now have no effect.
  if (GetClassInfoExW(instance, name, &known)) return true;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = style;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
  // The class holds on to this brush, so the caller must not delete it while the class is
  // registered.
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  return RegisterClassExW(&windowClass) != 0;
}

}  // namespace parvane
