#pragma once
// A prize's trend drawn small, in a list cell: a step line of the remaining
// quantity over the course's points, from 0 at the bottom to the chart's
// top at the top, the newest point stressed, in the history chart's
// colours. Drawn in whole device pixels, so it is crisp at every scale; at
// most one vertical and one horizontal stroke per pixel column, so a course
// of many points costs no more than the cell is wide.

#include <windows.h>

#include "history/history_rows.h"

namespace parvane {

// Draws data into cell (device pixels of dc), inset by a margin; the
// background is left as it is. dpi sets the margin and the line's width.
void DrawSparkline(HDC dc, const RECT& cell, const ChartData& data, int dpi);

}  // namespace parvane
