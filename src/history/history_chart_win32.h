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

namespace parvane {

class HistoryChart {
 public:
  HistoryChart() = default;
  HistoryChart(const HistoryChart&) = delete;
  HistoryChart& operator=(const HistoryChart&) = delete;

  // Makes the control in parent; false when it cannot be made.
  bool Create(HWND parent, int id);
  HWND hwnd() const { return hwnd_; }

  // What to draw, and the font (the parent's) and DPI to draw it with.
  void Show(ChartData data, HFONT font, int dpi);

 private:
  static LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void OnPaint();
  void OnKeyDown(WPARAM key);

  HWND hwnd_ = nullptr;
  ChartData data_;
  HFONT font_ = nullptr;
  int dpi_ = 96;
};

}  // namespace parvane
