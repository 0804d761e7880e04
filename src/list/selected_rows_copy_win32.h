#pragma once
// Copying a report list's selected rows: the texts of the rows it shows, one
// line per selected row, as the prize list copies (copied_rows.h).

#include <windows.h>

#include <vector>

#include "text/values.h"

namespace parvane {

// Puts the rows of texts whose items are selected in list on the clipboard,
// owned by the list's top-level window; nothing when none is selected.
void CopySelectedListRows(HWND list, const std::vector<TextArray>& texts);

}  // namespace parvane
