// The overview's trend line drawn into a white memory bitmap: where its
// strokes land for a few points, at 96 and 192 DPI, and for many more
// points than the cell has pixel columns.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "history/chart_colours_win32.h"
#include "history/sparkline_win32.h"
#include "holders/gdi_handles_win32.h"
#include "test_support/pixel_canvas_win32.h"

namespace parvane {
namespace {

// A white bitmap of the cell's size with the line drawn into it.
class DrawnCell {
 public:
  DrawnCell(int width, int height, const ChartData& data, int dpi) : width_(width), height_(height) {
    const test::PixelCanvas canvas(width, height);
    const RECT cell{0, 0, width, height};
    const BrushHandle white(CreateSolidBrush(RGB(255, 255, 255)));
    FillRect(canvas.dc(), &cell, white.get());
    DrawSparkline(canvas.dc(), cell, data, dpi);
    pixels_ = canvas.Pixels();
  }

  COLORREF At(int x, int y) const {
    return test::ColourOf(pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]);
  }
  bool IsWhite(int x, int y) const { return At(x, y) == RGB(255, 255, 255); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
  std::vector<DWORD> pixels_;
};

ChartData FallingSteps() {
  ChartData data;
  data.points = {{0, 10}, {1000, 5}, {2000, 0}};
  data.top = 10;
  return data;
}

TEST(Sparkline, DrawsLevelStrokesAndStepsInsideTheInsetAt96Dpi) {
  // Inset 3, line 1: the plot is 96 wide and 16 high from (3, 3); the
  // points land at x 0, 48, 96 and y 0, 8, 16.
  const DrawnCell cell(103, 23, FallingSteps(), 96);
  const struct {
    int x, y;
    COLORREF colour;
  } pixels[] = {
      {3 + 10, 3 + 0, kChartLine},     // the first level
      {3 + 48, 3 + 4, kChartLine},     // the step down at the second point
      {3 + 60, 3 + 8, kChartLine},     // the second level
      {3 + 96, 3 + 16, kChartNewest},  // the newest point, stressed
  };
  for (const auto& pixel : pixels) {
    SCOPED_TRACE(pixel.x);
    EXPECT_EQ(cell.At(pixel.x, pixel.y), pixel.colour);
  }
  EXPECT_TRUE(cell.IsWhite(3 + 10, 3 + 8)) << "below the first level";
  EXPECT_TRUE(cell.IsWhite(3 + 60, 3 + 0)) << "above the second level";
  for (int x = 0; x < cell.width(); ++x) {
    EXPECT_TRUE(cell.IsWhite(x, 0)) << x;  // the inset stays as it was
    EXPECT_TRUE(cell.IsWhite(x, cell.height() - 1)) << x;
  }
}

TEST(Sparkline, DrawsWholeDevicePixelsTwiceAsThickAt192Dpi) {
  // Inset 6, line 2: the plot is 192 wide and 32 high from (6, 6).
  const DrawnCell cell(206, 46, FallingSteps(), 192);
  for (const int y : {6, 7}) EXPECT_EQ(cell.At(6 + 20, y), kChartLine) << y;
  EXPECT_TRUE(cell.IsWhite(6 + 20, 8));
  EXPECT_TRUE(cell.IsWhite(6 + 20, 5));
  for (const int x : {6 + 96, 6 + 97}) EXPECT_EQ(cell.At(x, 6 + 8), kChartLine) << x;
}

TEST(Sparkline, FoldsManyPointsIntoOneStrokePerPixelColumn) {
  // 1,000 points alternating between the top and 0 over a plot 96 pixels
  // wide: every column spans the whole height, and nothing leaves the plot.
  ChartData data;
  for (int point = 0; point < 1000; ++point) data.points.push_back({int64_t{point} * 1000, point % 2 == 0 ? 10 : 0});
  data.top = 10;
  const DrawnCell cell(103, 23, data, 96);
  for (int x = 3; x < 3 + 96; ++x) {
    EXPECT_NE(cell.At(x, 3), RGB(255, 255, 255)) << x;
    EXPECT_NE(cell.At(x, 3 + 16), RGB(255, 255, 255)) << x;
    EXPECT_NE(cell.At(x, 3 + 8), RGB(255, 255, 255)) << x;
  }
  for (int y = 0; y < cell.height(); ++y) {
    EXPECT_TRUE(cell.IsWhite(1, y)) << y;
    EXPECT_TRUE(cell.IsWhite(cell.width() - 1, y)) << y;
  }
}

TEST(Sparkline, BreaksTheLineWhereAQuantityIsNoNumberAndDrawsNothingWithoutPoints) {
  ChartData data;
  data.points = {{0, 10}, {1000, std::nullopt}, {2000, 10}};
  data.top = 10;
  const DrawnCell broken(103, 23, data, 96);
  EXPECT_EQ(broken.At(3 + 0, 3), kChartLine);
  EXPECT_TRUE(broken.IsWhite(3 + 48, 3)) << "no level stroke across the gap";

  const DrawnCell empty(103, 23, ChartData{}, 96);
  for (int x = 0; x < empty.width(); ++x) {
    for (int y = 0; y < empty.height(); ++y) ASSERT_TRUE(empty.IsWhite(x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace parvane
