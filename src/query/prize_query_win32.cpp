// The prize query: fetch the service's reply, cut the three values of every
// prize out of it, append one report line per prize to the report log,
// rebuild the prize list from the whole log, and tell in the query status
// what the query is doing and then what it got, and what changed since the
// query before. The clock is read once as the query ends, so that its
// status, the mark of the rows it added and the prize windows' summary
// lines tell the same second.
#include "query/prize_query_win32.h"

#include "match/extract_between.h"
#include "query/prize_texts.h"
#include "query/query_outcome.h"
#include "query/query_status_text.h"
#include "query/report_lines.h"
#include "query/service_address.h"
#include "system/local_clock_win32.h"
#include "web/fetch_page.h"

namespace parvane {

void PrizeQuery(const QueryView& view) {
  view.showStatus(QueryWaitingText(ClockTimeOf(LocalClockMs())));

  // Every fetch option at its default; the reply is read as system code page
  // text without conversion. The response headers are read back only for
  // their status line: the fetch fetches them whether asked or not. The
  // fetch dispatches window messages while it waits, so a refresh can run a
  // whole nested query here, status included.
  Text url = ServiceAddress();
  Text responseHeaders;
  const Text reply = ToText(FetchPage(url, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                      std::nullopt, &responseHeaders));

  TextArray names;
  TextArray remaining;
  TextArray totals;
  ExtractBetween(reply, texts::kNameLeft, texts::kNameRight, names);
  ExtractBetween(reply, texts::kRemainingLeft, texts::kRemainingRight, remaining);
  ExtractBetween(reply, texts::kTotalLeft, texts::kTotalRight, totals);

  // The lines go into the log as one text, the same log as line by line,
  // with one append instead of one per prize. Once the window has been
  // closed during the fetch, these do nothing.
  const TextArray lines = ReportLines(names, remaining, totals);
  Text joined;
  for (const Text& line : lines) joined += line;
  if (!joined.empty()) view.appendToReportLog(joined);
  const QueryEnd end{LocalClockMs(), OutcomeOfQuery(reply, responseHeaders, lines.size())};
  const std::optional<PrizeChanges> changes = view.rebuildPrizeList(end);
  view.showStatus(QueryOutcomeText(ClockTimeOf(end.endedAtMs), end.outcome, changes));
}

}  // namespace parvane
