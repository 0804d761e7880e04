// The summary of a prize's history: its outcome, the pace over the pace
// window and the run-out time; quantities, clock times and the GBK wording.
#include "history/prize_pace.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "history/summary_text.h"

namespace parvane {
namespace {

// Times here are int64_t milliseconds. The literals in the constants below are widened before
// multiplying, as the products soon outgrow a 32-bit int.
constexpr int64_t kSecondMs = 1000;
constexpr int64_t kMinuteMs = 60 * kSecondMs;
constexpr int64_t kDayMs = int64_t{24} * 60 * kMinuteMs;
// A whole number of days, so the remainder within a day is exactly the clock time given to At.
// Were it not a multiple of kDayMs, the expected clock texts below would be off.
constexpr int64_t kSomeMidnight = 154000LL * kDayMs;

// 60LL carries the sum in 64 bits. At(10, 26, 40) is the midnight plus (626 * 60 + 40) * 1000 =
// 37600000 ms. Nothing limits the arguments to one day; cases that need the next day add kDayMs or
// 1 ms to a time instead.
constexpr int64_t At(int hour, int minute, int second = 0, int ms = 0) {
  return kSomeMidnight + ((hour * 60LL + minute) * 60 + second) * kSecondMs + ms;
}

// One query's sight of the prize. The remaining quantity stays raw text, so a case can hold what
// does not read as a number, such as "" or "12a".
struct Seen {
  int64_t atMs;
  Text remaining;
};

// Builds the history in the order given, without sorting, which lets a case set the clock back.
// Name and total are the same at every point, so only the remaining quantities, the times and
// listedByNewest can make two cases differ.
PrizeHistory HistoryOf(const std::vector<Seen>& seen, bool listedByNewest) {
  PrizeHistory history{"Cup", {}, listedByNewest};
  for (const Seen& s : seen) history.points.push_back({s.atMs, "500", s.remaining});
  return history;
}

// The defaults describe a prize that the newest query lists, with no pace, no run-out time and no
// sell-out, so many cases end at their outcome. Initializers go by position: a case that sets
// listedByNewest must also spell out the three fields before it.
struct PaceCase {
  const char* what;
  std::vector<Seen> seen;
  PrizeOutcome outcome;
  double perMinute = 0;
  std::optional<int64_t> runsOutAtMs = std::nullopt;
  // 0 stands for not sold out; unlike the run-out time, this field has no empty state.
  int64_t soldOutAtMs = 0;
  bool listedByNewest = true;
};

using enum PrizeOutcome;

// The cases also fix which outcome wins when several could apply: an empty history is kNoPace even
// though listedByNewest is false, being gone wins over a remaining of 0, and a remaining of 0
// needs no second query. The sell-out time is the start of the latest unbroken run of zeros: for
// 0, 3, 0, 00 it is the third point's, and an unreadable quantity between zeros breaks the run
// too.
TEST(PrizePace, SummarizesOutcomePaceAndRunOutTime) {
  // The pace is the fall divided by the minutes, and the run-out time is the newest time plus
  // remaining over pace. In the ten-minute window, 100 to 40 from 10:10 to 10:20 is 6 a minute,
  // and 40 / 6 is 6 min 40 s, hence 10:26:40. With only an older point, 3 in 30 minutes is 0.1 a
  // minute, and 47 / 0.1 is 470 minutes, hence 18:20. After a restock only 50 to 40 counts: 5 a
  // minute, 8 minutes more. At 1 a minute, 1440 left still gets a time, while 1441 keeps its pace
  // but gets none.
  const PaceCase cases[] = {
      {"steady fall",
       {{At(10, 0), "100"}, {At(10, 1), "90"}, {At(10, 2), "80"}, {At(10, 3), "70"}, {At(10, 4), "60"}},
       kFalling,
       10,
       At(10, 10)},
      // 10:05 is 15 minutes before the newest: the window starts at 10:10.
      {"window of ten minutes",
       {{At(10, 0), "200"}, {At(10, 5), "150"}, {At(10, 10), "100"}, {At(10, 15), "60"}, {At(10, 20), "40"}},
       kFalling,
       6,
       At(10, 26, 40)},
      {"the second-newest is taken however old", {{At(10, 0), "50"}, {At(10, 30), "47"}}, kFalling, 0.1, At(18, 20)},
      {"no change", {{At(10, 0), "5"}, {At(10, 3), "5"}, {At(10, 6), "5"}}, kUnchanged},
      {"fell, then no change within the window",
       {{At(9, 0), "9"}, {At(10, 0), "5"}, {At(10, 5), "5"}, {At(10, 8), "5"}},
       kUnchanged},
      {"falling after a restock",
       {{At(10, 0), "10"}, {At(10, 1), "5"}, {At(10, 2), "50"}, {At(10, 3), "45"}, {At(10, 4), "40"}},
       kFalling,
       5,
       At(10, 12)},
      {"a restock at the newest query", {{At(10, 0), "10"}, {At(10, 1), "5"}, {At(10, 2), "50"}}, kNoPace},
      {"gone from the newest query", {{At(10, 0), "10"}, {At(10, 1), "5"}}, kGone, 0, std::nullopt, 0, false},
      {"gone after it sold out", {{At(10, 0), "0"}}, kGone, 0, std::nullopt, 0, false},
      {"reached 0", {{At(10, 0), "5"}, {At(10, 1), "0"}, {At(10, 2), "0"}}, kSoldOut, 0, std::nullopt, At(10, 1)},
      {"0 again after a restock",
       {{At(10, 0), "0"}, {At(10, 1), "3"}, {At(10, 2), "0"}, {At(10, 3), "00"}},
       kSoldOut,
       0,
       std::nullopt,
       At(10, 2)},
      {"0 again after an unknown",
       {{At(10, 0), "0"}, {At(10, 1), ""}, {At(10, 2), "0"}},
       kSoldOut,
       0,
       std::nullopt,
       At(10, 2)},
      {"0 at the only query", {{At(10, 0), "0"}}, kSoldOut, 0, std::nullopt, At(10, 0)},
      {"one query only", {{At(10, 0), "5"}}, kNoPace},
      {"no points", {}, kNoPace, 0, std::nullopt, 0, false},
      {"two queries in the same millisecond", {{At(10, 0, 0, 5), "10"}, {At(10, 0, 0, 5), "8"}}, kNoPace},
      {"two queries in the same second", {{At(10, 0, 0, 200), "10"}, {At(10, 0, 0, 700), "8"}}, kNoPace},
      {"a second apart", {{At(10, 0, 0, 200), "10"}, {At(10, 0, 1, 200), "9"}}, kFalling, 60, At(10, 0, 10, 200)},
      // Points within a second of the newest are one observation: the window
      // goes on to an older point, ten minutes or not.
      {"same second, an older point",
       {{At(9, 40, 0, 300), "28"}, {At(10, 0), "9"}, {At(10, 0, 0, 300), "8"}},
       kFalling,
       1,
       At(10, 8, 0, 300)},
      {"same millisecond, a restock between", {{At(9, 59), "5"}, {At(10, 0), "3"}, {At(10, 0), "8"}}, kNoPace},
      {"an unknown in the middle",
       {{At(10, 0), "100"}, {At(10, 1), "n/a"}, {At(10, 2), "80"}, {At(10, 3), "70"}},
       kFalling,
       10,
       At(10, 10)},
      {"an unknown second-newest", {{At(10, 0), "10"}, {At(10, 1), ""}, {At(10, 2), "8"}}, kNoPace},
      {"the newest unknown", {{At(10, 0), "10"}, {At(10, 1), "12a"}}, kNoPace},
      {"the newest empty", {{At(10, 0), "10"}, {At(10, 1), ""}}, kNoPace},
      {"a signed quantity", {{At(10, 0), "+10"}, {At(10, 1), "8"}}, kNoPace},
      {"runs out exactly 24 hours on", {{At(10, 0), "1441"}, {At(10, 1), "1440"}}, kFalling, 1, At(10, 1) + kDayMs},
      {"runs out more than 24 hours on", {{At(10, 0), "1442"}, {At(10, 1), "1441"}}, kFalling, 1},
      {"runs out years on", {{At(10, 0), "100000"}, {At(10, 1), "99999"}}, kFalling, 1},
      // How long passed across a clock set back is unknown: no pace across it.
      {"the clock set back", {{At(10, 30), "10"}, {At(10, 0), "8"}}, kNoPace},
      {"the clock set back, an older point", {{At(9, 55), "12"}, {At(10, 30), "10"}, {At(10, 0), "8"}}, kNoPace},
  };
  for (const PaceCase& c : cases) {
    const PrizeSummary summary = SummarizePrize(HistoryOf(c.seen, c.listedByNewest));
    EXPECT_EQ(summary.outcome, c.outcome) << c.what;
    // Paces such as 3 / 30 have no exact binary form, so they are compared within a tolerance; the
    // times below must match to the millisecond.
    EXPECT_NEAR(summary.perMinute, c.perMinute, 1e-9) << c.what;
    EXPECT_EQ(summary.runsOutAtMs, c.runsOutAtMs) << c.what;
    EXPECT_EQ(summary.soldOutAtMs, c.soldOutAtMs) << c.what;
    // Points with an unreadable quantity count as queries too.
    EXPECT_EQ(summary.queries, static_cast<int>(c.seen.size())) << c.what;
    // The first and newest quantities are expected as the listed text, not as parsed numbers, so
    // "12a" stays "12a". The check for empty must come first, as front() and back() on an empty
    // vector are undefined.
    EXPECT_EQ(summary.firstRemaining, c.seen.empty() ? Text() : c.seen.front().remaining) << c.what;
    EXPECT_EQ(summary.newestRemaining, c.seen.empty() ? Text() : c.seen.back().remaining) << c.what;
    EXPECT_EQ(summary.newestAtMs, c.seen.empty() ? 0 : c.seen.back().atMs) << c.what;
  }
}

// Leading zeros are accepted, but signs, spaces, separators and trailing letters make the whole
// text unreadable rather than being skipped. The upper limit lies below that of int64_t: eighteen
// nines are read, while 10^18 is refused although it would fit.
TEST(PrizePace, ReadsWholeNonNegativeDecimalNumbersOnly) {
  const struct {
    Text text;
    std::optional<int64_t> quantity;
  } cases[] = {
      {"0", 0},
      {"7", 7},
      {"007", 7},
      {"123", 123},
      {"999999999999999999", 999999999999999999},
      {"1000000000000000000", std::nullopt},
      {"", std::nullopt},
      {"12a", std::nullopt},
      {"a12", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1.5", std::nullopt},
      {"1,000", std::nullopt},
      {"\xD2\xBB", std::nullopt},  // 一
  };
  // The quotes make an empty text or a leading space visible in a failure message.
  for (const auto& c : cases) EXPECT_EQ(QuantityOf(c.text), c.quantity) << '"' << c.text << '"';
}

// Clock texts cut off the smaller units and do not round: 09:05:07.999 is still 09:05:07. The case
// of -1 needs a remainder taken downward; the plain % of C++ would give -1 instead of the last
// millisecond of the day before.
TEST(PrizeSummaryText, TellsClockTimesFromTheLocalMillisecondCount) {
  const struct {
    int64_t localMs;
    const char* minutes;
    const char* seconds;
  } cases[] = {
      {0, "00:00", "00:00:00"},
      {At(9, 5, 7, 999), "09:05", "09:05:07"},
      {At(12, 3, 5), "12:03", "12:03:05"},
      {At(23, 59, 59, 999), "23:59", "23:59:59"},
      {At(23, 59, 59, 999) + 1, "00:00", "00:00:00"},
      {-1, "23:59", "23:59:59"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClockText(c.localMs, false), c.minutes) << c.localMs;
    EXPECT_EQ(ClockText(c.localMs, true), c.seconds) << c.localMs;
  }
}

// The day of the run-out is compared with the day of the newest query, not the hours between them:
// ten minutes can cross midnight, while ten hours from 00:00 do not. Days must be counted
// downward, since division toward zero would put -1 and 0 on the same day and lose the prefix. A
// run-out at most 24 hours on can't fall later than the next day, so one word is enough.
TEST(PrizeSummaryText, TellsARunOutOnTheNextDayAsTomorrow) {
  const Text tomorrow = "\xC3\xF7\xCC\xEC ";  // 明天
  const struct {
    const char* what;
    int64_t runsOutAtMs;
    int64_t newestAtMs;
    Text text;
  } cases[] = {
      {"later the same day", At(23, 59, 59, 999), At(23, 50), "23:59"},
      {"at midnight", At(23, 59, 59, 999) + 1, At(23, 50), tomorrow + "00:00"},
      {"past midnight", At(0, 40) + kDayMs, At(23, 50), tomorrow + "00:40"},
      // The horizon's far end: a day on from just before midnight.
      {"a day on", At(23, 59, 30) + kDayMs, At(23, 59, 30), tomorrow + "23:59"},
      {"from the first moment of a day", At(10, 0), At(0, 0), "10:00"},
      {"from a time before day 0", 0, -1, tomorrow + "00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(RunOutClockText(c.runsOutAtMs, c.newestAtMs), c.text) << c.what;
}

// One decimal is used unless it would read 0.0; then more decimals appear, so 0.04 stays 0.04.
// Anything smaller still shows at least 0.001, as 0.0004 does, so a falling prize is not told as
// standing still.
TEST(PrizeSummaryText, ShowsThePaceWithOneDecimalButNeverAsZero) {
  const struct {
    double perMinute;
    const char* text;
  } cases[] = {{2.5, "2.5"},   {10, "10.0"},     {1.0 / 3, "0.3"}, {0.96, "1.0"},
               {0.04, "0.04"}, {0.004, "0.004"}, {0.0004, "0.001"}};
  for (const auto& c : cases) EXPECT_EQ(PaceNumberText(c.perMinute), c.text) << c.perMinute;
}

TEST(PrizeSummaryText, WordsEachOutcomeInGbk) {
  // Sets only what every sentence needs. The pace and the times keep the defaults of PrizeSummary
  // unless a case fills them in below.
  auto summary = [](int queries, Text first, Text newest, PrizeOutcome outcome) {
    PrizeSummary s;
    s.queries = queries;
    s.firstRemaining = std::move(first);
    s.newestRemaining = std::move(newest);
    s.outcome = outcome;
    return s;
  };
  PrizeSummary fallingToTheMinute = summary(5, "100", "60", kFalling);
  fallingToTheMinute.perMinute = 2.5;
  fallingToTheMinute.newestAtMs = At(11, 40);
  // The last millisecond of the minute: the sentence must say 12:03, not 12:04.
  fallingToTheMinute.runsOutAtMs = At(12, 3, 59, 999);
  // Copied so that only the two times differ, which leaves the word for tomorrow as the expected
  // change besides the clock time.
  PrizeSummary fallingPastMidnight = fallingToTheMinute;
  fallingPastMidnight.newestAtMs = At(23, 40);
  fallingPastMidnight.runsOutAtMs = At(0, 3) + kDayMs;
  // With no run-out time set, the sentence must end after the pace.
  PrizeSummary fallingSlowly = summary(2, "50", "47", kFalling);
  fallingSlowly.perMinute = 0.1;
  PrizeSummary soldOut = summary(3, "5", "0", kSoldOut);
  // The sell-out is told to the second, unlike the run-out estimate, and the 400 ms are dropped.
  soldOut.soldOutAtMs = At(12, 3, 5, 400);

  // The GBK bytes are escaped, so they do not depend on the encoding of the source. A hex escape
  // takes in every hex digit that follows, so a literal has to be split where a digit or a letter
  // from a to f comes right after one, as before 12:03:05.
  const struct {
    const char* what;
    PrizeSummary summary;
    Text text;
  } cases[] = {
      // 共 5 次查询列出，剩余 100 → 60，约每分钟少 2.5 个，按此速度约 12:03 抽完
      {"falling, with a run-out time", fallingToTheMinute,
       "\xB9\xB2 5 \xB4\xCE\xB2\xE9\xD1\xAF\xC1\xD0\xB3\xF6\xA3\xAC\xCA\xA3\xD3\xE0 100 \xA1\xFA 60\xA3\xAC\xD4\xBC"
       "\xC3\xBF\xB7\xD6\xD6\xD3\xC9\xD9 2.5 \xB8\xF6\xA3\xAC\xB0\xB4\xB4\xCB\xCB\xD9\xB6\xC8\xD4\xBC 12:03 \xB3\xE9"
       "\xCD\xEA"},
      // 共 5 次查询列出，剩余 100 → 60，约每分钟少 2.5 个，按此速度约 明天 00:03 抽完
      {"falling, running out after midnight", fallingPastMidnight,
       "\xB9\xB2 5 \xB4\xCE\xB2\xE9\xD1\xAF\xC1\xD0\xB3\xF6\xA3\xAC\xCA\xA3\xD3\xE0 100 \xA1\xFA 60\xA3\xAC\xD4\xBC"
       "\xC3\xBF\xB7\xD6\xD6\xD3\xC9\xD9 2.5 \xB8\xF6\xA3\xAC\xB0\xB4\xB4\xCB\xCB\xD9\xB6\xC8\xD4\xBC \xC3\xF7\xCC\xEC "
       "00:03 \xB3\xE9\xCD\xEA"},
      // 共 2 次查询列出，剩余 50 → 47，约每分钟少 0.1 个
      {"falling, no run-out time", fallingSlowly,
       "\xB9\xB2 2 \xB4\xCE\xB2\xE9\xD1\xAF\xC1\xD0\xB3\xF6\xA3\xAC\xCA\xA3\xD3\xE0 50 \xA1\xFA 47\xA3\xAC\xD4\xBC"
       "\xC3\xBF\xB7\xD6\xD6\xD3\xC9\xD9 0.1 \xB8\xF6"},
      // 共 3 次查询列出，剩余 5 → 0，已抽完（12:03:05）
      {"sold out", soldOut,
       "\xB9\xB2 3 \xB4\xCE\xB2\xE9\xD1\xAF\xC1\xD0\xB3\xF6\xA3\xAC\xCA\xA3\xD3\xE0 5 \xA1\xFA 0\xA3\xAC\xD2\xD1\xB3"
       "\xE9\xCD\xEA\xA3\xA8"
       "12:03:05\xA3\xA9"},
      // 共 2 次查询列出，剩余 7 → 7，剩余未变化
      {"unchanged", summary(2, "7", "7", kUnchanged),
       "\xB9\xB2 2 \xB4\xCE\xB2\xE9\xD1\xAF\xC1\xD0\xB3\xF6\xA3\xAC\xCA\xA3\xD3\xE0 7 \xA1\xFA 7\xA3\xAC\xCA\xA3\xD3"
       "\xE0\xCE\xB4\xB1\xE4\xBB\xAF"},
      // 共 4 次查询列出，剩余 9 → 3，最近一次查询中不再出现
      {"gone", summary(4, "9", "3", kGone),
       "\xB9\xB2 4 \xB4\xCE\xB2\xE9\xD1\xAF\xC1\xD0\xB3\xF6\xA3\xAC\xCA\xA3\xD3\xE0 9 \xA1\xFA 3\xA3\xAC\xD7\xEE\xBD"
       "\xFC\xD2\xBB\xB4\xCE\xB2\xE9\xD1\xAF\xD6\xD0\xB2\xBB\xD4\xD9\xB3\xF6\xCF\xD6"},
      // 共 1 次查询列出，剩余 ? → 12a
      {"no pace, quantities as they are", summary(1, "", "12a", kNoPace),
       "\xB9\xB2 1 \xB4\xCE\xB2\xE9\xD1\xAF\xC1\xD0\xB3\xF6\xA3\xAC\xCA\xA3\xD3\xE0 ? \xA1\xFA 12a"},
  };
  // In the last case an empty quantity becomes "?", while an unreadable one is shown as listed.
  for (const auto& c : cases) EXPECT_EQ(SummaryText(c.summary), c.text) << c.what;
}

}  // namespace
}  // namespace parvane
