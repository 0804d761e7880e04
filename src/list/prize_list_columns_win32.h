#pragma once
// The prize list control's look: colours, grid lines, full-row selection and
// the three columns, at the window's display scale.

#include <windows.h>

namespace parvane {

// The number of columns: name, total quantity, remaining quantity.
inline constexpr int kPrizeColumnCount = 3;

// Colours, grid lines, full-row selection and the three columns, at their
// 96-DPI widths.
void SetUpPrizeList(HWND list);
// The columns at their widths for a window drawn at dpi.
void ScalePrizeColumns(HWND list, int dpi);

}  // namespace parvane
