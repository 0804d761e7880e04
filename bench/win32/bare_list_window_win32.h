#pragma once
// The baseline of the overview's own windows: a bare window whose only part
// is an owner-data report list of another list's place, columns and number
// of rows, each cell a fixed text, without custom draw; when the window is
// resized its list keeps the margins it had. What the platform alone takes
// to make, show, paint or resize such a window.

#include <windows.h>

namespace parvane::bench {

// A hidden bare window of style, owned by owner, at left and top (screen
// pixels; CW_USEDEFAULT leaves them to the system) and as wide and high as
// given, with a list like like: at its place in its parent's client area,
// its columns' widths and its number of rows. nullptr when it cannot be made.
HWND MakeBareListWindow(HWND owner, DWORD style, int left, int top, int width, int height, HWND like);

}  // namespace parvane::bench
