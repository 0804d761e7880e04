#pragma once
// PrizeList: the main window's prize list, an owner-data report-view list
// control whose rows live in the program (PrizeRowStore), with the marks of
// the queries that added them (QueryMarks, kept in memory only). It answers
// the control's questions for cells, finds and colours from those rows,
// opens the popup menu and copies the selected rows, so the window that
// holds it only passes the list's notices on. A double-click on a row, Enter
// on the focused one and the menu's prize history entry each ask for that
// row's history (the openHistory given to Attach); the menu's other entries
// reach the parent as the WM_COMMAND its keys give too.

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "list/newest_prize_rows.h"
#include "list/prize_changes.h"
#include "list/prize_row_store.h"
#include "list/query_marks.h"

namespace parvane {

// The styles the list control must be created with: owner data is fixed at
// creation.
inline constexpr DWORD kPrizeListStyle =
    WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_NOSORTHEADER | LVS_SINGLESEL | LVS_OWNERDATA;

class PrizeList {
 public:
  PrizeList() = default;
  PrizeList(const PrizeList&) = delete;
  PrizeList& operator=(const PrizeList&) = delete;

  // Takes on the list control (made with kPrizeListStyle): colours, grid
  // lines and columns. The control stays its parent's. openHistory opens the
  // history of the prize in a row of the list.
  void Attach(HWND list, std::function<void(int row)> openHistory);
  HWND hwnd() const { return list_; }
  // The columns at their widths for dpi.
  void ScaleColumns(int dpi);

  // Brings the rows up to the whole log and tells what the newest query
  // changed (prize_list_refresh_win32.h). Rows it added are one query's,
  // marked as ended at endedAtMs (local ms, as LocalClockMs gives them); a
  // log split anew starts the marks over.
  std::optional<PrizeChanges> Refresh(std::string_view log, int64_t endedAtMs);

  // The list's WM_NOTIFY notices to its parent: cell and find requests,
  // the marks' custom draw, the right-click menu at the cursor, Ctrl+C.
  // Answers that the list reads from the notice are written into it; returns
  // the parent's answer. dpi is the parent's.
  LRESULT OnNotify(NMHDR& notice, int dpi);
  // A WM_CONTEXTMENU at the parent: the keyboard's menu key on the list
  // opens the menu at the focused row. False where it was not for the list.
  bool OnContextMenu(WPARAM wParam, LPARAM lParam, int dpi);
  // Puts the selected rows on the clipboard (copied_rows.h); nothing when
  // none is selected.
  void CopySelectedRows() const;

  const PrizeRowStore& rows() const { return rows_; }
  const QueryMarks& marks() const { return marks_; }
  // Whether a query of this run has listed a prize (added a row).
  bool HasListedPrize() const;

 private:
  HWND list_ = nullptr;
  std::function<void(int row)> openHistory_;
  PrizeRowStore rows_;
  NewestPrizeRows newest_;  // the newest query's rows and their marks
  QueryMarks marks_;

  bool IsRow(int row) const;
  // Shows the popup menu for row (-1 for none) and carries out its choice.
  void ShowMenu(POINT at, int row);
  void AskForHistory(int row);
};

}  // namespace parvane
