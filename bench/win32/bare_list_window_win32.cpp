// The bare window with a list like the overview's: its class, its list and
// the list's margins kept on a resize.
#include "bare_list_window_win32.h"

#include <commctrl.h>

namespace parvane::bench {

namespace {

constexpr wchar_t kBareListClass[] = L"ParvaneBenchBareList";

// A list's margins in its window's client area, kept with the window (its
// GWLP_USERDATA) for as long as it exists.
struct Margins {
  int left, top, right, bottom;
};

RECT PlaceInParent(HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

void KeepListMargins(HWND window, int width, int height) {
  const auto* margins = reinterpret_cast<const Margins*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  const HWND list = GetWindow(window, GW_CHILD);
  if (!margins || !list) return;
  SetWindowPos(list, nullptr, margins->left, margins->top, width - margins->left - margins->right,
               height - margins->top - margins->bottom, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK BareListProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lParam)->code == LVN_GETDISPINFOW) {
        static wchar_t cell[] = L"12345";
        auto& request = *reinterpret_cast<NMLVDISPINFOW*>(lParam);
        if (request.item.mask & LVIF_TEXT) request.item.pszText = cell;
      }
      return 0;
    case WM_SIZE:
      KeepListMargins(window, LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_NCDESTROY:
      delete reinterpret_cast<Margins*>(SetWindowLongPtrW(window, GWLP_USERDATA, 0));
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

bool RegisterBareListClass() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = BareListProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kBareListClass;
    return RegisterClassExW(&windowClass) != 0;
  }();
  return registered;
}

}  // namespace

HWND MakeBareListWindow(HWND owner, DWORD style, int left, int top, int width, int height, HWND like) {
  if (!RegisterBareListClass()) return nullptr;
  const HWND window = CreateWindowExW(0, kBareListClass, L"", style & ~WS_VISIBLE, left, top, width, height, owner,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window) return nullptr;
  RECT likeClient{};
  GetClientRect(GetParent(like), &likeClient);
  const RECT place = PlaceInParent(like);
  const HWND list =
      CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_OWNERDATA, place.left,
                      place.top, place.right - place.left, place.bottom - place.top, window, nullptr,
                      GetModuleHandleW(nullptr), nullptr);
  if (!list) {
    DestroyWindow(window);
    return nullptr;
  }
  const int columns = Header_GetItemCount(ListView_GetHeader(like));
  for (int column = 0; column < columns; ++column) {
    wchar_t title[] = L"title";
    LVCOLUMNW item{};
    item.mask = LVCF_WIDTH | LVCF_TEXT;
    item.cx = ListView_GetColumnWidth(like, column);
    item.pszText = title;
    SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&item));
  }
  ListView_SetItemCountEx(list, ListView_GetItemCount(like), LVSICF_NOSCROLL);
  SetWindowLongPtrW(window, GWLP_USERDATA,
                    reinterpret_cast<LONG_PTR>(new Margins{place.left, place.top, likeClient.right - place.right,
                                                           likeClient.bottom - place.bottom}));
  return window;
}

}  // namespace parvane::bench
