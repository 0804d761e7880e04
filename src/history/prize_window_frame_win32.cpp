// PrizeWindowFrame: creation, placement, layout and the messages every
// prize window handles alike.
#include "history/prize_window_frame_win32.h"

#include <commctrl.h>

#include <utility>

#include "list/list_popup_menu_win32.h"
#include "list/menu_definition.h"
#include "system/display_dpi_win32.h"
#include "system/display_scale.h"
#include "system/window_placement_win32.h"
#include "text/platform_text_win32.h"

namespace parvane {

namespace {

// A sizing border and a maximise box; no minimise box, as an owned window
// goes with its owner. The controls are drawn over no background of the
// window's, so a resize does not flicker.
constexpr DWORD kWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
// The gap between the main window and a prize window, at 96 DPI.
constexpr int kGap = 8;

// The outer size of a window whose client area is client.
PixelSize OuterSize(PixelSize client) {
  RECT outer{0, 0, client.width, client.height};
  AdjustWindowRectEx(&outer, kWindowStyle, FALSE, 0);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

// Moves and sizes control to place; true where its size changed.
bool MoveControl(HWND control, const PixelRect& place) {
  RECT before{};
  GetClientRect(control, &before);
  SetWindowPos(control, nullptr, place.left, place.top, place.width(), place.height(), SWP_NOZORDER | SWP_NOACTIVATE);
  RECT after{};
  GetClientRect(control, &after);
  return after.right != before.right || after.bottom != before.bottom;
}

}  // namespace

// Only a reference to shape is kept, so the shape must outlive the window.
PrizeWindowFrame::PrizeWindowFrame(const PrizeWindowShape& shape, std::function<void(PrizeWindowFrame*)> onGone)
    : shape_(shape), onGone_(std::move(onGone)) {}

bool PrizeWindowFrame::Open(PrizeWindowFrame* window, HWND owner, Text caption,
                            const std::optional<PrizeWindowPlace>& place) {
  window->caption_ = std::move(caption);
  const WindowClass windowClass{window->shape_.windowClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)};
  WindowCreation creation{.caption = WideText(window->caption_), .style = kWindowStyle, .parent = owner};
  if (place) {
    const PixelRect kept = KeptOnNearestWorkArea(place->normal);
    creation.left = kept.left;
    creation.top = kept.top;
    creation.width = kept.width();
    creation.height = kept.height();
  } else {
    const PixelSize size = OuterSize(DefaultClientSize(window->shape_.layout, WindowDpi(owner)));
    creation.width = size.width;
    creation.height = size.height;
  }
  if (!CreateOwnedByWindow(window, windowClass, creation)) return false;
  window->placedByUser_ = place.has_value();
  window->ShowPlaced(owner, place && place->maximised);
  return true;
}

bool PrizeWindowFrame::Reopen(HWND owner) {
  if (!shape_.keptWhenClosed || WindowDpi(owner) != dpi_) return false;
  Update();
  ShowPlaced(owner, false);
  return true;
}

std::optional<PrizeWindowPlace> PrizeWindowFrame::userPlace() const {
  if (!placedByUser_) return std::nullopt;
  return place_;
}

void PrizeWindowFrame::ShowPlaced(HWND owner, bool maximise) {
  placing_ = true;
  if (!placedByUser_) {
    PlaceBesideOwner(hwnd_, owner, Scaled(kGap));
  } else if (!IsZoomed(hwnd_)) {
    // The screens may have changed since.
    const PixelRect place = WindowPlaceOf(hwnd_);
    const PixelRect kept = KeptOnNearestWorkArea(place);
    if (kept != place) {
      SetWindowPos(hwnd_, nullptr, kept.left, kept.top, kept.width(), kept.height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  ShowWindow(hwnd_, maximise ? SW_SHOWMAXIMIZED : SW_SHOW);
  placing_ = false;
  // What a screen reader says first: the summary, once the window is shown.
  RaiseLiveRegionChanged(summary_);
}

LRESULT PrizeWindowFrame::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate() ? 0 : -1;
    case WM_CLOSE:
      if (!shape_.keptWhenClosed) return DefaultProcedure(message, wParam, lParam);
      ShowWindow(hwnd_, SW_HIDE);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) PlaceControls();
      return 0;
    case WM_GETMINMAXINFO:
      OnMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_WINDOWPOSCHANGED:
      OnPlaceChanged();
      return DefaultProcedure(message, wParam, lParam);  // which sends WM_SIZE and WM_MOVE
    case WM_ENTERSIZEMOVE:
      dragging_ = true;
      return 0;
    case WM_EXITSIZEMOVE:
      dragging_ = false;
      if (columnsToFit_) FitColumns();
      return 0;
    case WM_COMMAND:
      if (lParam == 0) OnCommand(LOWORD(wParam));  // a menu's or a shortcut key's
      return 0;
    case WM_CONTEXTMENU:
      // A right-click's menu opened at NM_RCLICK: only the keyboard's opens one here.
      if (!IsListMenuKey(list_, wParam, lParam)) return DefaultProcedure(message, wParam, lParam);
      ShowMenu(PopupPlaceForKeys(list_, dpi_), ListView_GetNextItem(list_, -1, LVNI_FOCUSED));
      return 0;
    default:
      return WindowBase::HandleMessage(message, wParam, lParam);
  }
}

bool PrizeWindowFrame::OnCreate() {
  place_.normal = WindowPlaceOf(hwnd_);
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  // The list first: it is the first tab stop, and has the focus when the
  // window shows.
  list_ = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | shape_.listStyle, 0, 0, 0, 0, hwnd_,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(shape_.listId)), instance, nullptr);
  if (!list_ || !CreateParts()) return false;
  summary_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, hwnd_,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(shape_.summaryId)), instance, nullptr);
  if (!summary_) return false;
  shape_.setUpList(list_);
  // A name or a cell cut off by its column shows whole in a tip.
  ListView_SetExtendedListViewStyleEx(list_, LVS_EX_LABELTIP, LVS_EX_LABELTIP);
  if (shape_.alwaysOnTop) OfferAlwaysOnTop();
  annotations_.SetName(list_, caption_);
  annotations_.SetPoliteLiveRegion(summary_);
  LayOut();
  Update();
  return true;
}

// WM_DESTROY arrives while the child windows still exist, and before OnWindowGone, so onGone_
// receives a pointer that is still valid.
void PrizeWindowFrame::OnDestroy() {
  annotations_.Clear();
  if (onGone_) onGone_(this);
}

void PrizeWindowFrame::OnMinMaxInfo(MINMAXINFO& info) const {
  if (IsIconic(hwnd_)) return;
  // What the frame adds around the client area, as the window has it now.
  RECT window{}, client{};
  GetWindowRect(hwnd_, &window);
  GetClientRect(hwnd_, &client);
  const PixelSize frame{(window.right - window.left) - client.right, (window.bottom - window.top) - client.bottom};
  const PixelSize least = MinimumWindowSize(shape_.layout, dpi_, frame);
  info.ptMinTrackSize = {least.width, least.height};
}

void PrizeWindowFrame::OnPlaceChanged() {
  if (IsIconic(hwnd_)) return;
  PrizeWindowPlace now{place_.normal, IsZoomed(hwnd_) != FALSE};
  if (!now.maximised) now.normal = WindowPlaceOf(hwnd_);
  if (now == place_) return;
  place_ = now;
  if (!placing_) placedByUser_ = true;
}

void PrizeWindowFrame::LayOut() {
  // The fonts first: a list control lays its header out again when it is resized.
  SetGuiFont({summary_, list_});
  PlaceControls();
  shape_.scaleColumns(list_, dpi_);
  LayOutParts(guiFont());
}

void PrizeWindowFrame::PlaceControls() {
  if (!summary_ || !list_) return;  // a size before the window's creation ended
  RECT client{};
  GetClientRect(hwnd_, &client);
  const PrizeWindowLayout layout = LayOutPrizeWindow(shape_.layout, {client.right, client.bottom}, dpi_);
  // The summary's lines wrap anew at another width.
  if (MoveControl(summary_, layout.summary)) InvalidateRect(summary_, nullptr, TRUE);
  MoveControl(list_, layout.list);
  PlaceParts(layout);
  // Under Wine a column's new width draws the whole header and the column
  // again, which costs a drag step as much again as the rest: while the
  // user drags the border, the list follows at once and its columns once
  // the drag ends.
  if (dragging_) {
    columnsToFit_ = true;
  } else {
    FitColumns();
  }
}

void PrizeWindowFrame::FitColumns() {
  columnsToFit_ = false;
  shape_.fitColumns(list_, dpi_);
}

bool PrizeWindowFrame::ShowSummary(Text summary) {
  // summaryText_ starts empty, so an empty first summary also counts as unchanged.
  if (summary == summaryText_) return false;
  summaryText_ = std::move(summary);
  SetWindowTextW(summary_, WideText(summaryText_).c_str());
  RaiseLiveRegionChanged(summary_);
  return true;
}

LRESULT PrizeWindowFrame::OnNotify(NMHDR& header) {
  if (header.hwndFrom != list_) return 0;
  if (header.code == static_cast<UINT>(LVN_KEYDOWN)) {
    OnListKey(reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey);
    return 0;
  }
  if (header.code == static_cast<UINT>(NM_RCLICK)) {
    ShowMenu(PopupPlaceAtCursor(dpi_), reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
    return 0;
  }
  return OnListNotify(header);
}

void PrizeWindowFrame::OnListKey(WORD key) {
  const bool ctrl = GetKeyState(VK_CONTROL) < 0;
  if (key == VK_ESCAPE) {
    PostMessageW(hwnd_, WM_CLOSE, 0, 0);
  } else if (key == VK_TAB) {
    if (const HWND next = NextTabStop(hwnd_, list_, GetKeyState(VK_SHIFT) < 0)) SetFocus(next);
  } else if (key == 'A' && ctrl) {
    OnCommand(kSelectAllMenuItemId);
  } else if (key == 'C' && ctrl) {
    OnCommand(kCopyMenuItemId);
  }
}

void PrizeWindowFrame::ShowMenu(POINT at, int item) {
  const int rows = ListView_GetItemCount(list_);
  const bool onRow = item >= 0 && item < rows;
  const bool anySelected = ListView_GetSelectedCount(list_) > 0;
  const int chosen = ShowPopupMenu(hwnd_, at, PrizeWindowMenuEntries(shape_.menuWithHistory), [&](int id) {
    return (id == kPrizeHistoryMenuItemId && !onRow) || (id == kCopyMenuItemId && !anySelected) ||
           (id == kSelectAllMenuItemId && rows == 0);
  });
  if (chosen == kPrizeHistoryMenuItemId) {
    OpenHistoryOf(item);
  } else if (chosen != 0) {
    OnCommand(chosen);
  }
}

void PrizeWindowFrame::OnCommand(int id) {
  switch (id) {
    case kCopyMenuItemId:
      CopySelectedRows();
      break;
    case kSelectAllMenuItemId:
      ListView_SetItemState(list_, -1, LVIS_SELECTED, LVIS_SELECTED);
      break;
    case kRefreshMenuItemId:
    case kPrizeOverviewMenuItemId:
      // The program's commands: the main window carries them out, as from
      // its own keys and menu; posted, as a menu posts its choice, so a
      // refresh runs (nested where a query waits) once this window's
      // message is done with.
      PostMessageW(GetWindow(hwnd_, GW_OWNER), WM_COMMAND, MAKEWPARAM(id, 0), 0);
      break;
    default:
      break;
  }
}

}  // namespace parvane
