// Frame and caption drawing. The geometry follows the system's own layout
// (frame thickness, SM_CYCAPTION, SM_CXSIZE buttons from the right edge), so
// what we draw lines up with where DefWindowProc's hit testing puts the
// caption, the close button and the minimise/maximise boxes. All of it is
// taken at the window's own DPI (GetSystemMetricsForDpi where the system
// keeps a DPI per window), as the system's hit testing takes it, and our own
// few figures (insets, stroke widths) are scaled from 96 DPI to it.
#include "frame_painter.h"

namespace skinh {
namespace {

struct FrameLayout {
  UINT dpi = 96;
  int width = 0;
  int height = 0;
  RECT client{};      // window coordinates
  RECT inner{};       // below the caption, inside the frame: client plus system-drawn parts
  RECT caption{};     // empty without a caption
  RECT buttons[3]{};  // close, maximise, minimise; empty when absent
};

enum Button { kClose, kMaximize, kMinimize };

// Owning wrappers for the GDI objects one paint creates.
class WindowDc {
 public:
  explicit WindowDc(HWND hwnd) : hwnd_(hwnd), dc_(GetWindowDC(hwnd)) {}
  ~WindowDc() {
    if (dc_) ReleaseDC(hwnd_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND hwnd_;
  HDC dc_;
};

template <typename T>
class GdiObject {
 public:
  explicit GdiObject(T object) : object_(object) {}
  ~GdiObject() {
    if (object_) DeleteObject(object_);
  }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  T get() const { return object_; }

 private:
  T object_;
};

class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~Selection() { SelectObject(dc_, previous_); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// The system's per-window DPI entries (Windows 10 1607 and later), looked up
// once; plain data, as everything this library keeps (dressed_windows.cpp).
struct DpiEntries {
  UINT(WINAPI* dpiForWindow)(HWND);
  int(WINAPI* metricsForDpi)(int, UINT);
  BOOL(WINAPI* parametersForDpi)(UINT, UINT, PVOID, UINT, UINT);
  bool lookedUp;
};
DpiEntries dpiEntries;

template <typename Fn>
Fn User32Entry(HMODULE user32, const char* name) {
  return user32 ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(user32, name))) : nullptr;
}

// Whether the system keeps a DPI per window; without it every window is at
// the screen's DPI, which the plain metrics are for.
bool PerWindowDpi() {
  if (!dpiEntries.lookedUp) {
    const HMODULE user32 = GetModuleHandleA("user32.dll");
    dpiEntries.dpiForWindow = User32Entry<decltype(dpiEntries.dpiForWindow)>(user32, "GetDpiForWindow");
    dpiEntries.metricsForDpi = User32Entry<decltype(dpiEntries.metricsForDpi)>(user32, "GetSystemMetricsForDpi");
    dpiEntries.parametersForDpi =
        User32Entry<decltype(dpiEntries.parametersForDpi)>(user32, "SystemParametersInfoForDpi");
    dpiEntries.lookedUp = true;
  }
  return dpiEntries.dpiForWindow && dpiEntries.metricsForDpi && dpiEntries.parametersForDpi;
}

UINT WindowDpi(HWND hwnd) {
  if (PerWindowDpi()) {
    const UINT dpi = dpiEntries.dpiForWindow(hwnd);
    if (dpi) return dpi;
  }
  const HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

int Metric(int index, UINT dpi) {
  return PerWindowDpi() ? dpiEntries.metricsForDpi(index, dpi) : GetSystemMetrics(index);
}

// A figure of our own, given for 96 DPI, at dpi.
int Scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

// The caption fonts and sizes at dpi.
bool NonClientMetrics(NONCLIENTMETRICSW& metrics, UINT dpi) {
  metrics = NONCLIENTMETRICSW{};
  metrics.cbSize = sizeof metrics;
  if (PerWindowDpi()) return dpiEntries.parametersForDpi(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0, dpi);
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) return true;
  metrics.cbSize = sizeof metrics - sizeof metrics.iPaddedBorderWidth;  // before Vista
  return SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
}

FrameLayout MeasureFrame(HWND hwnd) {
  FrameLayout layout;
  layout.dpi = WindowDpi(hwnd);
  const UINT dpi = layout.dpi;
  RECT window;
  GetWindowRect(hwnd, &window);
  layout.width = window.right - window.left;
  layout.height = window.bottom - window.top;
  GetClientRect(hwnd, &layout.client);
  MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&layout.client), 2);
  OffsetRect(&layout.client, -window.left, -window.top);

  const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
  const LONG exStyle = GetWindowLongA(hwnd, GWL_EXSTYLE);
  const int edge = (exStyle & WS_EX_CLIENTEDGE) ? Metric(SM_CXEDGE, dpi) : 0;
  const int frame = layout.client.left - edge > 0 ? layout.client.left - edge : 0;
  const RECT inside{frame, frame, layout.width - frame, layout.height - frame};
  layout.inner = inside;

  if ((style & WS_CAPTION) != WS_CAPTION) return layout;
  const bool tool = (exStyle & WS_EX_TOOLWINDOW) != 0;
  const int captionHeight = Metric(tool ? SM_CYSMCAPTION : SM_CYCAPTION, dpi);
  layout.caption = RECT{inside.left, inside.top, inside.right, inside.top + captionHeight - 1};
  layout.inner.top = inside.top + captionHeight;  // one line under the caption bar

  if (style & WS_SYSMENU) {
    const int cx = Metric(tool ? SM_CXSMSIZE : SM_CXSIZE, dpi);
    const int cy = Metric(tool ? SM_CYSMSIZE : SM_CYSIZE, dpi);
    const int inset = Scaled(2, dpi);
    const int count = (!tool && (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) ? 3 : 1;
    for (int i = 0; i < count; ++i) {
      const int right = inside.right - i * cx;
      layout.buttons[i] = RECT{right - cx, inside.top + inset, right - inset, inside.top + cy - inset};
    }
  }
  return layout;
}

void Fill(HDC dc, const RECT& r, COLORREF colour) {
  SetBkColor(dc, colour);
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

COLORREF Blend(COLORREF a, COLORREF b) {
  return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2);
}

HICON WindowIcon(HWND hwnd) {
  auto icon = reinterpret_cast<HICON>(SendMessageA(hwnd, WM_GETICON, ICON_SMALL, 0));
  if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrA(hwnd, GCLP_HICONSM));
  if (!icon) icon = reinterpret_cast<HICON>(SendMessageA(hwnd, WM_GETICON, ICON_BIG, 0));
  if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrA(hwnd, GCLP_HICON));
  // The system shows its default icon too (and hit-tests the system menu
  // there), unless the window has a dialog frame.
  if (!icon && !(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME)) icon = LoadIconA(nullptr, IDI_WINLOGO);
  return icon;
}

bool CloseEnabled(HWND hwnd) {
  if (GetClassLongA(hwnd, GCL_STYLE) & CS_NOCLOSE) return false;
  HMENU systemMenu = GetSystemMenu(hwnd, FALSE);
  if (!systemMenu) return true;
  const UINT state = GetMenuState(systemMenu, SC_CLOSE, MF_BYCOMMAND);
  return state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED));
}

// stroke: the glyph's line width (2 pixels at 96 DPI).
void DrawGlyph(HDC dc, const RECT& button, Button kind, bool zoomed, int stroke, COLORREF colour, COLORREF background) {
  const int w = button.right - button.left;
  const int h = button.bottom - button.top;
  const int margin = (w < h ? w : h) / 4 + 1;
  const RECT g{button.left + margin, button.top + margin, button.right - margin, button.bottom - margin};
  if (IsEmpty(g)) return;
  switch (kind) {
    case kClose: {
      GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, colour));
      Selection selected(dc, pen.get());
      for (int dx = 0; dx < stroke; ++dx) {
        MoveToEx(dc, g.left + dx, g.top, nullptr);
        LineTo(dc, g.right + dx, g.bottom);
        MoveToEx(dc, g.left + dx, g.bottom - 1, nullptr);
        LineTo(dc, g.right + dx, g.top - 1);
      }
      break;
    }
    case kMaximize: {
      GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
      RECT box = g;
      if (zoomed) {  // the restore glyph: a second box behind the first
        const int d = (g.right - g.left) / 3;
        RECT back{g.left + d, g.top, g.right, g.bottom - d};
        FrameRect(dc, &back, brush.get());
        box = RECT{g.left, g.top + d, g.right - d, g.bottom};
        Fill(dc, box, background);
      }
      FrameRect(dc, &box, brush.get());
      RECT top{box.left, box.top, box.right, box.top + stroke};
      FillRect(dc, &top, brush.get());
      break;
    }
    case kMinimize: {
      const RECT bar{g.left, g.bottom - stroke, g.right, g.bottom};
      Fill(dc, bar, colour);
      break;
    }
  }
}

void DrawCaption(HDC dc, HWND hwnd, const FrameLayout& layout, const Skin& skin, bool active) {
  const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
  const LONG exStyle = GetWindowLongA(hwnd, GWL_EXSTYLE);
  const bool tool = (exStyle & WS_EX_TOOLWINDOW) != 0;
  const RECT& caption = layout.caption;
  const UINT dpi = layout.dpi;
  const int gap = Scaled(2, dpi);
  Fill(dc, caption, active ? skin.captionActive : skin.captionInactive);

  int textLeft = caption.left + 2 * gap;
  if ((style & WS_SYSMENU) && !tool) {
    if (HICON icon = WindowIcon(hwnd)) {
      const int cx = Metric(SM_CXSMICON, dpi);
      const int cy = Metric(SM_CYSMICON, dpi);
      DrawIconEx(dc, caption.left + gap, caption.top + (caption.bottom - caption.top - cy) / 2, icon, cx, cy, 0,
                 nullptr, DI_NORMAL);
      textLeft = caption.left + gap + cx + 2 * gap;
    }
  }

  int textRight = caption.right - gap;
  for (const RECT& button : layout.buttons) {
    if (!IsEmpty(button) && button.left - gap < textRight) textRight = button.left - gap;
  }
  // In UTF-16 whatever the window's character set: an ANSI read would pass
  // the caption through the machine's code page.
  wchar_t title[512];
  const int length = GetWindowTextW(hwnd, title, static_cast<int>(sizeof title / sizeof title[0]));
  if (length > 0 && textRight > textLeft) {
    NONCLIENTMETRICSW metrics;
    const bool known = NonClientMetrics(metrics, dpi);
    GdiObject<HFONT> font(known ? CreateFontIndirectW(tool ? &metrics.lfSmCaptionFont : &metrics.lfCaptionFont)
                                : nullptr);
    Selection selected(dc, font.get() ? static_cast<HGDIOBJ>(font.get()) : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, active ? skin.captionTextActive : skin.captionTextInactive);
    RECT text{textLeft, caption.top, textRight, caption.bottom};
    DrawTextW(dc, title, length, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
    SetBkMode(dc, OPAQUE);
  }

  const bool zoomed = IsZoomed(hwnd) != FALSE;
  const bool enabled[3] = {CloseEnabled(hwnd), (style & WS_MAXIMIZEBOX) != 0, (style & WS_MINIMIZEBOX) != 0};
  for (int i = 0; i < 3; ++i) {
    const RECT& button = layout.buttons[i];
    if (IsEmpty(button)) continue;
    Fill(dc, button, skin.button);
    const COLORREF glyph = enabled[i] ? skin.buttonGlyph : Blend(skin.button, skin.buttonGlyph);
    DrawGlyph(dc, button, static_cast<Button>(i), zoomed, Scaled(2, dpi), glyph, skin.button);
  }
}

// The off-screen bitmap of the caption strip, kept from one paint to the
// next and grown to the largest strip asked for. Plain data without
// constructors (see dressed_windows.cpp); it belongs to the thread that
// attached the skin, the only one that paints frames.
struct Canvas {
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ previous;  // the memory DC's own bitmap, selected back before the DC goes
  int width;
  int height;
  bool inUse;  // a paint runs on it
};
Canvas canvas{};  // kept between paints
Canvas nested{};  // for a paint nested in another one (the caption asks the window for its icon and title)

bool MakeCanvas(Canvas& made, HDC like, int width, int height) {
  made.dc = CreateCompatibleDC(like);
  made.bitmap = made.dc ? CreateCompatibleBitmap(like, width, height) : nullptr;
  if (!made.bitmap) return false;
  made.previous = SelectObject(made.dc, made.bitmap);
  made.width = width;
  made.height = height;
  return true;
}

void FreeCanvas(Canvas& made) {
  if (made.dc && made.previous) SelectObject(made.dc, made.previous);
  if (made.dc) DeleteDC(made.dc);
  if (made.bitmap) DeleteObject(made.bitmap);
  made = Canvas{};
}

// A memory DC holding a bitmap of at least width x height; nullptr when none
// can be made. Each call is paired with ReleaseCanvas.
HDC AcquireCanvas(HDC like, int width, int height) {
  Canvas& use = canvas.inUse ? nested : canvas;
  if (use.inUse) return nullptr;  // nested deeper than one level: that paint is left out
  if (use.width < width || use.height < height) {
    const int keptWidth = use.width > width ? use.width : width;
    const int keptHeight = use.height > height ? use.height : height;
    FreeCanvas(use);
    if (!MakeCanvas(use, like, keptWidth, keptHeight)) {
      FreeCanvas(use);
      return nullptr;
    }
  }
  use.inUse = true;
  return use.dc;
}

// The nested canvas is not kept: nesting is rare.
void ReleaseCanvas(HDC dc) {
  if (dc == nested.dc) {
    FreeCanvas(nested);
  } else {
    canvas.inUse = false;
  }
}

}  // namespace

bool HasSkinnedFrame(HWND hwnd) {
  const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
  return !(style & WS_CHILD) && (style & WS_CAPTION) == WS_CAPTION && !IsIconic(hwnd);
}

bool HasSystemDrawnParts(HWND hwnd) {
  const FrameLayout layout = MeasureFrame(hwnd);
  return !EqualRect(&layout.inner, &layout.client);
}

void PaintFrame(HWND hwnd, const Skin& skin, bool active) {
  const FrameLayout layout = MeasureFrame(hwnd);
  if (layout.width <= 0 || layout.height <= 0) return;
  WindowDc target(hwnd);
  if (!target.get()) return;
  ExcludeClipRect(target.get(), layout.inner.left, layout.inner.top, layout.inner.right, layout.inner.bottom);
  // The strip above the inner area (top edge and caption bar) is drawn off
  // screen first, so the caption does not flicker through its layers.
  const int stripHeight = layout.inner.top;
  if (stripHeight > 0) {
    const HDC memory = AcquireCanvas(target.get(), layout.width, stripHeight);
    if (!memory) return;
    Fill(memory, RECT{0, 0, layout.width, stripHeight}, skin.border);
    if (!IsEmpty(layout.caption)) DrawCaption(memory, hwnd, layout, skin, active);
    BitBlt(target.get(), 0, 0, layout.width, stripHeight, memory, 0, 0, SRCCOPY);
    ReleaseCanvas(memory);
  }
  // The rest of the frame is plain border colour, filled in place (the inner
  // area is clipped out above).
  Fill(target.get(), RECT{0, stripHeight, layout.width, layout.height}, skin.border);
}

void FreeFrameCanvas() { FreeCanvas(canvas); }

}  // namespace skinh
