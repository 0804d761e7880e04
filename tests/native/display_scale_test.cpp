// The display scale's one function, and the smooth resampling of pictures
// drawn larger or smaller than their pixels.
#include "system/display_scale.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/image_resample.h"

namespace parvane {
namespace {

struct ScaleCase {
  int value;
  int dpi;
  int scaled;
};

TEST(DisplayScale, NinetySixDpiFiguresScaleWithTheDpiRoundedHalfToEven) {
  const ScaleCase cases[] = {
      // 100 %: every figure as it is.
      {628, 96, 628},
      {507, 96, 507},
      {3, 96, 3},
      {0, 96, 0},
      // 125 %
      {628, 120, 785},
      {507, 120, 634},
      {98, 120, 122},
      {19, 120, 24},
      {16, 120, 20},
      {3, 120, 4},
      // 150 %: 760.5 and 28.5 and 4.5 go to the even neighbour.
      {628, 144, 942},
      {507, 144, 760},
      {98, 144, 147},
      {19, 144, 28},
      {16, 144, 24},
      {3, 144, 4},
      {1, 144, 2},
      // 200 %
      {628, 192, 1256},
      {507, 192, 1014},
      {400, 192, 800},
      {3, 192, 6},
      // Negative figures (character heights) scale as their magnitude.
      {-16, 144, -24},
      {-19, 144, -28},
      {-11, 120, -14},
  };
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(ScaledPixels(c.value, c.dpi), c.scaled) << c.value << " at " << c.dpi;
  }
}

TEST(DisplayScale, RescalesBetweenAnyTwoDpis) {
  EXPECT_EQ(RescaledPixels(-17, 144, 96), -11);  // 11.33
  EXPECT_EQ(RescaledPixels(-11, 96, 144), -16);  // 16.5, to even
  EXPECT_EQ(RescaledPixels(942, 144, 144), 942);
  EXPECT_EQ(RescaledPixels(1000000, 96, 192), 2000000);
}

// A picture of width x height whose pixels come from colour(x, y).
template <typename Colour>
DecodedImage Picture(int width, int height, Colour colour) {
  DecodedImage image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<size_t>(image.RowBytes()) * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char* pixel =
          image.pixels.data() + static_cast<size_t>(y) * image.RowBytes() + static_cast<size_t>(x) * 3;
      const unsigned char value = colour(x, y);
      pixel[0] = pixel[1] = pixel[2] = value;
    }
  }
  return image;
}

int At(const DecodedImage& image, int x, int y) {
  return image.pixels[static_cast<size_t>(y) * image.RowBytes() + static_cast<size_t>(x) * 3];
}

TEST(ImageResample, SameSizeGivesTheSamePixels) {
  const DecodedImage image = Picture(7, 5, [](int x, int y) { return static_cast<unsigned char>(x * 30 + y * 7); });
  const DecodedImage same = ResampledImage(image, 7, 5);
  EXPECT_EQ(same.width, 7);
  EXPECT_EQ(same.height, 5);
  EXPECT_EQ(same.pixels, image.pixels);
}

TEST(ImageResample, EnlargingAHardEdgeGivesInBetweenShadesNotRepeatedPixels) {
  // Black left half, white right half, enlarged 1.5 times.
  const DecodedImage image = Picture(8, 2, [](int x, int) { return static_cast<unsigned char>(x < 4 ? 0 : 255); });
  const DecodedImage large = ResampledImage(image, 12, 3);
  ASSERT_EQ(large.RowBytes() * 3, static_cast<int>(large.pixels.size()));
  int between = 0;
  for (int x = 0; x < 12; ++x) {
    const int value = At(large, x, 1);
    if (value > 20 && value < 235) ++between;
    // Never darker or lighter than the source, and rising from left to right.
    if (x > 0) {
      EXPECT_GE(value, At(large, x - 1, 1)) << x;
    }
  }
  EXPECT_GE(between, 1) << "a nearest-neighbour enlargement has no in-between shade";
  EXPECT_EQ(At(large, 0, 1), 0);
  EXPECT_EQ(At(large, 11, 1), 255);
}

TEST(ImageResample, ReducingAveragesEveryPixelItCovers) {
  // Alternate black and white columns, halved: nearest-neighbour would keep
  // one of the two; averaging gives grey everywhere.
  const DecodedImage stripes = Picture(16, 4, [](int x, int) { return static_cast<unsigned char>(x % 2 ? 255 : 0); });
  const DecodedImage half = ResampledImage(stripes, 8, 2);
  for (int x = 1; x < 7; ++x) EXPECT_NEAR(At(half, x, 1), 128, 3) << x;
}

TEST(ImageResample, EmptyInputOrSizeGivesAnEmptyImage) {
  const DecodedImage image = Picture(2, 2, [](int, int) { return static_cast<unsigned char>(9); });
  EXPECT_EQ(ResampledImage(image, 0, 5).width, 0);
  EXPECT_EQ(ResampledImage(image, 5, -1).width, 0);
  EXPECT_TRUE(ResampledImage(DecodedImage{}, 5, 5).pixels.empty());
}

}  // namespace
}  // namespace parvane
