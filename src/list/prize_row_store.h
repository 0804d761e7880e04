#pragma once
// The prize list's rows, read from the report log: the main window's hidden
// multi-line edit control, where every query appends its rows as report
// lines. The store is the one store of rows that the list's cells, marks,
// copying and finding all read. The log only
// grows from one query to the next, so an update splits only the lines
// behind those split before; a log that changed otherwise is split anew.
// Either way the rows are exactly PrizeRowsFromLog of the whole log.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "text/values.h"

namespace parvane {

class PrizeRowStore {
 public:
  // Brings the rows in line with the whole log. Returns false where the log
  // did not begin with the text split before (it was replaced or cut), so
  // every row was split anew.
  bool Update(std::string_view log);

  std::span<const TextArray> rows() const { return rows_; }
  size_t size() const { return rows_.size(); }
  const TextArray& operator[](size_t row) const { return rows_[row]; }

 private:
  std::vector<TextArray> rows_;
  // The log up to the end of its last line end, and the rows of those whole
  // lines. A row behind them is the log's unfinished last line, split again
  // at each update, since more of the line may have arrived.
  Text splitText_;
  size_t wholeLineRows_ = 0;
};

}  // namespace parvane
