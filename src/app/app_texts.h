#pragma once
// The texts of the main window, its controls and start-up, as GBK bytes.

namespace parvane::texts {

// "  Parvane-Olmsrow www.olmsrow.example-BY:Tessik QQ：10000": two spaces, the
// program, the maker, the maker's host, the author and the contact number.
inline constexpr char kMainWindowTitle[] =
    "  Parvane-Olmsrow www.olmsrow.example-BY:Tessik QQ\xA3\xBA" "10000";

inline constexpr char kListMenu[] = "\xB2\xCB\xB5\xA5";                         // 菜单
inline constexpr char kRefreshMenuItem[] = "\xCB\xA2\xD0\xC2\xC1\xD0\xB1\xED";  // 刷新列表

inline constexpr char kColumnName[] = "\xC9\xCC\xC6\xB7\xC3\xFB\xB3\xC6";       // 商品名称
inline constexpr char kColumnTotal[] = "\xD7\xDC\xCA\xFD\xC1\xBF";              // 总数量
inline constexpr char kColumnRemaining[] = "\xCA\xA3\xD3\xE0\xCA\xFD\xC1\xBF";  // 剩余数量

inline constexpr char kSimSun[] = "\xCB\xCE\xCC\xE5";  // 宋体
// →Corvent官方网站：
inline constexpr char kSiteLabelLeft[] = "\xA1\xFA" "Corvent\xB9\xD9\xB7\xBD\xCD\xF8\xD5\xBE\xA3\xBA";
// Corvent官方网站←
inline constexpr char kSiteLabelRight[] = "Corvent\xB9\xD9\xB7\xBD\xCD\xF8\xD5\xBE\xA1\xFB";
inline constexpr char kSiteAddress[] = "http://www.corvent.example/?YTAG=parvane";
inline constexpr char kQueryButton[] = "\xB0\xB4\xC5\xA5";  // 按钮

// 载入启动窗口失败
inline constexpr char kMainWindowFailed[] = "\xD4\xD8\xC8\xEB\xC6\xF4\xB6\xAF\xB4\xB0\xBF\xDA\xCA\xA7\xB0\xDC";

}  // namespace parvane::texts
