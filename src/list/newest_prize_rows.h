#pragma once
// Which rows of the prize list the newest query added, and which of them it
// changed or added against the query before: the prize list is rebuilt from
// the whole log after every query, and only the rows behind the ones it held
// before are new. Kept from one rebuild to the next is only what the next
// comparison and the marks need: where the newest query's rows begin and
// end, and which of them are marked.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "list/prize_changes.h"
#include "text/values.h"

namespace parvane {

struct NewestRowsUpdate {
  bool added = false;                   // the list gained rows: the newest query's
  std::optional<PrizeChanges> changes;  // when an earlier query had added rows too
};

class NewestPrizeRows {
 public:
  // Takes all rows of the rebuilt list. Rows behind the ones the list held
  // at the last call are the newest query's: they are compared with the rows
  // of the query that added rows before them, and their changed and new rows
  // become the marked ones. No rows added: the marks stay. Fewer rows than
  // before (a log that was replaced) start over with nothing to compare.
  NewestRowsUpdate Update(std::span<const TextArray> rows);

  // The first row of the newest query that added rows (0 before any).
  size_t first() const { return first_; }
  bool IsMarked(size_t row) const;

 private:
  size_t first_ = 0;            // the newest query's rows: first_ up to end_
  size_t end_ = 0;              // (an empty range: none to compare with)
  std::vector<size_t> marked_;  // rows of the list, in order
};

}  // namespace parvane
