// The time and the failed-query note behind a prize window's summary line,
// from the GBK texts in history_texts.h and the query status's wording.
#include "history/summary_time.h"

#include <algorithm>

#include "history/history_texts.h"
#include "history/summary_text.h"
#include "query/query_status_text.h"

namespace parvane {

void SummaryTime::OnQueryEnded(const QueryEnd& end) {
  if (end.outcome.kind == QueryOutcomeKind::kPrizes) {
    note_.reset();
  } else {
    note_ = end;
  }
}

void SummaryTime::AppendTo(Text& summary, std::span<const QueryMark> marks) const {
  // The program marks only queries that added rows; a mark that added none
  // says nothing of the figures.
  const auto listed =
      std::find_if(marks.rbegin(), marks.rend(), [](const QueryMark& mark) { return mark.endRow > mark.firstRow; });
  if (listed != marks.rend()) summary += JoinTexts(texts::kSummaryAsOf, ClockText(listed->endedAtMs, true));
  if (note_) {
    summary += JoinTexts(texts::kSummaryNoteBefore, QueryOutcomeText(ClockTimeOf(note_->endedAtMs), note_->outcome));
  }
}

}  // namespace parvane
