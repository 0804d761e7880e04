// The loading dialog: creation and hand-over of its resources to the window
// properties, the animation thread, and the messages it paints and advances
// the frames at before LoadingWindowProc sees the rest.
#include "anim/loading_dialog_win32.h"

#include "anim/anim_texts.h"
#include "anim/gdiplus_flat_win32.h"
#include "holders/bound_entry_win32.h"
#include "holders/offscreen_canvas_win32.h"
#include "holders/scoped_selection_win32.h"
#include "system/display_dpi_win32.h"
#include "system/display_scale.h"
#include "text/platform_text_win32.h"

namespace parvane {

namespace {

constexpr DWORD kStyle = WS_POPUP | WS_BORDER;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;  // no taskbar button for a passing window
// At 96 DPI, like the client size.
constexpr int kImageTop = 16;
constexpr int kLineGap = 6;
constexpr int kFontHeight = 16;
constexpr COLORREF kLineColour = RGB(90, 0, 0);
// The animation thread ends within one wait once asked; this bound only
// matters if it were somehow stuck, and then LoadingWindowProc terminates it.
constexpr DWORD kThreadStopWaitMs = 2000;

// Drawn at another size than its own, the picture is filtered smoothly
// (GDI+'s high-quality bicubic), never enlarged by repeating pixels.
void DrawImage(HDC dc, GdiplusImage* image, int left, int top, int width, int height) {
  static const auto pCreateFromHDC = PARVANE_BIND("gdiplus.dll", GdipCreateFromHDC);
  static const auto pSetInterpolation = PARVANE_BIND("gdiplus.dll", GdipSetInterpolationMode);
  static const auto pDrawImageRect = PARVANE_BIND("gdiplus.dll", GdipDrawImageRectI);
  static const auto pDeleteGraphics = PARVANE_BIND("gdiplus.dll", GdipDeleteGraphics);
  GdiplusGraphics* graphics = nullptr;
  if (pCreateFromHDC(dc, &graphics) != 0 || !graphics) return;
  pSetInterpolation(graphics, kInterpolationHighQualityBicubic);
  pDrawImageRect(graphics, image, left, top, width, height);
  pDeleteGraphics(graphics);
}

// The window's outer rectangle at dpi, centred on the screen.
RECT CentredOnScreen(int dpi) {
  RECT outer{0, 0, ScaledPixels(LoadingDialog::kClientWidth, dpi), ScaledPixels(LoadingDialog::kClientHeight, dpi)};
  AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  return {left, top, left + width, top + height};
}

}  // namespace

std::unique_ptr<LoadingDialog> LoadingDialog::Open(LoadingAnimation animation) {
  const int screenDpi = ScreenDpi();
  const RECT place = CentredOnScreen(screenDpi);
  const HWND hwnd = CreateWindowExW(kExStyle, WideText(texts::kLoadingWindowClass).c_str(),
                                    WideText(texts::kLoadingPrizeList).c_str(), kStyle, place.left, place.top,
                                    place.right - place.left, place.bottom - place.top, nullptr, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
  if (!hwnd) return nullptr;  // the animation releases its image and block itself

  std::unique_ptr<LoadingDialog> dialog(new LoadingDialog);
  dialog->Subclass(hwnd);
  dialog->LayOut();
  if (dialog->dpi_ != screenDpi) {  // a screen of another scale than the primary one
    const RECT scaled = CentredOnScreen(dialog->dpi_);
    SetWindowPos(hwnd, nullptr, scaled.left, scaled.top, scaled.right - scaled.left, scaled.bottom - scaled.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // The block goes to the window first: once the image is there too, the
  // window's destroy disposes of the image before it frees the block.
  if (animation && SetPropA(hwnd, texts::kCometStreamProperty, animation.block())) {
    animation.ReleaseBlock();
    if (SetPropA(hwnd, texts::kCometImageProperty, animation.image())) {
      dialog->image_ = animation.ReleaseImage();
      dialog->width_ = animation.width();
      dialog->height_ = animation.height();
      dialog->frameCount_ = animation.frameCount();
      dialog->pace_.delays = animation.frameDelays();
    }
  }
  SetPropA(hwnd, texts::kCometHitMoveProperty, reinterpret_cast<HANDLE>(1));

  if (dialog->image_ && dialog->frameCount_ > 1) dialog->StartAnimationThread();

  ShowWindow(hwnd, SW_SHOWNORMAL);
  UpdateWindow(hwnd);
  return dialog;
}

LoadingDialog::~LoadingDialog() {
  if (hwnd_) DestroyWindow(hwnd_);
}

// ---- the animation thread

bool LoadingDialog::StartAnimationThread() {
  static const auto pCreateThread = PARVANE_BIND("kernel32.dll", CreateThread);
  stopEvent_.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  if (!stopEvent_) return false;
  pace_.window = hwnd_;
  pace_.stop = stopEvent_.get();
  const HANDLE thread = pCreateThread(nullptr, 0, &LoadingDialog::PaceFrames, &pace_, 0, nullptr);
  if (!thread) return false;
  thread_ = thread;
  if (!SetPropA(hwnd_, texts::kCometThreadProperty, thread)) {
    StopAnimationThread();
    CloseHandle(std::exchange(thread_, nullptr));
    return false;
  }
  return true;
}

DWORD WINAPI LoadingDialog::PaceFrames(void* parameter) {
  Pace& pace = *static_cast<Pace*>(parameter);
  while (true) {
    const UINT shown = pace.shownFrame.load();
    const DWORD delay = shown < pace.delays.size() ? pace.delays[shown] : pace.delays.front();
    if (WaitForSingleObject(pace.stop, delay) != WAIT_TIMEOUT) return 0;
    if (!pace.advanceAsked.exchange(true)) PostMessageA(pace.window, kAdvanceFrame, 0, 0);
  }
}

// LoadingWindowProc terminates the thread at destroy. Terminated in the
// middle of PostMessageA it could leave a lock of the window manager held,
// so the thread is asked to end first and normally is gone by then.
void LoadingDialog::StopAnimationThread() {
  if (!thread_) return;
  SetEvent(stopEvent_.get());
  WaitForSingleObject(thread_, kThreadStopWaitMs);
}

// ---- messages

LRESULT LoadingDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint covers the whole client area
    case WM_PAINT:
      OnPaint();
      return 0;
    case kAdvanceFrame:
      OnAdvanceFrame();
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return DefaultProcedure(message, wParam, lParam);
    case WM_NCDESTROY: {
      const LRESULT result = DefaultProcedure(message, wParam, lParam);
      OnNonClientDestroy();
      return result;
    }
    default:
      return WindowBase::HandleMessage(message, wParam, lParam);
  }
}

void LoadingDialog::OnPaint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(hwnd_, &paint);
  RECT client{};
  GetClientRect(hwnd_, &client);
  {
    const OffscreenCanvas canvas(dc, client.right, client.bottom);
    FillRect(canvas.dc(), &client, GetSysColorBrush(COLOR_BTNFACE));
    RECT line = client;
    if (image_) {
      const int width = Scaled(static_cast<int>(width_));
      const int height = Scaled(static_cast<int>(height_));
      const int left = (client.right - width) / 2;
      DrawImage(canvas.dc(), image_, left, Scaled(kImageTop), width, height);
      line.top = Scaled(kImageTop) + height + Scaled(kLineGap);
      line.bottom -= Scaled(kLineGap);
    }
    const ScopedSelection font(canvas.dc(), font_.get());
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetTextColor(canvas.dc(), kLineColour);
    DrawTextW(canvas.dc(), WideText(texts::kLoadingPrizeList).c_str(), -1, &line,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    canvas.CopyToTarget();
  }
  EndPaint(hwnd_, &paint);
}

void LoadingDialog::LayOut() {
  font_.reset(CreateFontW(-Scaled(kFontHeight), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                          WideText(texts::kLoadingFontFace).c_str()));
}

void LoadingDialog::OnAdvanceFrame() {
  if (image_ && frameCount_ > 1) {
    frame_ = (frame_ + 1) % frameCount_;
    SelectAnimationFrame(image_, frame_);
    pace_.shownFrame.store(frame_);
    InvalidateRect(hwnd_, nullptr, FALSE);
  }
  pace_.advanceAsked.store(false);
}

void LoadingDialog::OnDestroy() {
  StopAnimationThread();
  // LoadingWindowProc, called next, releases the thread, the image and the
  // block; from here on they are not ours to look at.
  image_ = nullptr;
  thread_ = nullptr;
}

void LoadingDialog::OnNonClientDestroy() {
  // The window has released what the properties held; the entries go too.
  RemovePropA(hwnd_, texts::kCometThreadProperty);
  RemovePropA(hwnd_, texts::kCometImageProperty);
  RemovePropA(hwnd_, texts::kCometStreamProperty);
  RemovePropA(hwnd_, texts::kCometHitMoveProperty);
}

}  // namespace parvane
