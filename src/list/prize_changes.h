#pragma once
// What changed from one query's prizes to the next: the rows of the newest
// query that added report lines against the rows of the query that added
// lines before it.

#include <cstddef>
#include <span>
#include <vector>

#include "text/values.h"

namespace parvane {

struct PrizeChanges {
  // Positions in the newest query's rows, from 0 and in order, of the rows
  // that are changed (their total or remaining quantity differs from their
  // pair's) or new (they have no pair).
  std::vector<size_t> marked;
  // How many rows of the earlier query have no pair among the newest.
  size_t gone = 0;
  bool operator==(const PrizeChanges&) const = default;
};

// Each row holds the values of one report line as PrizeRowCells gives them:
// name, total, remaining (missing cells count as empty). A prize is its
// name; the n-th row of a name among the newest pairs with the n-th row of
// that name among the earlier ones.
PrizeChanges ComparePrizeRows(std::span<const TextArray> earlier, std::span<const TextArray> newest);

}  // namespace parvane
