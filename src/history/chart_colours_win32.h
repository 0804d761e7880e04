#pragma once
// The colours of the program's charts of a prize's remaining quantity: the
// history window's chart and the overview's small trend lines.

#include <windows.h>

namespace parvane {

inline constexpr COLORREF kChartBackground = RGB(255, 255, 255);
inline constexpr COLORREF kChartAxis = RGB(96, 96, 96);
inline constexpr COLORREF kChartLine = RGB(255, 0, 0);
inline constexpr COLORREF kChartNewest = RGB(160, 0, 0);
inline constexpr COLORREF kChartLabel = RGB(0, 0, 0);

}  // namespace parvane
