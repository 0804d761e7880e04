// PrizeHistoryWindow: creation, placement, one handler per message, and the
// history read again after each query.
#include "history/prize_history_window_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "history/history_list_win32.h"
#include "history/history_rows.h"
#include "history/history_texts.h"
#include "history/prize_pace.h"
#include "history/summary_text.h"
#include "system/display_dpi_win32.h"
#include "system/display_scale.h"
#include "system/gui_font_win32.h"
#include "system/window_procedure_win32.h"
#include "text/platform_text_win32.h"

namespace parvane {

namespace {

constexpr wchar_t kWindowClass[] = L"ParvanePrizeHistory";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;  // fixed frame, as the main window's

// Places in the client area at 96 DPI: the summary, the chart below it and
// the list at the bottom.
constexpr RECT kSummaryPlace = {8, 8, 432, 48};
constexpr RECT kChartPlace = {8, 56, 432, 226};
constexpr RECT kListPlace = {8, 234, 432, 412};
// The gap between the main window and this one.
constexpr int kGap = 8;

RECT ScaledRect(const RECT& place, int dpi) {
  return {ScaledPixels(place.left, dpi), ScaledPixels(place.top, dpi), ScaledPixels(place.right, dpi),
          ScaledPixels(place.bottom, dpi)};
}

void Place(HWND control, const RECT& place) {
  SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// The outer size of a window whose client area is the 96-DPI size at dpi.
SIZE OuterSize(int dpi) {
  RECT outer{0, 0, ScaledPixels(PrizeHistoryWindow::kClientWidth, dpi),
             ScaledPixels(PrizeHistoryWindow::kClientHeight, dpi)};
  AdjustWindowRectEx(&outer, kWindowStyle, FALSE, 0);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

}  // namespace

PrizeHistoryWindow::PrizeHistoryWindow(const PrizeList& source, PrizeKey key,
                                       std::function<void(PrizeHistoryWindow*)> onGone)
    : source_(source), key_(std::move(key)), onGone_(std::move(onGone)) {}

PrizeHistoryWindow* PrizeHistoryWindow::Open(HWND owner, const PrizeList& source, PrizeKey key,
                                             std::function<void(PrizeHistoryWindow*)> onGone) {
  if (!RegisterWindowClass()) return nullptr;
  auto* window = new PrizeHistoryWindow(source, std::move(key), std::move(onGone));
  window->dpi_ = WindowDpi(owner);
  const SIZE size = OuterSize(window->dpi_);
  const std::wstring caption = WideText(JoinTexts(texts::kHistoryCaption, window->key_.name));
  const HWND hwnd = CreateWindowExW(0, kWindowClass, caption.c_str(), kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                    size.cx, size.cy, owner, nullptr, GetModuleHandleW(nullptr), window);
  if (!hwnd) {
    // No window took the object over (its WM_NCDESTROY, if any, left it alone).
    delete window;
    return nullptr;
  }
  window->ownsItself_ = true;
  window->PlaceBeside(owner);
  ShowWindow(hwnd, SW_SHOW);
  // What a screen reader says first: the summary, once the window is shown.
  RaiseLiveRegionChanged(window->summary_);
  return window;
}

bool PrizeHistoryWindow::RegisterWindowClass() {
  return RegisterWindowClassOnce(kWindowClass, WindowProcedureOf<PrizeHistoryWindow>, 0,
                                 reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
}

void PrizeHistoryWindow::OnWindowGone() {
  if (ownsItself_) delete this;
}

LRESULT PrizeHistoryWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate() ? 0 : -1;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_DPICHANGED:  // the same DPI across and down
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_ACTIVATE:
      focus_.OnActivate(hwnd_, LOWORD(wParam));
      return DefWindowProcW(hwnd_, message, wParam, lParam);
    case WM_SETFOCUS:
      focus_.OnWindowFocused(hwnd_);
      return 0;
    default:
      return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
}

bool PrizeHistoryWindow::OnCreate() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  dpi_ = WindowDpi(hwnd_);
  // The list first: it is the first tab stop, and has the focus when the
  // window shows.
  list_ = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | kHistoryListStyle, 0, 0, 0, 0, hwnd_,
                          reinterpret_cast<HMENU>(kHistoryListId), instance, nullptr);
  if (!list_ || !chart_.Create(hwnd_, kHistoryChartId)) return false;
  summary_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, hwnd_,
                             reinterpret_cast<HMENU>(kHistorySummaryId), instance, nullptr);
  if (!summary_) return false;
  SetUpHistoryList(list_);
  annotations_.SetName(list_, JoinTexts(texts::kHistoryCaption, key_.name));
  annotations_.SetPoliteLiveRegion(summary_);
  LayOut();
  Update();
  return true;
}

void PrizeHistoryWindow::OnDestroy() {
  annotations_.Clear();
  if (onGone_) onGone_(this);
}

void PrizeHistoryWindow::LayOut() {
  FontHandle guiFont = DefaultGuiFontAt(dpi_);
  const HGDIOBJ gui = GuiFontOrStock(guiFont);
  for (const HWND control : {summary_, list_}) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(gui), FALSE);
  }
  guiFont_ = std::move(guiFont);
  Place(summary_, ScaledRect(kSummaryPlace, dpi_));
  Place(chart_.hwnd(), ScaledRect(kChartPlace, dpi_));
  Place(list_, ScaledRect(kListPlace, dpi_));
  ScaleHistoryColumns(list_, dpi_);
  chart_.Show(chartData_, static_cast<HFONT>(gui), dpi_);
}

void PrizeHistoryWindow::PlaceBeside(HWND owner) {
  RECT ownerPlace{}, place{};
  GetWindowRect(owner, &ownerPlace);
  GetWindowRect(hwnd_, &place);
  const int width = place.right - place.left;
  const int height = place.bottom - place.top;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  const int gap = ScaledPixels(kGap, dpi_);
  // Right of the main window, else left of it, else as far right as the
  // screen allows; always wholly on the screen.
  int left = ownerPlace.right + gap;
  if (left + width > work.right) left = ownerPlace.left - gap - width;
  left = std::clamp(left, static_cast<int>(work.left), std::max<int>(work.left, work.right - width));
  const int top = std::clamp(static_cast<int>(ownerPlace.top), static_cast<int>(work.top),
                             std::max<int>(work.top, work.bottom - height));
  SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
}

void PrizeHistoryWindow::Update() {
  const PrizeHistory history = HistoryOfPrize(source_.rows().rows(), source_.marks().marks(), key_);
  std::vector<TextArray> rows = HistoryRows(history);
  ShowHistoryRows(list_, rows_, rows);
  rows_ = std::move(rows);
  marked_.resize(history.points.size());
  for (size_t point = 0; point < marked_.size(); ++point) marked_[point] = ChangedFromPrevious(history, point);
  chartData_ = ChartDataOf(history);
  chart_.Show(chartData_, guiFont_ ? guiFont_.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), dpi_);
  Text summary = SummaryText(SummarizePrize(history));
  if (summary == summaryText_) return;
  summaryText_ = std::move(summary);
  SetWindowTextW(summary_, WideText(summaryText_).c_str());
  annotations_.SetName(chart_.hwnd(), summaryText_);
  RaiseLiveRegionChanged(summary_);
}

LRESULT PrizeHistoryWindow::OnNotify(const NMHDR& header) {
  if (header.hwndFrom != list_) return 0;
  if (header.code == static_cast<UINT>(NM_CUSTOMDRAW)) return DrawHistoryMarks(header, marked_);
  if (header.code == static_cast<UINT>(LVN_KEYDOWN)) OnListKeyDown(reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey);
  return 0;
}

void PrizeHistoryWindow::OnListKeyDown(WORD key) {
  if (key == VK_ESCAPE) {
    PostMessageW(hwnd_, WM_CLOSE, 0, 0);
  } else if (key == VK_TAB) {
    if (const HWND next = NextTabStop(hwnd_, list_, GetKeyState(VK_SHIFT) < 0)) SetFocus(next);
  } else if (key == 'C' && GetKeyState(VK_CONTROL) < 0) {
    CopySelectedHistoryRows(list_, rows_);
  }
}

void PrizeHistoryWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  LayOut();
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace parvane
