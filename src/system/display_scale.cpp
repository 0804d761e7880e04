// The display scale's rounding.
#include "system/display_scale.h"

#include <cstdint>

namespace parvane {

int RescaledPixels(int value, int fromDpi, int toDpi) {
  if (value < 0) return -RescaledPixels(-value, fromDpi, toDpi);
  // Multiplied in 64 bits, since the product of two ints can overflow an int.
  const int64_t product = static_cast<int64_t>(value) * toDpi;
  int64_t quotient = product / fromDpi;
  const int64_t twiceRemainder = 2 * (product % fromDpi);
  // 507 from 96 to 144 DPI leaves 760 and exactly a half, and stays at the even 760; 509 gives
  // 763.5 and goes up to 764.
  if (twiceRemainder > fromDpi || (twiceRemainder == fromDpi && quotient % 2 != 0)) ++quotient;
  return static_cast<int>(quotient);
}

}  // namespace parvane
