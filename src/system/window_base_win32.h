#pragma once
// WindowBase: the base of every window of the program, after the Win32
// samples' BaseWindow<T>. Each window is an object of a class derived from
// it, bound to its window at WM_NCCREATE (the object is the creation
// parameter, kept in GWLP_USERDATA); the one window procedure here hands
// every message to the object's HandleMessage, and once the window is gone
// (WM_NCDESTROY) the object hears OnWindowGone. A window handles its own
// messages and leaves the rest to WindowBase::HandleMessage:
// - WM_DPICHANGED: the window is on a screen of another scale. It takes the
//   rectangle the system suggests, LayOut runs at the new DPI and the whole
//   window is drawn again.
// - WM_ACTIVATE and WM_SETFOCUS: the control that had the keyboard focus
//   when the user left the window has it again when the window is active
//   again (system/keyboard_focus_win32.h).
// - WM_SYSCOMMAND and WM_INITMENUPOPUP, for a window that added "总在最前"
//   to its system menu (OfferAlwaysOnTop): the entry's command and its
//   check mark (system/always_on_top_win32.h).
// - every other message: the default window procedure.
// The base keeps the DPI the window is drawn at (every figure of a layout is
// given for 96 DPI, display_scale.h) and the system's GUI font made for it.
//
// A window of a class whose procedure is not this one (the loading dialog's
// "CometLoadDialog") is bound after its creation instead (Subclass); that
// procedure then stands in for the default one.

#include <windows.h>

#include <initializer_list>
#include <string>

#include "holders/gdi_handles_win32.h"
#include "system/display_scale.h"
#include "system/keyboard_focus_win32.h"

namespace parvane {

// The window class a window is made of, registered for this module when the
// first window of it is made: the arrow cursor, and the background given.
struct WindowClass {
  const wchar_t* name;
  UINT style = 0;
  HBRUSH background = nullptr;
};

// What a window is made as: all CreateWindowExW takes but its class and
// creation parameter.
struct WindowCreation {
  std::wstring caption{};
  DWORD style = 0;
  DWORD exStyle = 0;
  int left = CW_USEDEFAULT;
  int top = CW_USEDEFAULT;
  int width = 0;
  int height = 0;
  HWND parent = nullptr;  // a child's parent, a top-level window's owner, or HWND_MESSAGE
  int id = 0;             // a child's identifier
};

class WindowBase {
 public:
  WindowBase(const WindowBase&) = delete;
  WindowBase& operator=(const WindowBase&) = delete;

  HWND hwnd() const { return hwnd_; }
  // The DPI the window is laid out and drawn at.
  int dpi() const { return dpi_; }

 protected:
  WindowBase() = default;
  // Every window is gone before its object; one that is not is unbound, so
  // it never reaches a deleted object.
  virtual ~WindowBase();

  // Makes the window bound to this object, at the DPI the system gives it;
  // false when it cannot be made.
  bool Create(const WindowClass& windowClass, const WindowCreation& creation);
  // The same for an object made with new that lives as long as its window:
  // deleted after the window's WM_NCDESTROY, or here when no window could
  // be made (false).
  static bool CreateOwnedByWindow(WindowBase* window, const WindowClass& windowClass, const WindowCreation& creation);
  // Binds this object to a window made of a class whose procedure is not
  // this one: its messages come here from now on, and DefaultProcedure is
  // that class's procedure.
  void Subclass(HWND window);

  // A window's messages; what it does not handle goes on to this one.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The default window procedure, or the class's procedure of a subclassed window.
  LRESULT DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam);
  // Lays the window's contents out at dpi_; runs when the DPI changed.
  virtual void LayOut() {}
  // After WM_NCDESTROY, once hwnd_ is null.
  virtual void OnWindowGone() {}

  // The system's GUI font at dpi_, as the last SetGuiFont made it.
  HFONT guiFont() const;
  // Makes the GUI font for dpi_ and gives it to controls; the font it
  // replaces is let go once they have the new one.
  void SetGuiFont(std::initializer_list<HWND> controls);
  // A 96-DPI figure at dpi_.
  int Scaled(int pixels) const { return ScaledPixels(pixels, dpi_); }
  // Adds "总在最前" to the window's system menu, answered from then on.
  void OfferAlwaysOnTop();

  HWND hwnd_ = nullptr;     // while the window exists
  int dpi_ = kStandardDpi;  // set from the window when it is bound

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Bind(HWND window);
  void OnNonClientDestroyed();
  void OnDpiChanged(int dpi, const RECT& suggested);

  WNDPROC classProcedure_ = nullptr;  // a subclassed window's own
  bool ownedByWindow_ = false;        // set once creation succeeded: the object is then deleted with its window
  bool alwaysOnTopEntry_ = false;     // its system menu holds "总在最前"
  FontHandle guiFont_;                // empty while the stock font is at dpi_
  KeyboardFocus focus_;
};

}  // namespace parvane
