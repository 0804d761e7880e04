// WindowBase: the window procedure, class registration, creation and the
// messages every window handles alike.
#include "system/window_base_win32.h"

#include <utility>

#include "system/always_on_top_win32.h"
#include "system/display_dpi_win32.h"
#include "system/gui_font_win32.h"

namespace parvane {

namespace {

// Registers the window class of this module once; true where it is (or
// already was) registered.
bool RegisterWindowClassOnce(const WindowClass& windowClass, WNDPROC procedure) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW known{};
  known.cbSize = sizeof known;
  if (GetClassInfoExW(instance, windowClass.name, &known)) return true;
  WNDCLASSEXW record{};
  record.cbSize = sizeof record;
  record.style = windowClass.style;
  record.lpfnWndProc = procedure;
  record.hInstance = instance;
  record.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
  record.hbrBackground = windowClass.background;
  record.lpszClassName = windowClass.name;
  return RegisterClassExW(&record) != 0;
}

}  // namespace

WindowBase::~WindowBase() {
  if (!hwnd_) return;
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  if (classProcedure_) SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProcedure_));
}

// ---- binding

LRESULT CALLBACK WindowBase::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    if (auto* made = static_cast<WindowBase*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams)) {
      made->Bind(window);
    }
  }
  auto* self = reinterpret_cast<WindowBase*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  const LRESULT result = self->HandleMessage(message, wParam, lParam);
  if (message == WM_NCDESTROY) self->OnNonClientDestroyed();
  return result;
}

void WindowBase::Bind(HWND window) {
  hwnd_ = window;
  dpi_ = WindowDpi(window);
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void WindowBase::OnNonClientDestroyed() {
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  hwnd_ = nullptr;
  OnWindowGone();
  if (ownedByWindow_) delete this;
}

bool WindowBase::Create(const WindowClass& windowClass, const WindowCreation& creation) {
  if (!RegisterWindowClassOnce(windowClass, &WindowBase::Procedure)) return false;
  return CreateWindowExW(creation.exStyle, windowClass.name, creation.caption.c_str(), creation.style, creation.left,
                         creation.top, creation.width, creation.height, creation.parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(creation.id)), GetModuleHandleW(nullptr),
                         this) != nullptr;
}

bool WindowBase::CreateOwnedByWindow(WindowBase* window, const WindowClass& windowClass,
                                     const WindowCreation& creation) {
  if (!window->Create(windowClass, creation)) {
    // No window took the object over (its WM_NCDESTROY, if any, left it alone).
    delete window;
    return false;
  }
  window->ownedByWindow_ = true;
  return true;
}

void WindowBase::Subclass(HWND window) {
  Bind(window);
  classProcedure_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowBase::Procedure)));
}

// ---- messages

LRESULT WindowBase::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DPICHANGED:  // the same DPI across and down
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_ACTIVATE:
      focus_.OnActivate(hwnd_, LOWORD(wParam));
      return DefaultProcedure(message, wParam, lParam);
    case WM_SETFOCUS:
      // A window without a control to take the focus keeps it.
      if (focus_.OnWindowFocused(hwnd_)) return 0;
      return DefaultProcedure(message, wParam, lParam);
    case WM_SYSCOMMAND:
      if (alwaysOnTopEntry_ && OnAlwaysOnTopCommand(hwnd_, wParam)) return 0;
      return DefaultProcedure(message, wParam, lParam);
    case WM_INITMENUPOPUP:
      if (alwaysOnTopEntry_ && HIWORD(lParam)) ShowAlwaysOnTopState(hwnd_);  // the system menu
      return DefaultProcedure(message, wParam, lParam);
    default:
      return DefaultProcedure(message, wParam, lParam);
  }
}

LRESULT WindowBase::DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) {
  if (classProcedure_) return CallWindowProcW(classProcedure_, hwnd_, message, wParam, lParam);
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

// The controls stay, and with them every text, list row and selection; the
// pictures are drawn at their new size by the repaint.
void WindowBase::OnDpiChanged(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  LayOut();
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void WindowBase::OfferAlwaysOnTop() {
  AddAlwaysOnTopEntry(hwnd_);
  alwaysOnTopEntry_ = true;
}

// ---- the font

HFONT WindowBase::guiFont() const { return static_cast<HFONT>(GuiFontOrStock(guiFont_)); }

void WindowBase::SetGuiFont(std::initializer_list<HWND> controls) {
  FontHandle font = DefaultGuiFontAt(dpi_);
  const HGDIOBJ given = GuiFontOrStock(font);
  for (const HWND control : controls) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(given), FALSE);
  guiFont_ = std::move(font);
}

}  // namespace parvane
