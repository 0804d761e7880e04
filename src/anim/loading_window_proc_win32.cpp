// The window procedure of the loading-animation window: a window of the
// class owns a thread, a GDI+ image and a global memory block through its
// properties and releases them when it is destroyed; it can be dragged by
// its client area.

#include "anim/anim_texts.h"
#include "anim/gdiplus_flat_win32.h"
#include "anim/loading_window_win32.h"
#include "holders/bound_entry_win32.h"

namespace parvane {
namespace {

// The properties are the window's only hold on its resources, so destroy is
// the one place they are released; the properties themselves stay set.
void OnLoadingWindowDestroy(HWND window) {
  static const auto pTerminateThread = PARVANE_BIND("kernel32.dll", TerminateThread);
  static const auto pGdipDisposeImage = PARVANE_BIND("gdiplus.dll", GdipDisposeImage);
  if (HANDLE thread = GetPropA(window, texts::kCometThreadProperty)) {
    pTerminateThread(thread, 0);
    CloseHandle(thread);
  }
  if (HANDLE image = GetPropA(window, texts::kCometImageProperty)) pGdipDisposeImage(image);
  if (HANDLE block = GetPropA(window, texts::kCometStreamProperty)) GlobalFree(block);
}

// A press anywhere in the client area moves the window as a press on its
// caption would, when the window allows it.
LRESULT OnLoadingWindowLeftButtonDown(HWND window, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = DefWindowProcW(window, WM_LBUTTONDOWN, wParam, lParam);
  if (GetPropA(window, texts::kCometHitMoveProperty) == reinterpret_cast<HANDLE>(1)) {
    ReleaseCapture();
    SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
  }
  return result;
}

}  // namespace

LRESULT CALLBACK LoadingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
      OnLoadingWindowDestroy(window);
      return DefWindowProcW(window, message, wParam, lParam);
    case WM_LBUTTONDOWN:
      return OnLoadingWindowLeftButtonDown(window, wParam, lParam);
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace parvane
