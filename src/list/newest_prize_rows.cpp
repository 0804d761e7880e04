// The newest query's rows of the prize list, from one rebuild to the next.
#include "list/newest_prize_rows.h"

#include <algorithm>

namespace parvane {

// Treats the rows past the previous end_ as the newest query's, compares them with the range
// before, then moves first_ and end_ on for the next call.
NewestRowsUpdate NewestPrizeRows::Update(std::span<const TextArray> rows) {
  if (rows.size() < end_) {
    first_ = end_ = rows.size();
    marked_.clear();
  }
  if (rows.size() == end_) return {};

  NewestRowsUpdate update{true, std::nullopt};
  const std::span<const TextArray> earlier = rows.subspan(first_, end_ - first_);
  const std::span<const TextArray> newest = rows.subspan(end_);
  marked_.clear();
  if (!earlier.empty()) {
    PrizeChanges changes = ComparePrizeRows(earlier, newest);
    // Positions count from the newest rows, so end_ turns them into list rows: 2 with end_ 10 is
    // row 12.
    for (const size_t at : changes.marked) marked_.push_back(end_ + at);
    update.changes = std::move(changes);
  }
  first_ = end_;
  end_ = rows.size();
  return update;
}

bool NewestPrizeRows::IsMarked(size_t row) const { return std::binary_search(marked_.begin(), marked_.end(), row); }

}  // namespace parvane
