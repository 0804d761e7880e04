// RebuildPrizeList of a whole log that is new to the list (every row split,
// the owner-data list's count set) against a bare loop of list-view inserts
// of the same rows into a plain list of the same size and columns in the
// same window, each ending with the list painted.
#include "benches_win32.h"

#include <windows.h>
#include <commctrl.h>

#include "app/main_window_win32.h"
#include "dispatch_pending_win32.h"
#include "list/prize_rows.h"
#include "paired_timing_win32.h"
#include "system/local_clock_win32.h"
#include "text/platform_text_win32.h"

namespace parvane::bench {

namespace {

int ItemCount(HWND list) { return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); }

// The rows as a plain program would put them in: delete all, then per row
// one insert with the first cell and one text per further cell, all under a
// single repaint.
void InsertRows(HWND list, const std::vector<TextArray>& rows) {
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  for (size_t i = 0; i < rows.size(); ++i) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(i);
    item.pszText = const_cast<char*>(rows[i].empty() ? "" : rows[i][0].c_str());
    const int inserted = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    for (size_t column = 1; column < rows[i].size(); ++column) {
      LVITEMA cell{};
      cell.iSubItem = static_cast<int>(column);
      cell.pszText = const_cast<char*>(rows[i][column].c_str());
      SendMessageA(list, LVM_SETITEMTEXTA, inserted, reinterpret_cast<LPARAM>(&cell));
    }
  }
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

// A report-view list that holds its own items, over the prize list.
HWND CreatePlainList(HWND window, HWND prizeList) {
  RECT place{};
  GetWindowRect(prizeList, &place);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  const HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, place.left,
                                    place.top, place.right - place.left, place.bottom - place.top, window, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
  for (int column = 0; column < 3; ++column) {
    LVCOLUMNA item{};
    item.mask = LVCF_WIDTH;
    item.cx = column == 0 ? 400 : 98;
    SendMessageA(list, LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&item));
  }
  return list;
}

std::string CountCheck(HWND list, int expected) {
  const int count = ItemCount(list);
  return count == expected ? std::string()
                           : "the list holds " + std::to_string(count) + " rows, not " + std::to_string(expected);
}

PairedResult MeasureRows(const TextArray& reportLines, int rowCount, int rounds) {
  const std::string name = "RebuildPrizeList, " + std::to_string(rowCount) + " rows";
  const std::string baselineName = "bare list-view inserts, same rows, plain list";
  MainWindow* const window = MainWindow::Create(MainWindowActions{});
  if (!window) return {name, baselineName, {}, {}, "the main window could not be created"};
  const HWND hwnd = window->hwnd();
  const HWND list = GetDlgItem(hwnd, kPrizeListId);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  UpdateWindow(hwnd);

  // Two logs of the same rows but the first: each rebuild meets a log that
  // is not the one it split before, so every row is split anew.
  Text log;
  for (int i = 0; i < rowCount; ++i) log += reportLines[static_cast<size_t>(i) % reportLines.size()];
  const Text otherLog = "Another first line 1 1\r\n" + log.substr(log.find("\r\n") + 2);
  const std::wstring logs[2] = {WideText(log), WideText(otherLog)};
  const HWND reportLog = GetDlgItem(hwnd, kReportLogId);
  SendMessageW(reportLog, EM_SETLIMITTEXT, 0, 0);
  int next = 0;
  const std::vector<TextArray> rows = PrizeRowsFromLog(log);
  const HWND plain = CreatePlainList(hwnd, list);
  ShowWindow(plain, SW_HIDE);

  const TimedRun rebuild = [&](double& ms) {
    SetWindowTextW(reportLog, logs[next].c_str());
    next = 1 - next;
    ShowWindow(plain, SW_HIDE);
    DispatchPending();
    const Stopwatch watch;
    window->RebuildPrizeList({LocalClockMs(), {QueryOutcomeKind::kPrizes, static_cast<size_t>(rowCount), ""}});
    UpdateWindow(list);
    ms = watch.ElapsedMs();
    return CountCheck(list, rowCount);
  };
  const TimedRun bare = [&](double& ms) {
    ShowWindow(plain, SW_SHOW);
    DispatchPending();
    const Stopwatch watch;
    InsertRows(plain, rows);
    UpdateWindow(plain);
    ms = watch.ElapsedMs();
    return CountCheck(plain, rowCount);
  };
  PairedResult result = MeasurePair(name, baselineName, 1, rounds, rebuild, bare);
  DestroyWindow(hwnd);
  DispatchPending();
  return result;
}

}  // namespace

std::vector<PairedResult> RunRebuildBench(const TextArray& reportLines) {
  if (reportLines.empty()) return {{"RebuildPrizeList", "", {}, {}, "no report lines to repeat"}};
  return {MeasureRows(reportLines, 1000, 15), MeasureRows(reportLines, 10000, 9), MeasureRows(reportLines, 100000, 5)};
}

}  // namespace parvane::bench
