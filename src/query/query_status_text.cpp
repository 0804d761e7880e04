// Status texts of the prize query, from the GBK wordings in prize_texts.h.
#include "query/query_status_text.h"

#include <cstdio>

#include "query/prize_texts.h"
#include "web/reply_ceiling.h"

namespace parvane {

namespace {

// Builds the banner's status line as GBK bytes: a clock prefix, then the waiting text or the
// wording picked by the outcome's kind, and behind a prize count what changed since the query
// before. No state is kept between calls. Each text is put together from its arguments and the
// fixed byte strings alone.
Text ClockPrefix(ClockTime at) {
  char prefix[16];
  // The remainders hold each number to three characters, sign included, so the longest prefix is
  // 12 characters plus the terminator and fits; 9:05:07 gives "09:05:07 ".
  std::snprintf(prefix, sizeof prefix, "%02d:%02d:%02d ", at.hour % 100, at.minute % 100, at.second % 100);
  return prefix;
}

Text OutcomeWording(const QueryOutcome& outcome) {
  switch (outcome.kind) {
    case QueryOutcomeKind::kPrizes:
      return JoinTexts(texts::kStatusPrizesBefore, std::to_string(outcome.prizes), texts::kStatusPrizesAfter);
    case QueryOutcomeKind::kNoPrizes:
      return texts::kStatusNoPrizes;
    case QueryOutcomeKind::kServerStatus:
      return JoinTexts(texts::kStatusServerStatus, outcome.status);
    case QueryOutcomeKind::kTimedOut:
      return texts::kStatusTimedOut;
    case QueryOutcomeKind::kTooLarge:
      return JoinTexts(texts::kStatusTooLargeBefore, std::to_string(kReplyBodyCeilingMiB), texts::kStatusTooLargeAfter);
    case QueryOutcomeKind::kNoReply:
      break;
  }
  return texts::kStatusNoReply;
}

// "，K 项有变化" or "，无变化", then "，M 项不再出现" when prizes are gone.
Text ChangesWording(const PrizeChanges& changes) {
  // The two parts are independent: nothing marked and 2 gone gives the unchanged wording followed
  // by the gone wording.
  Text wording = changes.marked.empty() ? Text(texts::kStatusUnchanged)
                                        : JoinTexts(texts::kStatusListComma, std::to_string(changes.marked.size()),
                                                    texts::kStatusChangedAfter);
  if (changes.gone > 0) {
    wording += JoinTexts(texts::kStatusListComma, std::to_string(changes.gone), texts::kStatusGoneAfter);
  }
  return wording;
}

}  // namespace

ClockTime ClockTimeOf(int64_t localMs) {
  const int64_t secondOfDay = (localMs % kDayMs + kDayMs) % kDayMs / 1000;
  return {static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
          static_cast<int>(secondOfDay % 60)};
}

Text QueryWaitingText(ClockTime startedAt) { return JoinTexts(ClockPrefix(startedAt), texts::kStatusWaiting); }

Text QueryOutcomeText(ClockTime endedAt, const QueryOutcome& outcome, const std::optional<PrizeChanges>& changes) {
  Text text = JoinTexts(ClockPrefix(endedAt), OutcomeWording(outcome));
  if (outcome.kind == QueryOutcomeKind::kPrizes && changes) text += ChangesWording(*changes);
  return text;
}

}  // namespace parvane
