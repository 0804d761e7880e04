#pragma once
// Refilling the prize list from the whole report log as a person reading it
// expects: a refill that brought new rows scrolls the newest query's rows
// into view; one that brought none leaves the list scrolled where it was.
// The selected and the focused row stay (rows are only ever added at the end).

#include <windows.h>

#include <optional>
#include <string_view>

#include "app/newest_prize_rows.h"
#include "app/prize_changes.h"

namespace parvane {

// Refills list from log and has newest take the rows. After a refill that
// added rows the newest query's first row is the list's top row where the
// rows from it on fill the view, else the list is scrolled to its end.
// Returns what the newest query changed when it added rows and an earlier
// query had added rows too.
std::optional<PrizeChanges> RefreshPrizeList(HWND list, std::string_view log, NewestPrizeRows& newest);

}  // namespace parvane
