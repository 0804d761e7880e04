// The trend line of a list cell, folded into pixel columns.
#include "history/sparkline_win32.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "history/chart_colours_win32.h"
#include "holders/gdi_handles_win32.h"
#include "system/display_scale.h"

namespace parvane {

namespace {

// Figures at 96 DPI.
constexpr int kInset = 3;
constexpr int kLineWidth = 1;
constexpr int kNewestSize = 3;

// What the line does in one pixel column: the heights it spans and the
// height it leaves the column at; joined says whether a level stroke links
// it to the column with a stroke before it (no gap in the data between).
struct PixelColumn {
  bool used = false;
  bool joined = false;
  int top = 0;
  int bottom = 0;
  int last = 0;
};

void Take(PixelColumn& column, int y) {
  if (!column.used) {
    column.used = true;
    column.top = column.bottom = y;
  }
  column.top = std::min(column.top, y);
  column.bottom = std::max(column.bottom, y);
  column.last = y;
}

void FillBox(HDC dc, HBRUSH brush, int left, int top, int right, int bottom) {
  const RECT box{left, top, right, bottom};
  FillRect(dc, &box, brush);
}

}  // namespace

void DrawSparkline(HDC dc, const RECT& cell, const ChartData& data, int dpi) {
  const int inset = ScaledPixels(kInset, dpi);
  const int line = std::max(1, ScaledPixels(kLineWidth, dpi));
  const int left = cell.left + inset;
  const int top = cell.top + inset;
  const int width = cell.right - inset - left - line;
  const int height = cell.bottom - inset - top - line;
  if (width <= 0 || height <= 0 || data.points.empty()) return;
  const int64_t firstMs = data.points.front().atMs;
  const int64_t spanMs = std::max<int64_t>(data.points.back().atMs - firstMs, 0);
  const int64_t topValue = std::max<int64_t>(data.top, 1);
  const auto xOf = [&](int64_t atMs) {
    if (spanMs == 0) return width;
    return static_cast<int>(std::clamp<int64_t>((atMs - firstMs) * width / spanMs, 0, width));
  };
  const auto yOf = [&](int64_t remaining) {
    const int64_t clamped = std::clamp<int64_t>(remaining, 0, topValue);
    return height - static_cast<int>(clamped * height / topValue);
  };

  // Each point's value lands in its column, and so does the value before it
  // (the step arrives there); the columns between are the level stroke.
  std::vector<PixelColumn> columns(static_cast<size_t>(width) + 1);
  bool haveBefore = false;
  int before = 0;
  int lastColumn = -1;
  for (const ChartPoint& point : data.points) {
    if (!point.remaining) {
      haveBefore = false;  // a query whose text is no number breaks the line
      continue;
    }
    const int x = xOf(point.atMs);
    PixelColumn& column = columns[static_cast<size_t>(x)];
    if (haveBefore) {
      if (!column.used && x != lastColumn) column.joined = true;
      Take(column, before);
    }
    before = yOf(*point.remaining);
    Take(column, before);
    haveBefore = true;
    lastColumn = x;
  }
  // A single point (or all at one time) draws as a level stroke across.
  if (spanMs == 0 && lastColumn >= 0) {
    columns.front() = columns[static_cast<size_t>(lastColumn)];
    columns.front().joined = false;
    columns[static_cast<size_t>(lastColumn)].joined = true;
  }

  const BrushHandle lineBrush(CreateSolidBrush(kChartLine));
  int previous = -1;
  for (int x = 0; x <= width; ++x) {
    const PixelColumn& column = columns[static_cast<size_t>(x)];
    if (!column.used) continue;
    if (column.joined && previous >= 0) {
      const int level = columns[static_cast<size_t>(previous)].last;
      FillBox(dc, lineBrush.get(), left + previous, top + level, left + x + line, top + level + line);
    }
    FillBox(dc, lineBrush.get(), left + x, top + column.top, left + x + line, top + column.bottom + line);
    previous = x;
  }
  if (lastColumn >= 0) {
    // The newest value, stressed.
    const int size = std::max(line + 1, ScaledPixels(kNewestSize, dpi));
    const int x = left + lastColumn + line / 2;
    const int y = top + before + line / 2;
    const BrushHandle newestBrush(CreateSolidBrush(kChartNewest));
    FillBox(dc, newestBrush.get(), x - size / 2, y - size / 2, x - size / 2 + size, y - size / 2 + size);
  }
}

}  // namespace parvane
