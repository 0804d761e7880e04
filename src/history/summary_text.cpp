// The summary of a prize's history in words, from the GBK texts in
// history_texts.h.
#include "history/summary_text.h"

#include <cstdio>
#include <string>

#include "history/history_texts.h"

namespace parvane {

namespace {

// The local day a local time falls on, counted from 1601-01-01.
int64_t LocalDayOf(int64_t localMs) { return localMs / kDayMs - (localMs % kDayMs < 0 ? 1 : 0); }

Text Shown(const Text& quantity) { return quantity.empty() ? Text(texts::kHistoryNoQuantity) : quantity; }

Text OutcomeWording(const PrizeSummary& summary) {
  switch (summary.outcome) {
    case PrizeOutcome::kGone:
      return JoinTexts(texts::kHistoryComma, texts::kHistoryGone);
    case PrizeOutcome::kSoldOut:
      return JoinTexts(texts::kHistoryComma, texts::kHistorySoldOutBefore, ClockText(summary.soldOutAtMs, true),
                       texts::kHistorySoldOutAfter);
    case PrizeOutcome::kFalling: {
      Text wording = JoinTexts(texts::kHistoryComma, texts::kHistoryPaceBefore, PaceNumberText(summary.perMinute),
                               texts::kHistoryPaceAfter);
      if (summary.runsOutAtMs) {
        wording += JoinTexts(texts::kHistoryComma, texts::kHistoryRunsOutBefore,
                             RunOutClockText(*summary.runsOutAtMs, summary.newestAtMs), texts::kHistoryRunsOutAfter);
      }
      return wording;
    }
    case PrizeOutcome::kUnchanged:
      return JoinTexts(texts::kHistoryComma, texts::kHistoryUnchanged);
    case PrizeOutcome::kNoPace:
      break;
  }
  return {};
}

}  // namespace

Text ClockText(int64_t localMs, bool withSeconds) {
  const ClockTime at = ClockTimeOf(localMs);
  char clock[16];
  if (withSeconds) {
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", at.hour, at.minute, at.second);
  } else {
    std::snprintf(clock, sizeof clock, "%02d:%02d", at.hour, at.minute);
  }
  return clock;
}

Text RunOutClockText(int64_t runsOutAtMs, int64_t newestAtMs) {
  Text clock = ClockText(runsOutAtMs, false);
  return LocalDayOf(runsOutAtMs) > LocalDayOf(newestAtMs) ? JoinTexts(texts::kHistoryTomorrow, clock) : clock;
}

Text PaceNumberText(double perMinute) {
  char number[64];
  // Stops at the first precision that shows a digit other than 0: 12.34 gives 12.3 at once, while
  // 0.04 reads 0.0 with one decimal and so becomes 0.04.
  for (int decimals = 1; decimals <= 3; ++decimals) {
    std::snprintf(number, sizeof number, "%.*f", decimals, perMinute);
    if (Text(number).find_first_of("123456789") != Text::npos) return number;
  }
  // Slower than half a thousandth a minute: its upper bound rather than a 0
  // that would say it is not falling.
  return "0.001";
}

Text SummaryText(const PrizeSummary& summary) {
  return JoinTexts(texts::kHistoryListedBefore, std::to_string(summary.queries), texts::kHistoryListedAfter,
                   texts::kHistoryComma, texts::kHistoryRemainingBefore, Shown(summary.firstRemaining),
                   texts::kHistoryRemainingArrow, Shown(summary.newestRemaining), OutcomeWording(summary));
}

}  // namespace parvane
