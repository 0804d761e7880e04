#pragma once
// Where the parts of a prize window go in its client area, from the client
// size alone (so a resize, a maximise and a move to a screen of another
// scale lay out alike): the summary line a band of fixed height across the
// top, and below it the list (and a history window's chart above its list)
// taking the rest. At the kind's default size every part is where it has
// always been. Figures are given at 96 DPI and scaled to the window's.

#include "system/pixel_rect.h"

namespace parvane {

// How a kind of prize window lays out, at 96 DPI.
struct PrizeLayoutShape {
  PixelSize client;       // the client size a window opens with
  int summaryHeight = 0;  // the summary line's band
  int chartHeight = 0;    // the chart's at the default client size; 0: the kind has no chart
  // The smallest client width and part heights at which every part shows:
  // the summary's longest line still fits its band, the chart its labels
  // and the list its header and a few rows.
  int minimumWidth = 0;
  int minimumChartHeight = 0;
  int minimumListHeight = 0;
};

inline constexpr PrizeLayoutShape kOverviewLayout = {.client = {640, 400},
                                                     .summaryHeight = 32,
                                                     .minimumWidth = 480,
                                                     .minimumListHeight = 96};
// A history's summary, with the time of its figures and a failed query's
// note behind it, takes two lines of the GUI font from 400 pixels on (the
// band holds two whole lines where the font's lines are 14 pixels apart, as
// under Wine, and three where they are 12 or 13).
inline constexpr PrizeLayoutShape kHistoryLayout = {.client = {440, 420},
                                                    .summaryHeight = 40,
                                                    .chartHeight = 170,
                                                    .minimumWidth = 400,
                                                    .minimumChartHeight = 80,
                                                    .minimumListHeight = 96};

// The parts' places in the client area, in pixels.
struct PrizeWindowLayout {
  PixelRect summary;
  PixelRect chart;  // empty for a kind without a chart
  PixelRect list;
  bool operator==(const PrizeWindowLayout&) const = default;
};

// The parts of a window of shape whose client area is client at dpi. A
// margin surrounds them and as wide a gap parts them; the chart and the
// list share the height the summary leaves in the proportion they have at
// the default size, neither below its minimum. A client smaller than the
// minimum (a minimised window's) lays out as the minimum does.
PrizeWindowLayout LayOutPrizeWindow(const PrizeLayoutShape& shape, PixelSize client, int dpi);

// The client size a window of shape opens with at dpi.
PixelSize DefaultClientSize(const PrizeLayoutShape& shape, int dpi);
// The smallest client size at which every part shows at its minimum at dpi.
PixelSize MinimumClientSize(const PrizeLayoutShape& shape, int dpi);
// The same as a window size, for WM_GETMINMAXINFO: frame is what the
// window's frame adds around its client area at dpi (across and down).
PixelSize MinimumWindowSize(const PrizeLayoutShape& shape, int dpi, PixelSize frame);

}  // namespace parvane
