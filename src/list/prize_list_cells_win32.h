#pragma once
// The owner-data list's questions answered from the program's rows: the
// list holds no texts of its own, it asks for each cell it draws or reads
// (LVN_GETDISPINFOW) and for the row that typing a name's first letters
// reaches (LVN_ODFINDITEMW).

#include <windows.h>
#include <commctrl.h>

#include <span>
#include <string_view>

#include "text/values.h"

namespace parvane {

// Puts text (GBK), as the asked-for cell's, into the list's buffer, cut to
// its size.
void AnswerCellText(NMLVDISPINFOW& request, std::string_view text);

// Puts the asked-for cell's text into the list's buffer, cut to its size; a
// cell beyond a short row, or of a row that no longer exists, is empty.
void AnswerCellRequest(NMLVDISPINFOW& request, std::span<const TextArray> rows);

// The first row from the request's start on, round past the end where asked,
// whose name is the sought text (or begins with it, for a partial search),
// letter case aside; -1 where none is.
int FindRowForRequest(const NMLVFINDITEMW& request, std::span<const TextArray> rows);

}  // namespace parvane
