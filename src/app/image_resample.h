#pragma once
// Scaling a decoded picture to another size with a smooth filter: every
// output pixel a weighted average of the source pixels around its centre
// (a tent filter, widened to cover every source pixel when reducing), so an
// enlarged picture has soft edges, never blocks of repeated pixels.

#include "app/decoded_image.h"

namespace parvane {

// The image at width x height; an empty image when either is not positive
// or the source is empty.
DecodedImage ResampledImage(const DecodedImage& image, int width, int height);

}  // namespace parvane
