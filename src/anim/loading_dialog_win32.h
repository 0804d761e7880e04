#pragma once
// The loading dialog: a small window of the class "CometLoadDialog", centred
// on the screen, that plays the loading animation above a line saying that
// the prize list is loading.
//
// Who owns what: the window owns its animation thread, the GDI+ image and the
// image's global block through the properties "Comet_Thread", "Comet_Image"
// and "Comet_Stream", and LoadingWindowProc releases them when the window is
// destroyed; "CometHitMove" is 1, so the window can be dragged by its client
// area. The dialog takes the window on once it is made (a subclass, through
// system/window_base_win32.h), paints and advances the frames and hands
// every other message on to LoadingWindowProc. The animation thread only
// waits for each frame's delay and posts kAdvanceFrame; every GDI+ call runs
// on the window's own thread.
//
// Its figures are given for 96 DPI and drawn at the window's DPI
// (system/display_scale.h), the animation enlarged with a smooth filter;
// moved to a screen of another scale, it is drawn at that one.

#include <windows.h>

#include <atomic>
#include <memory>
#include <vector>

#include "anim/loading_animation_win32.h"
#include "holders/gdi_handles_win32.h"
#include "system/window_base_win32.h"

namespace parvane {

class LoadingDialog final : public WindowBase {
 public:
  // Posted by the animation thread when the current frame's delay is over.
  static constexpr UINT kAdvanceFrame = WM_APP + 1;
  // At 96 DPI.
  static constexpr int kClientWidth = 260;
  static constexpr int kClientHeight = 150;

  // Creates and shows the dialog, which takes the animation's image and
  // block over (an empty animation shows the line alone). nullptr when the
  // window cannot be created, for instance when the class is not registered.
  static std::unique_ptr<LoadingDialog> Open(LoadingAnimation animation);

  // Destroys the window when it is still there: hwnd() is nullptr once it
  // has been destroyed (also when the user closed it).
  ~LoadingDialog() override;

  // The frame on show, from 0.
  UINT frame() const { return frame_; }

 private:
  LoadingDialog() = default;

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  bool StartAnimationThread();
  void StopAnimationThread();

  void OnPaint();
  // The line's font at dpi_.
  void LayOut() override;
  void OnAdvanceFrame();
  void OnDestroy();
  void OnNonClientDestroy();

  // What the animation thread reads: set before it starts, unchanged while
  // it runs, and kept until the window (and so the thread) has ended.
  // The thread waits the delay of the frame on show, then asks for the next
  // one, at most one request at a time, so a busy window never gets a
  // backlog of requests.
  struct Pace {
    HWND window = nullptr;
    HANDLE stop = nullptr;
    std::vector<DWORD> delays;
    std::atomic<UINT> shownFrame{0};
    std::atomic<bool> advanceAsked{false};
  };
  static DWORD WINAPI PaceFrames(void* parameter);

  // Borrowed from the window's properties while the window lives.
  GdiplusImage* image_ = nullptr;
  HANDLE thread_ = nullptr;
  UINT width_ = 0;
  UINT height_ = 0;
  UINT frameCount_ = 1;
  UINT frame_ = 0;
  KernelHandle stopEvent_;
  Pace pace_;
  FontHandle font_;
};

}  // namespace parvane
