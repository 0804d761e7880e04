// The query status: the outcome told from what the fetch hands back, and its
// GBK wording behind the clock time.
#include <gtest/gtest.h>

#include "query/query_outcome.h"
#include "query/query_status_text.h"
#include "web/reply_ceiling.h"
#include "web/web_texts.h"

namespace parvane {
namespace {

// The status line, one header and the closing blank line. In the outcome cases these headers alone
// make a body count as a real reply, even where its text equals one of the fetch's own messages.
constexpr char kOkHeaders[] = "HTTP/1.1 200 OK\r\nContent-Type: text/javascript\r\n\r\n";

// The code must be exactly three digits after the version and a space, on the first line. Anything
// else gives an empty string rather than a shortened code: "2000" is not read as "200", and a line
// end right after the version stops the search before the "200" below it.
TEST(StatusCodeOf, ReadsTheCodeOfTheOpeningStatusLineOnly) {
  const struct {
    const char* headers;
    const char* code;
  } cases[] = {
      {kOkHeaders, "200"},
      {"HTTP/1.0 500 Internal Server Error\r\n\r\n", "500"},
      {"HTTP/1.1 204\r\n\r\n", "204"},   // no reason phrase
      {"HTTP/1.1 302 Found", "302"},     // no line end
      {"", ""},                          // the fetch timed out: nothing written
      {"                ", ""},          // the blanks a failed header query leaves
      {"X-A: HTTP/1.1 200 OK\r\n", ""},  // not at the start
      {"Content-Type: x\r\nHTTP/1.1 200 OK\r\n", ""},
      {"HTTP/1.1 20 OK\r\n", ""},
      {"HTTP/1.1 2000 OK\r\n", ""},
      {"HTTP/1.1 abc OK\r\n", ""},
      {"HTTP/1.1\r\n200 OK\r\n", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StatusCodeOf(c.headers), c.code) << c.headers;
}

// A status code in the headers decides first: 200 and 203 go on to the number of prizes, while
// 302, 500 and 503 give kServerStatus with that code. Without a code the body is compared with the
// two messages as a whole, and whatever matches neither is kNoReply.
TEST(OutcomeOfQuery, TellsPrizesNoneStatusNoReplyTimeOutAndTooLarge) {
  using enum QueryOutcomeKind;
  // Both messages come from the program itself, so rewording them leaves these cases valid.
  const std::string timeout = web_texts::kTimeoutMessage;
  const std::string tooLarge = TooLargeMessage();
  // The outcome's number is nonzero only for kPrizes: the 503 case passes in 2 prizes and still
  // expects 0, with the code kept as text.
  const struct {
    const char* what;
    std::string body;
    const char* headers;
    size_t prizes;
    QueryOutcome outcome;
  } cases[] = {
      {"prizes", "award_name...", kOkHeaders, 8, {kPrizes, 8, ""}},
      {"one prize", "award_name...", "HTTP/1.1 203 Non-Authoritative\r\n\r\n", 1, {kPrizes, 1, ""}},
      {"no prizes in a 200 reply", "callback({})", kOkHeaders, 0, {kNoPrizes, 0, ""}},
      {"empty 200 reply", "", kOkHeaders, 0, {kNoPrizes, 0, ""}},
      {"error status", "<html>", "HTTP/1.1 500 Internal Server Error\r\n\r\n", 0, {kServerStatus, 0, "500"}},
      {"error status with prizes in its page", "award_name", "HTTP/1.1 503 Busy\r\n\r\n", 2, {kServerStatus, 0, "503"}},
      {"redirect left as the last reply", "", "HTTP/1.1 302 Found\r\n\r\n", 0, {kServerStatus, 0, "302"}},
      {"no reply: blank headers", "", "    ", 0, {kNoReply, 0, ""}},
      {"no reply: nothing at all", "", "", 0, {kNoReply, 0, ""}},
      {"time-out", timeout, "", 0, {kTimedOut, 0, ""}},
      {"the message as a real reply's body", timeout, kOkHeaders, 0, {kNoPrizes, 0, ""}},
      {"the message's start only", timeout.substr(0, 10), "", 0, {kNoReply, 0, ""}},
      {"body past the ceiling", tooLarge, "", 0, {kTooLarge, 0, ""}},
      {"the too-large message as a real reply's body", tooLarge, kOkHeaders, 0, {kNoPrizes, 0, ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(OutcomeOfQuery(c.body, c.headers, c.prizes), c.outcome) << c.what;
}

TEST(QueryStatusText, IsTheClockTimeThenTheGbkWording) {
  using enum QueryOutcomeKind;
  // One digit in each field, so the expected 09:05:07 shows the padding with zeros.
  const ClockTime at{9, 5, 7};
  EXPECT_EQ(QueryWaitingText(at), "09:05:07 \xD5\xFD\xD4\xDA\xB2\xE9\xD1\xAF\xA1\xAD");  // 正在查询…
  // Literals are split before a digit that follows a hex escape, since the escape would take that
  // digit in too: "\xAC8" would be one value too large for a char.
  const struct {
    QueryOutcome outcome;
    const char* text;
  } cases[] = {
      // 查询完成，8 项奖品
      {{kPrizes, 8, ""},
       "09:05:07 \xB2\xE9\xD1\xAF\xCD\xEA\xB3\xC9\xA3\xAC"
       "8 \xCF\xEE\xBD\xB1\xC6\xB7"},
      {{kPrizes, 120, ""},
       "09:05:07 \xB2\xE9\xD1\xAF\xCD\xEA\xB3\xC9\xA3\xAC"
       "120 \xCF\xEE\xBD\xB1\xC6\xB7"},
      // 查询完成，回复中没有奖品
      {{kNoPrizes, 0, ""},
       "09:05:07 \xB2\xE9\xD1\xAF\xCD\xEA\xB3\xC9\xA3\xAC\xBB\xD8\xB8\xB4\xD6\xD0\xC3\xBB\xD3\xD0\xBD\xB1\xC6\xB7"},
      // 查询失败：服务器返回 500
      {{kServerStatus, 0, "500"},
       "09:05:07 \xB2\xE9\xD1\xAF\xCA\xA7\xB0\xDC\xA3\xBA\xB7\xFE\xCE\xF1\xC6\xF7\xB7\xB5\xBB\xD8 500"},
      // 查询失败：无法连接服务器
      {{kNoReply, 0, ""},
       "09:05:07 \xB2\xE9\xD1\xAF\xCA\xA7\xB0\xDC\xA3\xBA\xCE\xDE\xB7\xA8\xC1\xAC\xBD\xD3\xB7\xFE\xCE\xF1\xC6\xF7"},
      // 查询失败：服务器 60 秒未答复
      {{kTimedOut, 0, ""},
       "09:05:07 \xB2\xE9\xD1\xAF\xCA\xA7\xB0\xDC\xA3\xBA\xB7\xFE\xCE\xF1\xC6\xF7 60 \xC3\xEB\xCE\xB4\xB4\xF0\xB8\xB4"},
      // 查询失败：回复超过 128 MB
      {{kTooLarge, 0, ""}, "09:05:07 \xB2\xE9\xD1\xAF\xCA\xA7\xB0\xDC\xA3\xBA\xBB\xD8\xB8\xB4\xB3\xAC\xB9\xFD 128 MB"},
  };
  for (const auto& c : cases) EXPECT_EQ(QueryOutcomeText(at, c.outcome), c.text);
  // Nine characters are the eight of the time and the space behind it. The two ends of the day
  // show a 24-hour clock whose midnight is 00.
  EXPECT_EQ(QueryWaitingText({23, 59, 59}).substr(0, 9), "23:59:59 ");
  EXPECT_EQ(QueryWaitingText({0, 0, 0}).substr(0, 9), "00:00:00 ");
}

// The first member of PrizeChanges is a list whose length is told, the second a plain number: {0,
// 2, 4} and 1 read as 3 changed and 1 gone.
TEST(QueryStatusText, TellsWhatChangedBehindTheNumberOfPrizes) {
  using enum QueryOutcomeKind;
  const ClockTime at{14, 3, 11};
  // 14:03:11 查询完成，5 项奖品，3 项有变化，1 项不再出现
  EXPECT_EQ(QueryOutcomeText(at, {kPrizes, 5, ""}, PrizeChanges{{0, 2, 4}, 1}),
            "14:03:11 \xB2\xE9\xD1\xAF\xCD\xEA\xB3\xC9\xA3\xAC"
            "5 \xCF\xEE\xBD\xB1\xC6\xB7"
            "\xA3\xAC"
            "3 \xCF\xEE\xD3\xD0\xB1\xE4\xBB\xAF\xA3\xAC"
            "1 \xCF\xEE\xB2\xBB\xD4\xD9\xB3\xF6\xCF\xD6");

  // What follows the outcome's own wording.
  const std::string changed3 =
      "\xA3\xAC"
      "3 \xCF\xEE\xD3\xD0\xB1\xE4\xBB\xAF";                          // ，3 项有变化
  // Takes the place of a changed count of zero. A gone count of zero, by contrast, adds no words.
  const std::string unchanged = "\xA3\xAC\xCE\xDE\xB1\xE4\xBB\xAF";  // ，无变化
  const std::string gone12 =
      "\xA3\xAC"
      "12 \xCF\xEE\xB2\xBB\xD4\xD9\xB3\xF6\xCF\xD6";  // ，12 项不再出现
  const QueryOutcome found{kPrizes, 5, ""};
  const QueryOutcome none{kNoPrizes, 0, ""};
  const QueryOutcome failed{kServerStatus, 0, "500"};
  // An absent value and an empty PrizeChanges differ: std::nullopt adds nothing, while
  // PrizeChanges{} adds the unchanged wording.
  const struct {
    const char* what;
    const QueryOutcome* outcome;
    std::optional<PrizeChanges> changes;
    std::string after;
  } cases[] = {
      {"changed only", &found, PrizeChanges{{1, 2, 3}, 0}, changed3},
      {"nothing changed", &found, PrizeChanges{}, unchanged},
      {"nothing changed, some gone", &found, PrizeChanges{{}, 12}, unchanged + gone12},
      {"no earlier query", &found, std::nullopt, ""},
      // Only a query that found prizes says it; other outcomes keep their words.
      {"no prizes", &none, PrizeChanges{{0}, 1}, ""},
      {"server status", &failed, PrizeChanges{{0}, 1}, ""},
  };
  for (const auto& c : cases) {
    // The expected text starts from the call without changes, so this checks only what is added
    // behind it; the wording in front is pinned byte for byte by the test above.
    EXPECT_EQ(QueryOutcomeText(at, *c.outcome, c.changes), QueryOutcomeText(at, *c.outcome) + c.after) << c.what;
  }
}

}  // namespace
}  // namespace parvane
