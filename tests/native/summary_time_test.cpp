// What ends a prize window's summary line: the newest listing query's time,
// then the note of a later query that failed or listed no prize, in the
// query status's GBK words, until a query lists prizes again.
#include "history/summary_time.h"

#include <gtest/gtest.h>

#include <vector>

#include "query_run.h"

namespace parvane {
namespace {

using test::kSecondMs;
using test::kTenOClock;

constexpr int64_t At(int hour, int minute, int second) {
  return kTenOClock + ((hour - 10) * 3600LL + minute * 60LL + second) * kSecondMs;
}

const Text kAsOf = "\xA3\xAC\xBD\xD8\xD6\xC1 ";  // ，截至
const Text kNote = "\xA3\xBB";                   // ；
// 查询失败：无法连接服务器
const Text kNoReplyWords =
    "\xB2\xE9\xD1\xAF\xCA\xA7\xB0\xDC\xA3\xBA\xCE\xDE\xB7\xA8\xC1\xAC\xBD\xD3\xB7\xFE\xCE\xF1\xC6\xF7";
// 查询失败：服务器返回 503
const Text kServer503Words = "\xB2\xE9\xD1\xAF\xCA\xA7\xB0\xDC\xA3\xBA\xB7\xFE\xCE\xF1\xC6\xF7\xB7\xB5\xBB\xD8 503";
// 查询完成，回复中没有奖品
const Text kNoPrizesWords =
    "\xB2\xE9\xD1\xAF\xCD\xEA\xB3\xC9\xA3\xAC\xBB\xD8\xB8\xB4\xD6\xD0\xC3\xBB\xD3\xD0\xBD\xB1\xC6\xB7";

using enum QueryOutcomeKind;

TEST(SummaryTime, EndsTheLineWithTheNewestListingTimeAndALaterQuerysOutcome) {
  const QueryEnd listed1403{At(14, 3, 11), {kPrizes, 1, ""}};
  const QueryEnd failed1405{At(14, 5, 40), {kNoReply, 0, ""}};
  const struct {
    const char* what;
    std::vector<QueryEnd> queries;
    Text suffix;
  } cases[] = {
      {"listed", {listed1403}, kAsOf + "14:03:11"},
      {"the newest listing query's time", {{At(9, 59, 59), {kPrizes, 1, ""}}, listed1403}, kAsOf + "14:03:11"},
      {"then failed", {listed1403, failed1405}, kAsOf + "14:03:11" + kNote + "14:05:40 " + kNoReplyWords},
      {"failed twice: the newest failure",
       {listed1403, failed1405, {At(14, 6, 0), {kServerStatus, 0, "503"}}},
       kAsOf + "14:03:11" + kNote + "14:06:00 " + kServer503Words},
      {"failed, then listed no prize",
       {listed1403, failed1405, {At(14, 6, 30), {kNoPrizes, 0, ""}}},
       kAsOf + "14:03:11" + kNote + "14:06:30 " + kNoPrizesWords},
      {"failed, then listed again", {listed1403, failed1405, {At(14, 7, 0), {kPrizes, 1, ""}}}, kAsOf + "14:07:00"},
      {"failed before any listing", {failed1405}, kNote + "14:05:40 " + kNoReplyWords},
      {"no query", {}, ""},
  };
  for (const auto& c : cases) {
    test::QueryRun run;
    SummaryTime time;
    // A query that listed prizes adds a row to the marks too.
    for (const QueryEnd& query : c.queries) {
      if (query.outcome.kind == kPrizes) run.QueryAt(query.endedAtMs, {{"Cup", "5", "5"}});
      time.OnQueryEnded(query);
    }
    Text summary = "1 \xCF\xEE\xBD\xB1\xC6\xB7";  // 1 项奖品
    time.AppendTo(summary, run.marks.marks());
    EXPECT_EQ(summary, "1 \xCF\xEE\xBD\xB1\xC6\xB7" + c.suffix) << c.what;
  }
}

TEST(SummaryTime, TakesTheTimeOfTheNewestMarkThatAddedRows) {
  test::QueryRun run;
  run.QueryAt(At(14, 3, 11), {{"Cup", "5", "5"}});
  run.QueryAt(At(14, 4, 0), {});
  Text summary;
  SummaryTime().AppendTo(summary, run.marks.marks());
  EXPECT_EQ(summary, kAsOf + "14:03:11");
}

}  // namespace
}  // namespace parvane
