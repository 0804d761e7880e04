// The prize list's custom draw: the newest query's marked rows on light yellow.
#include "list/prize_list_marks_win32.h"

#include <commctrl.h>

namespace parvane {

LRESULT DrawMarkedRows(const NMHDR& notice, const std::function<bool(size_t)>& isMarked) {
  // The notice is the list's own NMLVCUSTOMDRAW, written back by the answer
  // to it; window procedures pass it on as a read-only header.
  auto& draw = *reinterpret_cast<NMLVCUSTOMDRAW*>(const_cast<NMHDR*>(&notice));
  if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT && isMarked(draw.nmcd.dwItemSpec)) {
    draw.clrTextBk = kMarkedRowColour;  // the text colour stays the list's red
    return CDRF_NEWFONT;
  }
  return CDRF_DODEFAULT;
}

LRESULT DrawPrizeListMarks(const NMHDR& notice, const NewestPrizeRows& newest) {
  return DrawMarkedRows(notice, [&newest](size_t row) { return newest.IsMarked(row); });
}

}  // namespace parvane
