// The prize query: fetch the service's reply, cut the three values of every
// prize out of it, append one report line per prize to the report log and
// rebuild the prize list from the whole log.
#include "app/prize_query_win32.h"

#include "app/main_window_win32.h"
#include "app/prize_texts.h"
#include "app/report_lines.h"
#include "app/service_address.h"
#include "match/extract_between.h"
#include "web/fetch_page.h"

namespace parvane {

void PrizeQuery() {
  // Every fetch option at its default; the reply is read as system code page
  // text without conversion. The fetch dispatches window messages while it
  // waits, so a refresh can run a whole nested query here.
  Text url = ServiceAddress();
  const Text reply = ToText(FetchPage(url));

  TextArray names;
  TextArray remaining;
  TextArray totals;
  ExtractBetween(reply, texts::kNameLeft, texts::kNameRight, names);
  ExtractBetween(reply, texts::kRemainingLeft, texts::kRemainingRight, remaining);
  ExtractBetween(reply, texts::kTotalLeft, texts::kTotalRight, totals);

  // The lines go into the log as one text, the same log as line by line,
  // with one append instead of one per prize. Once the window has been
  // closed during the fetch, these do nothing.
  Text lines;
  for (const Text& line : ReportLines(names, remaining, totals)) lines += line;
  if (!lines.empty()) AppendToReportLog(lines);
  RebuildPrizeList();
}

}  // namespace parvane
