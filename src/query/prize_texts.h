#pragma once
// The prize query's fixed texts: the service path, the marker pairs that
// surround each value in the service's reply, and the query status, as GBK
// bytes.

namespace parvane::texts {

inline constexpr char kServicePath[] =
    "/cola/lotteryquery?component_id=1690,1680,1681,1682,1686,1688,1689,1690&callback";

// The name's right marker starts at the comma behind its closing quote, so a
// captured name ends in that quote; the report line drops every quote.
inline constexpr char kNameLeft[] = "award_name\": \"";
inline constexpr char kNameRight[] = ",\"award_type";
inline constexpr char kRemainingLeft[] = ",\"interval_rest_num\": \"";
inline constexpr char kRemainingRight[] = "\",\"param\": \"";
inline constexpr char kTotalLeft[] = "\"interval_num\": \"";
inline constexpr char kTotalRight[] = "\",\"";

// The query status in the banner: each text follows the clock time "HH:MM:SS ".
inline constexpr char kStatusWaiting[] = "\xD5\xFD\xD4\xDA\xB2\xE9\xD1\xAF\xA1\xAD";       // 正在查询…
inline constexpr char kStatusPrizesBefore[] = "\xB2\xE9\xD1\xAF\xCD\xEA\xB3\xC9\xA3\xAC";  // 查询完成，(N)
inline constexpr char kStatusPrizesAfter[] = " \xCF\xEE\xBD\xB1\xC6\xB7";                  // (N) 项奖品
// Behind "N 项奖品", against the query before: "，K 项有变化" or "，无变化",
// then "，M 项不再出现" when M > 0.
inline constexpr char kStatusListComma[] = "\xA3\xAC";                                   // ，
inline constexpr char kStatusChangedAfter[] = " \xCF\xEE\xD3\xD0\xB1\xE4\xBB\xAF";       // (K) 项有变化
inline constexpr char kStatusUnchanged[] = "\xA3\xAC\xCE\xDE\xB1\xE4\xBB\xAF";           // ，无变化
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
// 查询失败：回复超过 (N) MB, N the body ceiling in MiB
inline constexpr char kStatusTooLargeBefore[] =
    "\xB2\xE9\xD1\xAF\xCA\xA7\xB0\xDC\xA3\xBA\xBB\xD8\xB8\xB4\xB3\xAC\xB9\xFD ";
inline constexpr char kStatusTooLargeAfter[] = " MB";

}  // namespace parvane::texts
