#pragma once
// Copying a report list's selected rows: the texts of the rows it shows, one
// line per selected row (copied_rows.h).

#include <windows.h>

#include <cstddef>
#include <span>

#include "text/values.h"

namespace parvane {

// Puts the rows whose items are selected in list on the clipboard, owned by
// the list's top-level window; nothing when none is selected. Each row
// copies as the list's columns cells, as the list shows it: a short row's
// missing cells copy as empty ones.
void CopySelectedListRows(HWND list, std::span<const TextArray> rows, size_t columns);

}  // namespace parvane
