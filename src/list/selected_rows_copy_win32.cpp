// The selected items of a list, their texts on the clipboard.
#include "list/selected_rows_copy_win32.h"

#include <commctrl.h>

#include <utility>
#include <vector>

#include "list/clipboard_win32.h"
#include "list/copied_rows.h"

namespace parvane {

void CopySelectedListRows(HWND list, std::span<const TextArray> rows, size_t columns) {
  std::vector<TextArray> selected;
  for (int item = ListView_GetNextItem(list, -1, LVNI_SELECTED); item >= 0;
       item = ListView_GetNextItem(list, item, LVNI_SELECTED)) {
    if (static_cast<size_t>(item) >= rows.size()) continue;
    TextArray cells = rows[static_cast<size_t>(item)];
    cells.resize(columns);
    selected.push_back(std::move(cells));
  }
  if (!selected.empty()) PutTextOnClipboard(GetAncestor(list, GA_ROOT), CopiedRowsText(selected));
}

}  // namespace parvane
