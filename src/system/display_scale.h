#pragma once
// Display scale: every pixel figure of the window is given for a 96-DPI
// screen (100 %) and drawn at value x dpi / 96, through this one function.

namespace parvane {

// The DPI at which the window's figures are given.
inline constexpr int kStandardDpi = 96;

// value (pixels at fromDpi) at toDpi: value x toDpi / fromDpi rounded to the
// nearest whole pixel, a half to the even neighbour (so 507 at 144 DPI is
// 760); negative values scale as their magnitude does. fromDpi must be > 0.
int RescaledPixels(int value, int fromDpi, int toDpi);

// A 96-DPI figure at dpi.
inline int ScaledPixels(int value, int dpi) { return RescaledPixels(value, kStandardDpi, dpi); }

}  // namespace parvane
