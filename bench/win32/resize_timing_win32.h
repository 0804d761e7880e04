#pragma once
// Resizing a window through a row of client sizes as a drag of its border
// does (WM_ENTERSIZEMOVE, the sizes, WM_EXITSIZEMOVE), each size timed from
// the resize until the window and every window in it are painted, and the
// drag's end likewise; beside a bare window of the same style, place and
// size whose only part is a list like the window's, kept at the same
// margins on each resize (bare_list_window_win32.h): what the platform
// alone takes. Only one of the two shows at a time, so neither covers the
// other; the two take turns to go first, round by round.

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "system/pixel_rect.h"

namespace parvane::bench {

struct ResizeFigures {
  std::vector<double> windowMs;  // one per size and round
  std::vector<double> bareMs;
  std::vector<double> ratios;                  // window over bare, size by size within a round
  std::vector<double> windowEndMs, bareEndMs;  // the drag's end, one per round
  std::vector<double> dragRatios;              // the whole drag, window over bare, one per round
};

// Resizes window (shown, its list a child of it) through sizes in a drag
// from the size it has, in each of rounds, and the bare window the same
// way, into figures; the window ends at the last size. The empty text, or
// what went wrong (a size not taken, a paint left over).
std::string TimeResizes(HWND window, HWND list, std::span<const PixelSize> sizes, int rounds, ResizeFigures& figures);

}  // namespace parvane::bench
