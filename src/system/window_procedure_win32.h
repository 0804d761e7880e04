#pragma once
// One window procedure for the program's window classes, each window an
// object of a class T: the object passed as the creation parameter is bound
// to the window at WM_NCCREATE, every message goes to its HandleMessage, and
// once the window is gone (WM_NCDESTROY) the object hears OnWindowGone,
// where an object that owns itself deletes itself. T makes the procedure
// its friend; it keeps the window in hwnd_.

#include <windows.h>

namespace parvane {

// Registers the window class of this module once; true where it is (or
// already was) registered. The arrow cursor, and the background brush given.
bool RegisterWindowClassOnce(const wchar_t* name, WNDPROC procedure, UINT style, HBRUSH background);

template <typename T>
LRESULT CALLBACK WindowProcedureOf(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    self->OnWindowGone();
    return result;
  }
  return self->HandleMessage(message, wParam, lParam);
}

}  // namespace parvane
