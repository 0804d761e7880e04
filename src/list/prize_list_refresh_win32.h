#pragma once
// Bringing the prize list up to the whole report log as a person reading it
// expects: a refresh that brought new rows scrolls the newest query's rows
// into view; one that brought none leaves the list scrolled where it was.
// The selected and the focused row stay (rows are only ever added at the end).
// The list is an owner-data one: a refresh sets its row count, the rows
// themselves stay in the store.

#include <windows.h>

#include <optional>
#include <span>

#include "text/values.h"

#include "list/newest_prize_rows.h"
#include "list/prize_changes.h"

namespace parvane {

// Gives list the count of rows, just brought up to the log, and has newest
// take them.
// After a refresh that added rows the newest query's first row is the list's top row where the
// rows from it on fill the view, else the list is scrolled to its end.
// Returns what the newest query changed when it added rows and an earlier
// query had added rows too.
std::optional<PrizeChanges> RefreshPrizeList(HWND list, std::span<const TextArray> rows, NewestPrizeRows& newest);

}  // namespace parvane
