// Pairing two queries' rows by prize name and occurrence.
#include "list/prize_changes.h"

#include <map>
#include <string_view>

namespace parvane {

namespace {

std::string_view Cell(const TextArray& row, size_t column) {
  return column < row.size() ? std::string_view(row[column]) : std::string_view();
}

}  // namespace

PrizeChanges ComparePrizeRows(std::span<const TextArray> earlier, std::span<const TextArray> newest) {
  // The earlier rows of each name, in order; each newest row of that name
  // takes the next one.
  std::map<std::string_view, std::vector<const TextArray*>> earlierByName;
  for (const TextArray& row : earlier) earlierByName[Cell(row, 0)].push_back(&row);
  std::map<std::string_view, size_t> taken;

  PrizeChanges changes;
  for (size_t i = 0; i < newest.size(); ++i) {
    const TextArray& row = newest[i];
    const std::string_view name = Cell(row, 0);
    const auto found = earlierByName.find(name);
    size_t& occurrence = taken[name];
    const bool paired = found != earlierByName.end() && occurrence < found->second.size();
    const bool changed = !paired || Cell(*found->second[occurrence], 1) != Cell(row, 1) ||
                         Cell(*found->second[occurrence], 2) != Cell(row, 2);
    if (changed) changes.marked.push_back(i);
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
