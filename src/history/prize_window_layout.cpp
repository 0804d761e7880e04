// The prize windows' layout at any client size and DPI.
#include "history/prize_window_layout.h"

#include <algorithm>

#include "system/display_scale.h"

namespace parvane {

namespace {

// Around the parts and between them, at 96 DPI.
constexpr int kMargin = 8;

bool HasChart(const PrizeLayoutShape& shape) { return shape.chartHeight > 0; }

// The top of what lies below the summary line. Each edge is its 96-DPI
// place scaled, so that the default size gives the places the figures
// scale to, at every DPI.
int BelowSummary(const PrizeLayoutShape& shape, int dpi) {
  return ScaledPixels(kMargin + shape.summaryHeight + kMargin, dpi);
}

}  // namespace

PixelSize DefaultClientSize(const PrizeLayoutShape& shape, int dpi) {
  return {ScaledPixels(shape.client.width, dpi), ScaledPixels(shape.client.height, dpi)};
}

PixelSize MinimumClientSize(const PrizeLayoutShape& shape, int dpi) {
  const int margin = ScaledPixels(kMargin, dpi);
  int height = BelowSummary(shape, dpi) + ScaledPixels(shape.minimumListHeight, dpi) + margin;
  if (HasChart(shape)) height += ScaledPixels(shape.minimumChartHeight, dpi) + margin;
  return {ScaledPixels(shape.minimumWidth, dpi), height};
}

PixelSize MinimumWindowSize(const PrizeLayoutShape& shape, int dpi, PixelSize frame) {
  const PixelSize client = MinimumClientSize(shape, dpi);
  return {client.width + frame.width, client.height + frame.height};
}

PrizeWindowLayout LayOutPrizeWindow(const PrizeLayoutShape& shape, PixelSize client, int dpi) {
  const PixelSize least = MinimumClientSize(shape, dpi);
  const int width = std::max(client.width, least.width);
  const int height = std::max(client.height, least.height);
  const int margin = ScaledPixels(kMargin, dpi);
  const int left = margin;
  const int right = width - margin;
  const int bottom = height - margin;

  PrizeWindowLayout layout;
  layout.summary = {left, margin, right, ScaledPixels(kMargin + shape.summaryHeight, dpi)};
  int top = BelowSummary(shape, dpi);
  if (HasChart(shape)) {
    // The chart's part of the room it shares with the list, rounded as the
    // scale rounds; at the default size it is the chart's height scaled.
    const int room = bottom - top - margin;
    const int defaultRoom = shape.client.height - (kMargin + shape.summaryHeight + kMargin) - kMargin - kMargin;
    const int chart =
        std::clamp(RescaledPixels(room, defaultRoom, shape.chartHeight), ScaledPixels(shape.minimumChartHeight, dpi),
                   room - ScaledPixels(shape.minimumListHeight, dpi));
    layout.chart = {left, top, right, top + chart};
    top += chart + margin;
  }
  layout.list = {left, top, right, bottom};
  return layout;
}

}  // namespace parvane
