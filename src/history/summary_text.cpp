// The summary of a prize's history in words, from the GBK texts in
// history_texts.h.
#include "history/summary_text.h"

#include <cstdio>
#include <string>

#include "history/history_texts.h"

namespace parvane {

namespace {

// Turns a summary's figures into one sentence. SummaryText joins the query count and the first and
// newest quantities, then appends what OutcomeWording adds for the outcome, which in turn formats
// times with ClockText and the pace with PaceNumberText. Nothing is kept between calls.
constexpr int64_t kDayMs = int64_t{24} * 60 * 60 * 1000;

Text Shown(const Text& quantity) { return quantity.empty() ? Text(texts::kHistoryNoQuantity) : quantity; }

// Each wording brings its own leading comma, so SummaryText can append it directly; without a pace
// the result is empty and the sentence simply ends.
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
        wording += JoinTexts(texts::kHistoryComma, texts::kHistoryRunsOutBefore, ClockText(*summary.runsOutAtMs, false),
                             texts::kHistoryRunsOutAfter);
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
  // The remainder of a negative count is negative, so a day is added and the remainder taken
  // again: -1000 ms becomes 86399000, second 86399, or 23:59:59.
  const int64_t secondOfDay = (localMs % kDayMs + kDayMs) % kDayMs / 1000;
  const int hour = static_cast<int>(secondOfDay / 3600);
  const int minute = static_cast<int>(secondOfDay / 60 % 60);
  const int second = static_cast<int>(secondOfDay % 60);
  char clock[16];
  if (withSeconds) {
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", hour, minute, second);
  } else {
    std::snprintf(clock, sizeof clock, "%02d:%02d", hour, minute);
  }
  return clock;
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
