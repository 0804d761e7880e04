// The table of chained windows: a plain array on the process heap, grown by
// doubling, searched from the front. A thread has few top-level windows, so
// the search is short. No pointer into the array is held across a call to
// another window procedure, which may chain or forget windows and move it.
#include "window_chain.h"

namespace skinh {
namespace {

struct Link {
  HWND hwnd;
  WNDPROC next;  // what our procedure replaced
  WNDPROC ours;
  bool unicode;
  bool dressed;  // false: left in the chain only to pass messages on
  bool active;
};

// Plain data (no constructors or destructors): DLL load and unload order
// cannot bite.
struct Table {
  Link* links;
  size_t count;
  size_t capacity;
};
Table table{};

Link* Find(HWND hwnd) {
  for (size_t i = 0; i < table.count; ++i) {
    if (table.links[i].hwnd == hwnd) return &table.links[i];
  }
  return nullptr;
}

bool Grow() {
  const size_t capacity = table.capacity ? table.capacity * 2 : 8;
  const HANDLE heap = GetProcessHeap();
  void* grown = table.links ? HeapReAlloc(heap, 0, table.links, capacity * sizeof(Link))
                            : HeapAlloc(heap, 0, capacity * sizeof(Link));
  if (!grown) return false;
  table.links = static_cast<Link*>(grown);
  table.capacity = capacity;
  return true;
}

void Remove(HWND hwnd) {
  Link* link = Find(hwnd);
  if (!link) return;
  *link = table.links[--table.count];
  if (table.count == 0) {
    HeapFree(GetProcessHeap(), 0, table.links);
    table = Table{};
  }
}

WNDPROC CurrentProc(HWND hwnd, bool unicode) {
  return reinterpret_cast<WNDPROC>(unicode ? GetWindowLongPtrW(hwnd, GWLP_WNDPROC)
                                           : GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
}

WNDPROC ReplaceProc(HWND hwnd, bool unicode, WNDPROC proc) {
  const auto value = reinterpret_cast<LONG_PTR>(proc);
  return reinterpret_cast<WNDPROC>(unicode ? SetWindowLongPtrW(hwnd, GWLP_WNDPROC, value)
                                           : SetWindowLongPtrA(hwnd, GWLP_WNDPROC, value));
}

LRESULT CallProc(WNDPROC proc, bool unicode, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return unicode ? CallWindowProcW(proc, hwnd, message, wParam, lParam)
                 : CallWindowProcA(proc, hwnd, message, wParam, lParam);
}

}  // namespace

bool ChainWindow(HWND hwnd, WNDPROC proc) {
  if (Link* known = Find(hwnd)) {
    known->dressed = true;
    return true;
  }
  if (table.count == table.capacity && !Grow()) return false;
  const bool unicode = IsWindowUnicode(hwnd) != FALSE;
  SetLastError(0);
  const WNDPROC next = ReplaceProc(hwnd, unicode, proc);
  if (!next && GetLastError() != 0) return false;
  table.links[table.count++] = Link{hwnd, next, proc, unicode, true, false};
  return true;
}

void UnchainWindow(HWND hwnd) {
  Link* link = Find(hwnd);
  if (!link) return;
  if (CurrentProc(hwnd, link->unicode) == link->ours) {
    ReplaceProc(hwnd, link->unicode, link->next);
    Remove(hwnd);
  } else {
    link->dressed = false;
    link->active = false;
  }
}

bool IsDressed(HWND hwnd) {
  const Link* link = Find(hwnd);
  return link && link->dressed;
}

LRESULT CallNext(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const Link* link = Find(hwnd);
  if (!link) return DefWindowProcA(hwnd, message, wParam, lParam);
  return CallProc(link->next, link->unicode, hwnd, message, wParam, lParam);
}

LRESULT ForgetWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const Link* link = Find(hwnd);
  if (!link) return DefWindowProcA(hwnd, message, wParam, lParam);
  const WNDPROC next = link->next;
  const bool unicode = link->unicode;
  // Nothing comes after WM_NCDESTROY; the procedure goes back all the same
  // where ours is still in front, so no later caller finds it.
  if (CurrentProc(hwnd, unicode) == link->ours) ReplaceProc(hwnd, unicode, next);
  Remove(hwnd);
  return CallProc(next, unicode, hwnd, message, wParam, lParam);
}

bool FrameActive(HWND hwnd) {
  const Link* link = Find(hwnd);
  return link && link->active;
}

void SetFrameActive(HWND hwnd, bool active) {
  if (Link* link = Find(hwnd)) link->active = active;
}

}  // namespace skinh
