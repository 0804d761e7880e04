// Separable tent-filter resampling: the rows first into a float buffer, then
// the columns into the result.
#include "app/image_resample.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace parvane {

namespace {

constexpr int kChannels = 3;

// The source pixels one output pixel takes, with their weights (summing to 1).
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

// For each of `target` output pixels along one axis of `source` pixels. The
// filter's half-width is one source pixel when enlarging and one output
// pixel (in source pixels) when reducing. Taps past either end fall on the
// edge pixel.
std::vector<Taps> TapsAlong(int source, int target) {
  const double scale = static_cast<double>(target) / source;
  const double radius = scale < 1 ? 1 / scale : 1;
  std::vector<Taps> all(static_cast<size_t>(target));
  for (int i = 0; i < target; ++i) {
    const double centre = (i + 0.5) / scale - 0.5;
    const int low = static_cast<int>(std::ceil(centre - radius));
    const int high = static_cast<int>(std::floor(centre + radius));
    Taps& taps = all[static_cast<size_t>(i)];
    taps.first = std::clamp(low, 0, source - 1);
    const int last = std::clamp(high, 0, source - 1);
    const int count = last - taps.first + 1;
    taps.weights.assign(static_cast<size_t>(count), 0.0f);
    double sum = 0;
    for (int j = low; j <= high; ++j) {
      const double weight = std::max(0.0, 1 - std::abs(j - centre) / radius);
      taps.weights[static_cast<size_t>(std::clamp(j, 0, source - 1) - taps.first)] += static_cast<float>(weight);
      sum += weight;
    }
    for (float& weight : taps.weights) weight = static_cast<float>(weight / sum);
  }
  return all;
}

}  // namespace

DecodedImage ResampledImage(const DecodedImage& image, int width, int height) {
  DecodedImage result;
  if (width <= 0 || height <= 0 || image.width <= 0 || image.height <= 0) return result;
  const std::vector<Taps> across = TapsAlong(image.width, width);
  const std::vector<Taps> down = TapsAlong(image.height, height);

  // Rows to the new width, one float per channel.
  const size_t rowFloats = static_cast<size_t>(width) * kChannels;
  std::vector<float> rows(rowFloats * static_cast<size_t>(image.height), 0.0f);
  for (int y = 0; y < image.height; ++y) {
    const unsigned char* in = image.pixels.data() + static_cast<size_t>(y) * image.RowBytes();
    float* out = rows.data() + static_cast<size_t>(y) * rowFloats;
    for (int x = 0; x < width; ++x) {
      const Taps& taps = across[static_cast<size_t>(x)];
      for (size_t k = 0; k < taps.weights.size(); ++k) {
        const unsigned char* pixel = in + (static_cast<size_t>(taps.first) + k) * kChannels;
        for (int c = 0; c < kChannels; ++c) out[x * kChannels + c] += taps.weights[k] * static_cast<float>(pixel[c]);
      }
    }
  }

  // Columns to the new height.
  result.width = width;
  result.height = height;
  result.pixels.assign(static_cast<size_t>(result.RowBytes()) * height, 0);
  for (int y = 0; y < height; ++y) {
    const Taps& taps = down[static_cast<size_t>(y)];
    unsigned char* out = result.pixels.data() + static_cast<size_t>(y) * result.RowBytes();
    for (size_t i = 0; i < rowFloats; ++i) {
      float value = 0;
      for (size_t k = 0; k < taps.weights.size(); ++k) {
        value += taps.weights[k] * rows[(static_cast<size_t>(taps.first) + k) * rowFloats + i];
      }
      out[i] = static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L));
    }
  }
  return result;
}

}  // namespace parvane
