#pragma once
// The texts of the prize overview, as GBK bytes: its caption, column titles, the
// run-out column's words and its summary line.

namespace parvane::texts {

// The overview window's caption.
inline constexpr char kOverviewCaption[] = "\xBD\xB1\xC6\xB7\xB8\xC5\xC0\xC0";  // 奖品概览

inline constexpr char kOverviewColumnName[] = "\xBD\xB1\xC6\xB7";                          // 奖品
inline constexpr char kOverviewColumnTotal[] = "\xD7\xDC\xCA\xFD\xC1\xBF";                 // 总数量
inline constexpr char kOverviewColumnRemaining[] = "\xCA\xA3\xD3\xE0\xCA\xFD\xC1\xBF";     // 剩余数量
inline constexpr char kOverviewColumnPace[] = "\xC3\xBF\xB7\xD6\xD6\xD3\xBC\xF5\xC9\xD9";  // 每分钟减少
inline constexpr char kOverviewColumnRunsOut[] = "\xD4\xA4\xBC\xC6\xB3\xE9\xCD\xEA";       // 预计抽完
inline constexpr char kOverviewColumnTrend[] = "\xD7\xDF\xCA\xC6";                         // 走势

// The run-out column of a prize that is not falling.
inline constexpr char kOverviewSoldOut[] = "\xD2\xD1\xB3\xE9\xCD\xEA";       // 已抽完
inline constexpr char kOverviewUnchanged[] = "\xCE\xB4\xB1\xE4\xBB\xAF";     // 未变化
inline constexpr char kOverviewGone[] = "\xB2\xBB\xD4\xD9\xB3\xF6\xCF\xD6";  // 不再出现

// "N 项奖品", "，K 项在减少", "，最快抽完：NAME 约 HH:MM", "，均未变化".
inline constexpr char kOverviewComma[] = "\xA3\xAC";                                          // ，
inline constexpr char kOverviewPrizesAfter[] = " \xCF\xEE\xBD\xB1\xC6\xB7";                   // (N) 项奖品
inline constexpr char kOverviewFallingAfter[] = " \xCF\xEE\xD4\xDA\xBC\xF5\xC9\xD9";          // (K) 项在减少
inline constexpr char kOverviewSoonestBefore[] = "\xD7\xEE\xBF\xEC\xB3\xE9\xCD\xEA\xA3\xBA";  // 最快抽完：(NAME)
inline constexpr char kOverviewSoonestAt[] = " \xD4\xBC ";                                    // (NAME) 约 (HH:MM)
inline constexpr char kOverviewAllUnchanged[] = "\xBE\xF9\xCE\xB4\xB1\xE4\xBB\xAF";           // 均未变化

}  // namespace parvane::texts
