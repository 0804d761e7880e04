#pragma once
// The prize list: a report-view list control with the three prize columns,
// filled with whole rows of GBK texts and read back cell by cell. Every text
// crosses through the list's wide messages (text/platform_text_win32.h).

#include <windows.h>

#include <vector>

#include "text/values.h"

namespace parvane {

// The number of columns: name, total quantity, remaining quantity.
inline constexpr int kPrizeColumnCount = 3;

// Colours, grid lines, full-row selection and the three columns, at their
// 96-DPI widths.
void SetUpPrizeList(HWND list);
// The columns at their widths for a window drawn at dpi.
void ScalePrizeColumns(HWND list, int dpi);
// Empties the list and puts in the rows, one repaint for them all.
void FillPrizeList(HWND list, const std::vector<TextArray>& rows);
// The texts of the columns of one list item.
TextArray PrizeListItemTexts(HWND list, int item);

}  // namespace parvane
