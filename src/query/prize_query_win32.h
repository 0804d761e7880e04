#pragma once
// The prize query: asks the prize-draw service, appends one report line per
// prize to the report log and has the prize list rebuilt, telling in the
// query status what it does and what it got.

#include <optional>

#include "list/prize_changes.h"
#include "query/query_outcome.h"
#include "text/values.h"

namespace parvane {

// The window a query shows itself in: each part does nothing once that
// window is gone (the fetch dispatches messages, so it can close meanwhile).
struct QueryView {
  void (*showStatus)(const Text& text) = nullptr;
  void (*appendToReportLog)(const Text& text) = nullptr;
  // Rebuilds the list from the whole report log for the query that ended as
  // end tells (the rows it added marked with its time, the prize windows
  // told its outcome); what it changed, or nothing where the window is gone.
  std::optional<PrizeChanges> (*rebuildPrizeList)(const QueryEnd& end) = nullptr;
};

void PrizeQuery(const QueryView& view);

}  // namespace parvane
