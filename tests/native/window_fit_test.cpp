// Windows placed on a screen's work area: beside their owner, and a place
// they had moved back onto the screen.
#include "system/window_fit.h"

#include <gtest/gtest.h>

#include "pixel_rect_print.h"

namespace parvane {
namespace {

// A 1920 x 1040 work area below a 40-pixel bar at the top, on a screen
// right of the first one.
constexpr PixelRect kWork = {1920, 40, 3840, 1080};

TEST(WindowFit, PlacesAWindowBesideItsOwnerOnTheWorkArea) {
  const struct {
    const char* what;
    PixelRect owner;
    PixelSize size;
    PixelRect place;
  } cases[] = {
      {"right of the owner", {2000, 100, 2600, 600}, {400, 300}, {2608, 100, 3008, 400}},
      {"left where the right has no room", {3200, 100, 3800, 600}, {400, 300}, {2792, 100, 3192, 400}},
      {"neither side has room: left of it, moved onto the work area",
       {1960, 100, 3800, 600},
       {400, 300},
       {1920, 100, 2320, 400}},
      {"owner above the work area: at its top", {2000, 0, 2600, 600}, {400, 300}, {2608, 40, 3008, 340}},
      {"owner low: up to the work area's bottom", {2000, 900, 2600, 1300}, {400, 300}, {2608, 780, 3008, 1080}},
      {"wider than the work area: at its left", {2000, 100, 2600, 600}, {2000, 300}, {1920, 100, 3920, 400}},
      {"taller than the work area: at its top", {2000, 100, 2600, 600}, {400, 1200}, {2608, 40, 3008, 1240}},
  };
  for (const auto& c : cases) EXPECT_EQ(BesideOwner(c.owner, c.size, kWork, 8), c.place) << c.what;
}

TEST(WindowFit, MovesAPlaceOntoTheWorkAreaAsLittleAsItTakes) {
  const struct {
    const char* what;
    PixelRect window;
    PixelRect kept;
  } cases[] = {
      {"already on it", {2000, 100, 2640, 500}, {2000, 100, 2640, 500}},
      {"filling it", kWork, kWork},
      {"partly off the right", {3500, 100, 4140, 500}, {3200, 100, 3840, 500}},
      {"on the screen to the left", {100, 100, 740, 500}, {1920, 100, 2560, 500}},
      {"under the bar", {2000, 0, 2640, 400}, {2000, 40, 2640, 440}},
      {"below the bottom", {2000, 1000, 2640, 1400}, {2000, 680, 2640, 1080}},
      {"larger than it: cut to it", {1800, 0, 4000, 1200}, kWork},
      {"wider only: cut across, kept down", {1000, 200, 5000, 600}, {1920, 200, 3840, 600}},
  };
  for (const auto& c : cases) EXPECT_EQ(KeptOnWorkArea(c.window, kWork), c.kept) << c.what;
}

}  // namespace
}  // namespace parvane
