#pragma once
// PrizeHistoryWindow: the history of one prize over the run's queries, in a
// top-level window owned by the main window and beside it: a summary line,
// a chart of the remaining quantity and a list of the queries. Not modal;
// it follows every query that ends while it is open (Update), closes with
// Esc or its close button, and with its owner. Every figure of its layout
// is given for 96 DPI and drawn at the window's DPI, again when it moves to
// a screen of another scale. The object lives as long as its window.

#include <windows.h>

#include <functional>
#include <vector>

#include "history/history_chart_win32.h"
#include "history/prize_history.h"
#include "list/prize_list_win32.h"
#include "system/accessibility_win32.h"
#include "system/gdi_handles_win32.h"
#include "system/keyboard_focus_win32.h"
#include "system/window_procedure_win32.h"
#include "text/values.h"

namespace parvane {

// Child window identifiers of its controls.
enum PrizeHistoryControl : int {
  kHistorySummaryId = 201,
  kHistoryChartId,
  kHistoryListId,
};

class PrizeHistoryWindow {
 public:
  // At 96 DPI.
  static constexpr int kClientWidth = 440;
  static constexpr int kClientHeight = 420;

  // Opens the history of the prize of `source` given by key, shown beside
  // owner and fully on its screen; onGone runs when the window is destroyed.
  // nullptr when the window cannot be made.
  static PrizeHistoryWindow* Open(HWND owner, const PrizeList& source, PrizeKey key,
                                  std::function<void(PrizeHistoryWindow*)> onGone);

  PrizeHistoryWindow(const PrizeHistoryWindow&) = delete;
  PrizeHistoryWindow& operator=(const PrizeHistoryWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  const PrizeKey& key() const { return key_; }
  // Reads the prize's history again from the source: a query has ended.
  void Update();

 private:
  PrizeHistoryWindow(const PrizeList& source, PrizeKey key, std::function<void(PrizeHistoryWindow*)> onGone);
  ~PrizeHistoryWindow() = default;

  friend LRESULT CALLBACK WindowProcedureOf<PrizeHistoryWindow>(HWND, UINT, WPARAM, LPARAM);
  static bool RegisterWindowClass();
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // After WM_NCDESTROY: a window that was made deletes its object.
  void OnWindowGone();

  bool OnCreate();
  void OnDestroy();
  LRESULT OnNotify(const NMHDR& header);
  void OnListKeyDown(WORD key);
  void OnDpiChanged(int dpi, const RECT& suggested);

  void LayOut();
  void PlaceBeside(HWND owner);

  const PrizeList& source_;
  PrizeKey key_;
  std::function<void(PrizeHistoryWindow*)> onGone_;
  bool ownsItself_ = false;  // set once creation succeeded: WM_NCDESTROY then deletes the object
  HWND hwnd_ = nullptr;
  HWND summary_ = nullptr;
  HWND list_ = nullptr;
  HistoryChart chart_;
  int dpi_ = 96;
  FontHandle guiFont_;
  std::vector<TextArray> rows_;  // what the list shows
  std::vector<bool> marked_;     // its rows that changed from the row before
  ChartData chartData_;
  Text summaryText_;
  ControlAnnotations annotations_;
  KeyboardFocus focus_;
};

}  // namespace parvane
