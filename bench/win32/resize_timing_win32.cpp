// A window resized through a row of sizes beside a bare resizable window
// with a list of the same rows.
#include "resize_timing_win32.h"

#include "bare_list_window_win32.h"
#include "dispatch_pending_win32.h"
#include "paired_timing_win32.h"
#include "watched_process_win32.h"

namespace parvane::bench {

namespace {

// The bare window in window's style, place and size, its list like list; hidden.
HWND MakeBareWindow(HWND window, HWND list) {
  RECT outer{};
  GetWindowRect(window, &outer);
  return MakeBareListWindow(GetWindow(window, GW_OWNER), static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                            outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top, list);
}

// Resizes window to the client size and waits for every paint it asks;
// the milliseconds, or a negative figure where the size was not taken or a
// paint is left.
double TimeResize(HWND window, PixelSize client) {
  RECT outer{}, now{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &now);
  const int width = client.width + (outer.right - outer.left) - now.right;
  const int height = client.height + (outer.bottom - outer.top) - now.bottom;
  const Stopwatch watch;
  SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  const double ms = watch.ElapsedMs();
  GetClientRect(window, &now);
  if (now.right != client.width || now.bottom != client.height || PaintPending(window)) return -1;
  return ms;
}

// Ends a drag of window's border and waits for every paint that asks; the
// milliseconds, or a negative figure where a paint is left.
double TimeDragEnd(HWND window) {
  const Stopwatch watch;
  SendMessageW(window, WM_EXITSIZEMOVE, 0, 0);
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  const double ms = watch.ElapsedMs();
  return PaintPending(window) ? -1 : ms;
}

// Shows one of the two and hides the other, its paints done before a timed size.
void ShowOnly(HWND shown, HWND hidden) {
  ShowWindow(hidden, SW_HIDE);
  ShowWindow(shown, SW_SHOWNOACTIVATE);
  RedrawWindow(shown, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  DispatchPending();
}

}  // namespace

std::string TimeResizes(HWND window, HWND list, std::span<const PixelSize> sizes, int rounds, ResizeFigures& figures) {
  const HWND bare = MakeBareWindow(window, list);
  if (!bare) return "the bare resizable window could not be made";
  // Each drag starts at the size the window has now.
  RECT client{};
  GetClientRect(window, &client);
  const PixelSize start{client.right, client.bottom};
  std::string failure;
  for (int round = 0; round < rounds && failure.empty(); ++round) {
    std::vector<double> windowMs, bareMs;
    double windowEndMs = 0, bareEndMs = 0;
    for (int turn = 0; turn < 2 && failure.empty(); ++turn) {
      const bool windowFirst = (round + turn) % 2 == 0;
      const HWND timed = windowFirst ? window : bare;
      ShowOnly(timed, windowFirst ? bare : window);
      const std::string which = timed == window ? "the window" : "the bare window";
      if (TimeResize(timed, start) < 0) {
        failure = which + " did not take its first size again";
        break;
      }
      SendMessageW(timed, WM_ENTERSIZEMOVE, 0, 0);
      for (const PixelSize size : sizes) {
        const double ms = TimeResize(timed, size);
        if (ms < 0) {
          failure = which + " did not take a size or paint";
          break;
        }
        (timed == window ? windowMs : bareMs).push_back(ms);
      }
      const double endMs = TimeDragEnd(timed);
      if (endMs < 0 && failure.empty()) failure = which + " did not paint at the drag's end";
      (timed == window ? windowEndMs : bareEndMs) = endMs;
    }
    if (!failure.empty()) break;
    double windowDrag = windowEndMs, bareDrag = bareEndMs;
    for (size_t step = 0; step < sizes.size(); ++step) {
      figures.ratios.push_back(windowMs[step] / bareMs[step]);
      windowDrag += windowMs[step];
      bareDrag += bareMs[step];
    }
    figures.windowMs.insert(figures.windowMs.end(), windowMs.begin(), windowMs.end());
    figures.bareMs.insert(figures.bareMs.end(), bareMs.begin(), bareMs.end());
    figures.windowEndMs.push_back(windowEndMs);
    figures.bareEndMs.push_back(bareEndMs);
    figures.dragRatios.push_back(windowDrag / bareDrag);
  }
  DestroyWindow(bare);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  DispatchPending();
  return failure;
}

}  // namespace parvane::bench
