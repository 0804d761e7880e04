#pragma once
// The texts of a prize's history summary and of what ends both prize
// windows' summary lines, as GBK bytes.

namespace parvane::texts {

// "共 N 次查询列出，剩余 A → B", then the outcome behind another "，".
inline constexpr char kHistoryListedBefore[] = "\xB9\xB2 ";                                 // 共 (N)
inline constexpr char kHistoryListedAfter[] = " \xB4\xCE\xB2\xE9\xD1\xAF\xC1\xD0\xB3\xF6";  // (N) 次查询列出
inline constexpr char kHistoryComma[] = "\xA3\xAC";                                         // ，
inline constexpr char kHistoryRemainingBefore[] = "\xCA\xA3\xD3\xE0 ";                      // 剩余 (A)
inline constexpr char kHistoryRemainingArrow[] = " \xA1\xFA ";                              // (A) → (B)
// A quantity the query left empty.
inline constexpr char kHistoryNoQuantity[] = "?";

inline constexpr char kHistoryPaceBefore[] = "\xD4\xBC\xC3\xBF\xB7\xD6\xD6\xD3\xC9\xD9 ";     // 约每分钟少 (X)
inline constexpr char kHistoryPaceAfter[] = " \xB8\xF6";                                      // (X) 个
inline constexpr char kHistoryRunsOutBefore[] = "\xB0\xB4\xB4\xCB\xCB\xD9\xB6\xC8\xD4\xBC ";  // 按此速度约 (HH:MM)
inline constexpr char kHistoryRunsOutAfter[] = " \xB3\xE9\xCD\xEA";                           // (HH:MM) 抽完
inline constexpr char kHistoryUnchanged[] = "\xCA\xA3\xD3\xE0\xCE\xB4\xB1\xE4\xBB\xAF";       // 剩余未变化
inline constexpr char kHistorySoldOutBefore[] = "\xD2\xD1\xB3\xE9\xCD\xEA\xA3\xA8";           // 已抽完（(HH:MM:SS)
inline constexpr char kHistorySoldOutAfter[] = "\xA3\xA9";                                    // (HH:MM:SS)）
// 最近一次查询中不再出现
inline constexpr char kHistoryGone[] =
    "\xD7\xEE\xBD\xFC\xD2\xBB\xB4\xCE\xB2\xE9\xD1\xAF\xD6\xD0\xB2\xBB\xD4\xD9\xB3\xF6\xCF\xD6";

// Before a run-out time on the next day, in both prize windows.
inline constexpr char kHistoryTomorrow[] = "\xC3\xF7\xCC\xEC ";  // 明天 (HH:MM)

// The end of both prize windows' summary lines: "，截至 HH:MM:SS", then
// "；" and a later query's status where it brought no rows.
inline constexpr char kSummaryAsOf[] = "\xA3\xAC\xBD\xD8\xD6\xC1 ";  // ，截至 (HH:MM:SS)
inline constexpr char kSummaryNoteBefore[] = "\xA3\xBB";             // ；(HH:MM:SS 查询失败：…)

// The history window: its caption "奖品历史 - " and the prize's name, and
// the first column of its list (the others are the prize list's).
inline constexpr char kHistoryCaption[] = "\xBD\xB1\xC6\xB7\xC0\xFA\xCA\xB7 - ";  // 奖品历史 -
inline constexpr char kHistoryColumnTime[] = "\xCA\xB1\xBC\xE4";                  // 时间

}  // namespace parvane::texts
