// The prize windows' layout: today's places at the default size (96, 120
// and 144 DPI), the minimum size and smaller, a maximised window, and the
// minimum client and window sizes scaled with the DPI.
#include "history/prize_window_layout.h"

#include <gtest/gtest.h>

#include "pixel_rect_print.h"

namespace parvane {

inline void PrintTo(const PrizeWindowLayout& layout, std::ostream* out) {
  *out << "summary ";
  PrintTo(layout.summary, out);
  *out << ", chart ";
  PrintTo(layout.chart, out);
  *out << ", list ";
  PrintTo(layout.list, out);
}

namespace {

TEST(PrizeWindowLayout, PlacesThePartsFromTheClientSize) {
  const struct {
    const char* what;
    const PrizeLayoutShape& shape;
    PixelSize client;
    int dpi;
    PrizeWindowLayout layout;
  } cases[] = {
      // The default sizes: each edge where its 96-DPI figure scales to.
      {"overview, default, 96 DPI", kOverviewLayout, {640, 400}, 96, {{8, 8, 632, 40}, {}, {8, 48, 632, 392}}},
      {"overview, default, 144 DPI", kOverviewLayout, {960, 600}, 144, {{12, 12, 948, 60}, {}, {12, 72, 948, 588}}},
      {"history, default, 96 DPI",
       kHistoryLayout,
       {440, 420},
       96,
       {{8, 8, 432, 48}, {8, 56, 432, 226}, {8, 234, 432, 412}}},
      {"history, default, 144 DPI",
       kHistoryLayout,
       {660, 630},
       144,
       {{12, 12, 648, 72}, {12, 84, 648, 339}, {12, 351, 648, 618}}},
      // 226 and 234 scale to 282.5 and 292.5: both round to the even 282 and 292.
      {"history, default, 120 DPI",
       kHistoryLayout,
       {550, 525},
       120,
       {{10, 10, 540, 60}, {10, 70, 540, 282}, {10, 292, 540, 515}}},
      // The minimum: every part at its least.
      {"overview, minimum, 96 DPI", kOverviewLayout, {480, 152}, 96, {{8, 8, 472, 40}, {}, {8, 48, 472, 144}}},
      {"history, minimum, 96 DPI",
       kHistoryLayout,
       {400, 248},
       96,
       {{8, 8, 392, 48}, {8, 56, 392, 136}, {8, 144, 392, 240}}},
      {"history, minimum, 144 DPI",
       kHistoryLayout,
       {600, 372},
       144,
       {{12, 12, 588, 72}, {12, 84, 588, 204}, {12, 216, 588, 360}}},
      {"history, minimised", kHistoryLayout, {0, 0}, 96, {{8, 8, 392, 48}, {8, 56, 392, 136}, {8, 144, 392, 240}}},
      {"overview, narrower than the minimum",
       kOverviewLayout,
       {300, 400},
       96,
       {{8, 8, 472, 40}, {}, {8, 48, 472, 392}}},
      // Just above the minimum height the proportion (88 of 180) would give
      // the list less than its least: the chart gives way.
      {"history, a little taller than the minimum",
       kHistoryLayout,
       {400, 252},
       96,
       {{8, 8, 392, 48}, {8, 56, 392, 140}, {8, 148, 392, 244}}},
      // Maximised: the summary stays one band, the chart and the list share
      // the height 170 to 178.
      {"overview, maximised, 96 DPI", kOverviewLayout, {1920, 1017}, 96, {{8, 8, 1912, 40}, {}, {8, 48, 1912, 1009}}},
      {"history, maximised, 96 DPI",
       kHistoryLayout,
       {1920, 1017},
       96,
       {{8, 8, 1912, 48}, {8, 56, 1912, 518}, {8, 526, 1912, 1009}}},
      {"history, maximised, 144 DPI",
       kHistoryLayout,
       {2880, 1530},
       144,
       {{12, 12, 2868, 72}, {12, 84, 2868, 779}, {12, 791, 2868, 1518}}},
  };
  for (const auto& c : cases) EXPECT_EQ(LayOutPrizeWindow(c.shape, c.client, c.dpi), c.layout) << c.what;
}

TEST(PrizeWindowLayout, GivesTheDefaultAndMinimumSizesAtTheDpi) {
  const PixelSize frame{16, 39};
  const struct {
    const char* what;
    const PrizeLayoutShape& shape;
    int dpi;
    PixelSize defaultClient, minimumClient, minimumWindow;
  } cases[] = {
      {"overview, 96 DPI", kOverviewLayout, 96, {640, 400}, {480, 152}, {496, 191}},
      {"overview, 144 DPI", kOverviewLayout, 144, {960, 600}, {720, 228}, {736, 267}},
      {"history, 96 DPI", kHistoryLayout, 96, {440, 420}, {400, 248}, {416, 287}},
      {"history, 144 DPI", kHistoryLayout, 144, {660, 630}, {600, 372}, {616, 411}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DefaultClientSize(c.shape, c.dpi), c.defaultClient) << c.what;
    EXPECT_EQ(MinimumClientSize(c.shape, c.dpi), c.minimumClient) << c.what;
    EXPECT_EQ(MinimumWindowSize(c.shape, c.dpi, frame), c.minimumWindow) << c.what;
  }
}

}  // namespace
}  // namespace parvane
