#pragma once
// The marks on the prize list: the rows the newest query changed or added
// are drawn on light yellow instead of white, their text still red. Every
// other row, the selection and the focus are drawn as the list draws them.

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <functional>

#include "list/newest_prize_rows.h"

namespace parvane {

// The light yellow behind a marked row's cells.
inline constexpr COLORREF kMarkedRowColour = RGB(255, 240, 150);

// A report list's NM_CUSTOMDRAW notice, as its parent gets it in WM_NOTIFY,
// with the rows for which isMarked holds on light yellow; the colour is
// written into the notice, and the result is the parent's answer to it.
LRESULT DrawMarkedRows(NMLVCUSTOMDRAW& draw, const std::function<bool(size_t)>& isMarked);
// The same for the prize list and the newest query's marked rows.
LRESULT DrawPrizeListMarks(NMLVCUSTOMDRAW& draw, const NewestPrizeRows& newest);

}  // namespace parvane
