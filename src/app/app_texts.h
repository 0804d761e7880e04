#pragma once
// The texts of the main window, its controls and start-up, as GBK bytes.

namespace parvane::texts {

// "  Parvane-Olmsrow www.olmsrow.example-BY:Tessik QQ：10000": two spaces, the
// program, the maker, the maker's host, the author and the contact number.
inline constexpr char kMainWindowTitle[] =
    "  Parvane-Olmsrow www.olmsrow.example-BY:Tessik QQ\xA3\xBA"
    "10000";

inline constexpr char kSimSun[] = "\xCB\xCE\xCC\xE5";  // 宋体
// →Corvent官方网站：
inline constexpr char kSiteLabelLeft[] =
    "\xA1\xFA"
    "Corvent\xB9\xD9\xB7\xBD\xCD\xF8\xD5\xBE\xA3\xBA";
// Corvent官方网站←
inline constexpr char kSiteLabelRight[] = "Corvent\xB9\xD9\xB7\xBD\xCD\xF8\xD5\xBE\xA1\xFB";
inline constexpr char kSiteAddress[] = "http://www.corvent.example/?YTAG=parvane";
inline constexpr char kQueryButton[] = "\xB0\xB4\xC5\xA5";  // 按钮

// 载入启动窗口失败
inline constexpr char kMainWindowFailed[] = "\xD4\xD8\xC8\xEB\xC6\xF4\xB6\xAF\xB4\xB0\xBF\xDA\xCA\xA7\xB0\xDC";

}  // namespace parvane::texts
