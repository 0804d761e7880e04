// Rows of the prize list as clipboard text.
#include "list/copied_rows.h"

namespace parvane {

Text CopiedRowsText(const std::vector<TextArray>& rows) {
  Text text;
  for (size_t row = 0; row < rows.size(); ++row) {
    if (row > 0) text += "\r\n";
    for (size_t cell = 0; cell < rows[row].size(); ++cell) {
      if (cell > 0) text += '\t';
      text += rows[row][cell];
    }
  }
  return text;
}

}  // namespace parvane
