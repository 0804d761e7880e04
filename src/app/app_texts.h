#pragma once
// The texts of the main window, its controls and start-up, as GBK bytes.

namespace parvane::texts {

// "  Parvane-Olmsrow www.olmsrow.example-BY:Tessik QQ：10000": two spaces, the
// program, the maker, the maker's host, the author and the contact number.
inline constexpr char kMainWindowTitle[] =
    "  Parvane-Olmsrow www.olmsrow.example-BY:Tessik QQ\xA3\xBA" "10000";

inline constexpr char kSimSun[] = "\xCB\xCE\xCC\xE5";  // 宋体
// →Corvent官方网站：
inline constexpr char kSiteLabelLeft[] = "\xA1\xFA" "Corvent\xB9\xD9\xB7\xBD\xCD\xF8\xD5\xBE\xA3\xBA";
// Corvent官方网站←
inline constexpr char kSiteLabelRight[] = "Corvent\xB9\xD9\xB7\xBD\xCD\xF8\xD5\xBE\xA1\xFB";
inline constexpr char kSiteAddress[] = "http://www.corvent.example/?YTAG=parvane";
inline constexpr char kQueryButton[] = "\xB0\xB4\xC5\xA5";  // 按钮

// 载入启动窗口失败
inline constexpr char kMainWindowFailed[] = "\xD4\xD8\xC8\xEB\xC6\xF4\xB6\xAF\xB4\xB0\xBF\xDA\xCA\xA7\xB0\xDC";

// The query status in the banner: each text follows the clock time "HH:MM:SS ".
inline constexpr char kStatusWaiting[] = "\xD5\xFD\xD4\xDA\xB2\xE9\xD1\xAF\xA1\xAD";  // 正在查询…
inline constexpr char kStatusPrizesBefore[] = "\xB2\xE9\xD1\xAF\xCD\xEA\xB3\xC9\xA3\xAC";  // 查询完成，(N)
inline constexpr char kStatusPrizesAfter[] = " \xCF\xEE\xBD\xB1\xC6\xB7";                   // (N) 项奖品
// Behind "N 项奖品", against the query before: "，K 项有变化" or "，无变化",
// then "，M 项不再出现" when M > 0.
inline constexpr char kStatusListComma[] = "\xA3\xAC";                                    // ，
inline constexpr char kStatusChangedAfter[] = " \xCF\xEE\xD3\xD0\xB1\xE4\xBB\xAF";          // (K) 项有变化
inline constexpr char kStatusUnchanged[] = "\xA3\xAC\xCE\xDE\xB1\xE4\xBB\xAF";             // ，无变化
inline constexpr char kStatusGoneAfter[] = " \xCF\xEE\xB2\xBB\xD4\xD9\xB3\xF6\xCF\xD6";  // (M) 项不再出现
// 查询完成，回复中没有奖品
inline constexpr char kStatusNoPrizes[] =
    "\xB2\xE9\xD1\xAF\xCD\xEA\xB3\xC9\xA3\xAC\xBB\xD8\xB8\xB4\xD6\xD0\xC3\xBB\xD3\xD0\xBD\xB1\xC6\xB7";
// 查询失败：服务器返回 (STATUS)
inline constexpr char kStatusServerStatus[] =
    "\xB2\xE9\xD1\xAF\xCA\xA7\xB0\xDC\xA3\xBA\xB7\xFE\xCE\xF1\xC6\xF7\xB7\xB5\xBB\xD8 ";
// 查询失败：无法连接服务器
inline constexpr char kStatusNoReply[] =
    "\xB2\xE9\xD1\xAF\xCA\xA7\xB0\xDC\xA3\xBA\xCE\xDE\xB7\xA8\xC1\xAC\xBD\xD3\xB7\xFE\xCE\xF1\xC6\xF7";
// 查询失败：服务器 60 秒未答复
inline constexpr char kStatusTimedOut[] =
    "\xB2\xE9\xD1\xAF\xCA\xA7\xB0\xDC\xA3\xBA\xB7\xFE\xCE\xF1\xC6\xF7 60 \xC3\xEB\xCE\xB4\xB4\xF0\xB8\xB4";

}  // namespace parvane::texts
