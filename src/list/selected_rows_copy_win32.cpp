// The selected items of a list, their texts on the clipboard.
#include "list/selected_rows_copy_win32.h"

#include <commctrl.h>

#include "list/clipboard_win32.h"
#include "list/copied_rows.h"

namespace parvane {

void CopySelectedListRows(HWND list, const std::vector<TextArray>& texts) {
  std::vector<TextArray> selected;
  for (int item = ListView_GetNextItem(list, -1, LVNI_SELECTED); item >= 0;
       item = ListView_GetNextItem(list, item, LVNI_SELECTED)) {
    if (static_cast<size_t>(item) < texts.size()) selected.push_back(texts[static_cast<size_t>(item)]);
  }
  if (!selected.empty()) PutTextOnClipboard(GetAncestor(list, GA_ROOT), CopiedRowsText(selected));
}

}  // namespace parvane
