// The look on live windows. Each dressed window carries our procedure in
// front of its own (window_chain.h); the procedure draws the frame and
// caption, fills the background in the face colour where the window would
// show the system's face colour, and passes everything else on, so moving,
// closing and the controls behave as before.
//
// State lives in one plain struct (no constructors or destructors, so DLL
// load and unload order cannot bite) and belongs to the attaching thread.
#include "dressed_windows.h"

#include <windows.h>

#include "frame_painter.h"
#include "window_chain.h"

namespace skinh {
namespace {

// Undocumented messages with which themed DefWindowProc draws the caption
// itself (after SetWindowText and the like); answered for dressed frames.
constexpr UINT kNcUahDrawCaption = 0x00AE;
constexpr UINT kNcUahDrawFrame = 0x00AF;

struct Look {
  Skin skin;
  HBRUSH faceBrush;
  HHOOK creationHook;
  DWORD thread;
  bool attached;
};
Look look{};

LRESULT CALLBACK DressedWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

void Dress(HWND hwnd) {
  if (ChainWindow(hwnd, DressedWindowProc)) SetFrameActive(hwnd, GetActiveWindow() == hwnd);
}

void Redraw(HWND hwnd) {
  RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// With desktop composition the system draws the frame itself and never shows
// what WM_NCPAINT paints; asking it not to is the documented way back.
using DwmSetAttribute = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
DwmSetAttribute dwmSetAttribute;  // found once; the library stays loaded
bool dwmLookedUp;

void KeepFrameOurs(HWND hwnd) {
  if (!dwmLookedUp) {
    dwmLookedUp = true;
    // From the system folder by full path: never a dwmapi.dll beside the program.
    char path[MAX_PATH + 16];
    const UINT length = GetSystemDirectoryA(path, MAX_PATH);
    HMODULE dwm = nullptr;
    if (length > 0 && length < MAX_PATH) {
      lstrcpyA(path + length, "\\dwmapi.dll");
      dwm = LoadLibraryA(path);
    }
    if (dwm) {
      dwmSetAttribute =
          reinterpret_cast<DwmSetAttribute>(reinterpret_cast<void*>(GetProcAddress(dwm, "DwmSetWindowAttribute")));
    }
  }
  if (!dwmSetAttribute) return;
  constexpr DWORD kNcRenderingPolicy = 2;  // DWMWA_NCRENDERING_POLICY
  const DWORD disabled = 1;                // DWMNCRP_DISABLED
  dwmSetAttribute(hwnd, kNcRenderingPolicy, &disabled, sizeof disabled);
}

bool IsTopLevel(HWND hwnd) { return !(GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD); }

// The window would erase with the system face colour: the class brush is it.
bool HasFaceBackground(HWND hwnd) {
  const auto brush = static_cast<ULONG_PTR>(GetClassLongPtrA(hwnd, GCLP_HBRBACKGROUND));
  return brush == COLOR_BTNFACE + 1 || brush == reinterpret_cast<ULONG_PTR>(GetSysColorBrush(COLOR_BTNFACE));
}

LRESULT OnNcPaint(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (!HasSkinnedFrame(hwnd)) return CallNext(hwnd, WM_NCPAINT, wParam, lParam);
  // Menu bars, scroll bars and client edges stay the system's to draw.
  if (HasSystemDrawnParts(hwnd)) CallNext(hwnd, WM_NCPAINT, wParam, lParam);
  PaintFrame(hwnd, look.skin, FrameActive(hwnd));
  return 0;
}

LRESULT OnNcActivate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (!HasSkinnedFrame(hwnd)) return CallNext(hwnd, WM_NCACTIVATE, wParam, lParam);
  const bool active = wParam != FALSE;
  SetFrameActive(hwnd, active);
  // -1 keeps DefWindowProc from drawing its own caption; it still does the
  // rest of the activation change.
  const LRESULT result = CallNext(hwnd, WM_NCACTIVATE, wParam, -1);
  PaintFrame(hwnd, look.skin, active);
  return result;
}

// Messages after which DefWindowProc has drawn parts of the caption directly.
LRESULT RepaintAfter(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallNext(hwnd, message, wParam, lParam);
  if (IsWindow(hwnd) && HasSkinnedFrame(hwnd)) PaintFrame(hwnd, look.skin, FrameActive(hwnd));
  return result;
}

LRESULT OnEraseBackground(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (!HasFaceBackground(hwnd)) return CallNext(hwnd, WM_ERASEBKGND, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  FillRect(reinterpret_cast<HDC>(wParam), &client, look.faceBrush);
  return 1;
}

// Labels, buttons and dialog backgrounds take the face colour, unless the
// window chose colours of its own (then its answer is not the system brush).
LRESULT OnControlColour(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallNext(hwnd, message, wParam, lParam);
  if (result != reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE))) return result;
  const auto dc = reinterpret_cast<HDC>(wParam);
  SetTextColor(dc, look.skin.text);
  SetBkColor(dc, look.skin.face);
  return reinterpret_cast<LRESULT>(look.faceBrush);
}

LRESULT CALLBACK DressedWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCDESTROY) return ForgetWindow(hwnd, message, wParam, lParam);
  if (!IsDressed(hwnd)) return CallNext(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_NCPAINT:
      return OnNcPaint(hwnd, wParam, lParam);
    case WM_NCACTIVATE:
      return OnNcActivate(hwnd, wParam, lParam);
    case WM_SETTEXT:
    case WM_SETICON:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
    case WM_SYSCOMMAND:
      return RepaintAfter(hwnd, message, wParam, lParam);
    case WM_ERASEBKGND:
      return OnEraseBackground(hwnd, wParam, lParam);
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return OnControlColour(hwnd, message, wParam, lParam);
    case kNcUahDrawCaption:
    case kNcUahDrawFrame:
      if (HasSkinnedFrame(hwnd)) return 0;
      break;
    case WM_CREATE: {
      const LRESULT result = CallNext(hwnd, message, wParam, lParam);
      if (result != -1) KeepFrameOurs(hwnd);
      return result;
    }
  }
  return CallNext(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK WatchWindowCreation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    const auto* create = reinterpret_cast<const CBT_CREATEWNDA*>(lParam);
    if (!(create->lpcs->style & WS_CHILD)) {
      Dress(reinterpret_cast<HWND>(wParam));  // the frame policy follows at WM_CREATE
    }
  }
  return CallNextHookEx(look.creationHook, code, wParam, lParam);
}

BOOL CALLBACK DressExisting(HWND hwnd, LPARAM) {
  if (IsTopLevel(hwnd)) {
    Dress(hwnd);
    KeepFrameOurs(hwnd);
    Redraw(hwnd);
  }
  return TRUE;
}

BOOL CALLBACK UndressExisting(HWND hwnd, LPARAM) {
  if (IsDressed(hwnd)) {
    UnchainWindow(hwnd);
    Redraw(hwnd);
  }
  return TRUE;
}

}  // namespace

bool AttachSkin(const Skin& skin) {
  const DWORD thread = GetCurrentThreadId();
  if (look.attached && look.thread != thread) return false;
  HBRUSH faceBrush = CreateSolidBrush(skin.face);
  if (!faceBrush) return false;
  if (!look.attached) {
    look.creationHook = SetWindowsHookExA(WH_CBT, WatchWindowCreation, nullptr, thread);
    if (!look.creationHook) {
      DeleteObject(faceBrush);
      return false;
    }
  }
  if (look.faceBrush) DeleteObject(look.faceBrush);
  look.skin = skin;
  look.faceBrush = faceBrush;
  look.thread = thread;
  look.attached = true;
  EnumThreadWindows(thread, DressExisting, 0);
  return true;
}

bool DetachSkin() {
  if (!look.attached || look.thread != GetCurrentThreadId()) return false;
  UnhookWindowsHookEx(look.creationHook);
  EnumThreadWindows(look.thread, UndressExisting, 0);
  DeleteObject(look.faceBrush);
  FreeFrameCanvas();
  look = Look{};
  return true;
}

}  // namespace skinh
