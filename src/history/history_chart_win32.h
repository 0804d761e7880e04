#pragma once
// HistoryChart: a child control that draws a prize's remaining quantity over
// the run's queries: a step line from query to query with a point at each,
// the newest point stressed, the time axis from the first query to the
// newest and the quantity axis from 0 to the largest quantity, each end
// labelled. Drawn with GDI at the window's DPI, so it is crisp at every
// scale. A tab stop: it shows the focus, Tab and Shift+Tab move it on, Esc
// closes the window it is in.

#include <windows.h>

#include "history/history_rows.h"
#include "system/window_base_win32.h"

namespace parvane {

// The control is its parent's member: it lives as long as the parent's
// object, and its window goes with the parent's window.
class HistoryChart final : public WindowBase {
 public:
  HistoryChart() = default;
  ~HistoryChart() override = default;

  // Makes the control in parent; false when it cannot be made.
  bool Create(HWND parent, int id);

  // What to draw, and the parent's font and DPI to draw it with.
  void Show(ChartData data, HFONT font, int dpi);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint();
  void OnKeyDown(WPARAM key);

  ChartData data_;
  HFONT font_ = nullptr;
};

}  // namespace parvane
