// Pairing two queries' rows by prize name and occurrence.
#include "list/prize_changes.h"

#include <map>
#include <string_view>

#include "list/prize_rows.h"

namespace parvane {

PrizeChanges ComparePrizeRows(std::span<const TextArray> earlier, std::span<const TextArray> newest) {
  // The earlier rows of each name, in order; each newest row of that name
  // takes the next one.
  std::map<std::string_view, std::vector<size_t>> earlierByName;
  for (size_t row = 0; row < earlier.size(); ++row) {
    earlierByName[CellOfRow(earlier, row, kNameColumn)].push_back(row);
  }
  std::map<std::string_view, size_t> taken;

  PrizeChanges changes;
  for (size_t i = 0; i < newest.size(); ++i) {
    const std::string_view name = CellOfRow(newest, i, kNameColumn);
    const auto found = earlierByName.find(name);
    size_t& occurrence = taken[name];
    const bool paired = found != earlierByName.end() && occurrence < found->second.size();
    if (!paired || !SameQuantities(earlier, found->second[occurrence], newest, i)) changes.marked.push_back(i);
    ++occurrence;
  }
  for (const auto& [name, rows] : earlierByName) {
    const auto used = taken.find(name);
    const size_t pairs = used == taken.end() ? 0 : used->second;
    if (rows.size() > pairs) changes.gone += rows.size() - pairs;
  }
  return changes;
}

}  // namespace parvane
