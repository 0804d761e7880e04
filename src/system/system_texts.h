#pragma once
// The texts the window base adds to the program's windows, as GBK bytes.

namespace parvane::texts {

// The system menu's entry that keeps a window above other programs' windows.
inline constexpr char kAlwaysOnTop[] = "\xD7\xDC\xD4\xDA\xD7\xEE\xC7\xB0";  // 总在最前

}  // namespace parvane::texts
