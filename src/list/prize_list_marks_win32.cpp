// The prize list's custom draw: the newest query's marked rows on light yellow.
#include "list/prize_list_marks_win32.h"

#include <commctrl.h>

namespace parvane {

LRESULT DrawMarkedRows(NMLVCUSTOMDRAW& draw, const std::function<bool(size_t)>& isMarked) {
  if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT && isMarked(draw.nmcd.dwItemSpec)) {
    draw.clrTextBk = kMarkedRowColour;  // the text colour stays the list's red
    return CDRF_NEWFONT;
  }
  return CDRF_DODEFAULT;
}

LRESULT DrawPrizeListMarks(NMLVCUSTOMDRAW& draw, const NewestPrizeRows& newest) {
  return DrawMarkedRows(draw, [&newest](size_t row) { return newest.IsMarked(row); });
}

}  // namespace parvane
