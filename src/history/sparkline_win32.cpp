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

// The line's room in the cell and its pixel place of each point: time
// across from column 0 to width, quantity up from height to 0 (clamped to
// the chart's top); line is the stroke's thickness.
struct Frame {
  int line;
  int left;
  int top;
  int width;
  int height;
  int64_t firstMs;
  int64_t spanMs;
  int64_t topValue;

  int X(int64_t atMs) const {
    if (spanMs == 0) return width;
    return static_cast<int>(std::clamp<int64_t>((atMs - firstMs) * width / spanMs, 0, width));
  }
  int Y(int64_t remaining) const {
    const int64_t clamped = std::clamp<int64_t>(remaining, 0, topValue);
    return height - static_cast<int>(clamped * height / topValue);
  }
};

Frame FrameIn(const RECT& cell, const ChartData& data, int dpi) {
  Frame frame{};
  const int inset = ScaledPixels(kInset, dpi);
  frame.line = std::max(1, ScaledPixels(kLineWidth, dpi));
  frame.left = cell.left + inset;
  frame.top = cell.top + inset;
  frame.width = cell.right - inset - frame.left - frame.line;
  frame.height = cell.bottom - inset - frame.top - frame.line;
  if (data.points.empty()) return frame;
  frame.firstMs = data.points.front().atMs;
  frame.spanMs = std::max<int64_t>(data.points.back().atMs - frame.firstMs, 0);
  frame.topValue = std::max<int64_t>(data.top, 1);
  return frame;
}

// The course folded into pixel columns, and where its newest value lands
// (column -1: no point has a number).
struct Folded {
  std::vector<PixelColumn> columns;
  int lastColumn = -1;
  int newestY = 0;
};

// Each point's value lands in its column, and so does the value before it
// (the step arrives there); the columns between are the level stroke.
Folded FoldIntoColumns(const ChartData& data, const Frame& frame) {
  Folded folded;
  folded.columns.resize(static_cast<size_t>(frame.width) + 1);
  bool haveBefore = false;
  int& before = folded.newestY;
  for (const ChartPoint& point : data.points) {
    if (!point.remaining) {
      haveBefore = false;  // a query whose text is no number breaks the line
      continue;
    }
    const int x = frame.X(point.atMs);
    PixelColumn& column = folded.columns[static_cast<size_t>(x)];
    if (haveBefore) {
      if (!column.used && x != folded.lastColumn) column.joined = true;
      Take(column, before);
    }
    before = frame.Y(*point.remaining);
    Take(column, before);
    haveBefore = true;
    folded.lastColumn = x;
  }
  // A single point (or all at one time) draws as a level stroke across.
  if (frame.spanMs == 0 && folded.lastColumn >= 0) {
    folded.columns.front() = folded.columns[static_cast<size_t>(folded.lastColumn)];
    folded.columns.front().joined = false;
    folded.columns[static_cast<size_t>(folded.lastColumn)].joined = true;
  }
  return folded;
}

// At most one level and one upright stroke per used column.
void DrawColumns(HDC dc, const Frame& frame, const std::vector<PixelColumn>& columns) {
  const BrushHandle lineBrush(CreateSolidBrush(kChartLine));
  const int left = frame.left;
  const int top = frame.top;
  const int line = frame.line;
  int previous = -1;
  for (int x = 0; x <= frame.width; ++x) {
    const PixelColumn& column = columns[static_cast<size_t>(x)];
    if (!column.used) continue;
    if (column.joined && previous >= 0) {
      const int level = columns[static_cast<size_t>(previous)].last;
      FillBox(dc, lineBrush.get(), left + previous, top + level, left + x + line, top + level + line);
    }
    FillBox(dc, lineBrush.get(), left + x, top + column.top, left + x + line, top + column.bottom + line);
    previous = x;
  }
}

// The newest value, stressed: a square centred on the stroke.
void DrawNewest(HDC dc, const Frame& frame, const Folded& folded, int dpi) {
  const int size = std::max(frame.line + 1, ScaledPixels(kNewestSize, dpi));
  const int x = frame.left + folded.lastColumn + frame.line / 2;
  const int y = frame.top + folded.newestY + frame.line / 2;
  const BrushHandle newestBrush(CreateSolidBrush(kChartNewest));
  FillBox(dc, newestBrush.get(), x - size / 2, y - size / 2, x - size / 2 + size, y - size / 2 + size);
}

}  // namespace

void DrawSparkline(HDC dc, const RECT& cell, const ChartData& data, int dpi) {
  const Frame frame = FrameIn(cell, data, dpi);
  if (frame.width <= 0 || frame.height <= 0 || data.points.empty()) return;
  const Folded folded = FoldIntoColumns(data, frame);
  DrawColumns(dc, frame, folded.columns);
  if (folded.lastColumn >= 0) DrawNewest(dc, frame, folded, dpi);
}

}  // namespace parvane
