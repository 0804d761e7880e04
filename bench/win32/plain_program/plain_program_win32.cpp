// The floor of the program's start: the same platform work done plainly on
// one thread. A window of the same size with a list view, one synchronous
// WinInet GET of the service address (the very request the program makes),
// one "VBScript.RegExp" Execute through IDispatch over the reply, a row per
// match inserted, then show. A refresh command (the program's menu
// command id) does the GET, the search and the inserts again; rows only
// accumulate, as the program's do. Ends on WM_CLOSE.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <vector>

#include "bare_regex_win32.h"
#include "list/menu_definition.h"
#include "plain_get_win32.h"
#include "query/prize_texts.h"
#include "query/service_address.h"

#include "reference_window_class_win32.h"

namespace {

constexpr int kWidth = 628;
constexpr int kHeight = 507;
constexpr int kListId = 101;

HWND list;

void Refresh() {
  using namespace parvane;
  static const RequestPlan plan = bench::PlainGetPlan(ServiceAddress());
  static const Text pattern = bench::BetweenPattern(texts::kNameLeft, texts::kNameRight);
  const Text reply = ToText(bench::PlainGet(plan));
  const std::vector<Text> names = bench::BareRegexGroups(reply, pattern);
  for (const Text& name : names) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = ListView_GetItemCount(list);
    item.pszText = const_cast<char*>(name.c_str());
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
}

LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == parvane::kRefreshMenuItemId && lParam == 0) Refresh();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

HWND CreateList(HWND parent, HINSTANCE instance) {
  const HWND view = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 8, 8, 616, 384, parent,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)), instance, nullptr);
  const char* const captions[] = {"name", "total", "remaining"};
  for (int i = 0; i < 3; ++i) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 200;
    column.pszText = const_cast<char*>(captions[i]);
    SendMessageA(view, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
  }
  return view;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  if (FAILED(CoInitialize(nullptr))) return 1;
  if (!parvane::bench::RegisterReferenceClass(instance, "ParvanePlainProgram", PlainWindowProc)) return 1;
  const HWND window =
      CreateWindowExA(0, "ParvanePlainProgram", "Plain", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                      (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2, (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2,
                      kWidth, kHeight, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  list = CreateList(window, instance);
  Refresh();
  ShowWindow(window, SW_SHOWNORMAL);
  MSG message{};
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  CoUninitialize();
  return static_cast<int>(message.wParam);
}
