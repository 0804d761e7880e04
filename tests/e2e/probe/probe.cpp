// The end-to-end tests' eyes inside Wine: finds the running program's main
// window from another process and reports what a person would see (whether
// the window shows, every row of the prize list, the query status over the
// banner and where it lies, which control has the keyboard focus) and what
// the program is doing (how many fetch workers run, its private bytes), as
// one line of JSON. It can also close the window or choose the refresh
// command the way the popup menu does.
//
//   probe state            the report: window found and shown, its place,
//                          the popup menu if one shows, the caption, the two labels, the address box, the
//                          list's column headers, the rows, the log, the
//                          status text, its place and the banner's (in
//                          client coordinates), the focused control's id,
//                          the list's focused row (screen coordinates);
//                          for the display scale: the screen's size and DPI,
//                          every control's place, the list's column widths
//                          and row height, where the list is scrolled (its
//                          top row, the rows its view holds, the top row's
//                          place on the screen), the caption text's width against
//                          the room its bar leaves it, the close button's
//                          place, and the loading
//                          window's client size while it shows; the
//                          program's private bytes
//   probe refresh [ms]     sends the refresh command, the one the popup menu
//                          gives, and reports once the window has handled it:
//                          the whole query, fetch included, has then run
//   probe close            posts WM_CLOSE to the main window
//   probe box [press]      the shown message box of another process, if one
//                          shows (the fatal error's): its caption and its
//                          message text; with press, also presses its OK
//   probe live-regions READY MS COUNT
//                          listens, as a screen reader does from its own
//                          process (an out-of-context WinEvent hook), for
//                          the program's live-region events; creates the
//                          file READY once it listens, ends after COUNT
//                          events or MS milliseconds and reports each
//                          event's control id, object and child ids and the
//                          control's text when the event came
//   probe pixels X Y [X Y ...]
//                          the colours of the screen at those places
//   probe start TEMP EXE   runs the program EXE in its own folder with TEMP
//                          and TMP naming the folder TEMP (Wine takes them
//                          from its registry, not from the Unix side), and
//                          ends with the program's exit code
//   probe history ROW      double-clicks row ROW of the prize list (posted:
//                          the history window opens once the program has
//                          handled it)
//   probe history-state    the prize history window the main window owns:
//                          its place, caption, summary, focus and rows
//   probe history-escape   presses Esc in the history window's list
//   probe overview         the prize overview's menu command to the main
//                          window (posted, as the menu gives it)
//   probe overview-state   the prize overview the main window owns: its
//                          place, caption, summary, focus and rows (every
//                          column but the trend)
//
// Every text is read through the wide entry points, as UTF-16, whatever the
// code page the probe runs under, and turned into GBK (code page 936) here;
// it is printed as hex so the test decodes it itself.
//
// The probe is DPI aware, so it reads every place and size in the screen's
// own pixels whatever the scale the test set.
//
// While the program waits for a page, its window thread wakes for input and
// posted messages but not for messages sent from another thread, so a sent
// message would wait until the fetch ends. While it reads, the probe
// therefore posts empty messages (WM_NULL, which changes nothing) to wake that
// thread; each sent message is bounded all the same.
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window_win32.h"
#include "history/prize_history_window_win32.h"
#include "history/prize_overview_window_win32.h"
#include "list/menu_definition.h"

namespace {

constexpr char kMainWindowClass[] = "ParvaneMainWindow";
constexpr char kPopupMenuClass[] = "#32768";
constexpr char kDialogClass[] = "#32770";
constexpr int kMessageBoxTextId = 0xFFFF;
constexpr char kLoadingWindowClass[] = "CometLoadDialog";
constexpr int kColumns = 3;
constexpr size_t kCellUnits = 2048;
constexpr UINT kMessageBoundMs = 5000;

// UTF-16 units as GBK bytes, with code page 936 itself.
std::string Gbk(const wchar_t* wide, size_t units) {
  const int length = static_cast<int>(units);
  const int bytes = WideCharToMultiByte(936, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
  if (bytes > 0) WideCharToMultiByte(936, 0, wide, length, text.data(), bytes, nullptr, nullptr);
  return text;
}

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// A handle that closes itself.
class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
  ~Handle() {
    if (h_) CloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return h_; }
  explicit operator bool() const { return h_ != nullptr; }

 private:
  HANDLE h_;
};

// The program's private bytes: its commit charge. Read from another process,
// Wine 8 leaves the extended counters' PrivateUsage at 0; this field carries
// the figure (as on Windows). 0 when it cannot be read.
size_t PrivateBytesOf(DWORD pid) {
  Handle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid));
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  return process && GetProcessMemoryInfo(process.get(), &counters, sizeof counters) ? counters.PagefileUsage : 0;
}

// Memory inside the program's process, for list-view messages whose
// structures must be readable there.
class RemoteBlock {
 public:
  RemoteBlock(HANDLE process, size_t size)
      : process_(process), at_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {}
  ~RemoteBlock() {
    if (at_) VirtualFreeEx(process_, at_, 0, MEM_RELEASE);
  }
  RemoteBlock(const RemoteBlock&) = delete;
  RemoteBlock& operator=(const RemoteBlock&) = delete;
  char* at() const { return static_cast<char*>(at_); }

 private:
  HANDLE process_;
  void* at_;
};

// Posts WM_NULL to the window every few milliseconds while it lives.
class Nudger {
 public:
  explicit Nudger(HWND window)
      : thread_([this, window] {
          while (!stop_) {
            PostMessageA(window, WM_NULL, 0, 0);
            Sleep(10);
          }
        }) {}
  ~Nudger() {
    stop_ = true;
    thread_.join();
  }
  Nudger(const Nudger&) = delete;
  Nudger& operator=(const Nudger&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The remote block's size: a list item or header item record, then the text.
constexpr size_t kRecordBytes = sizeof(LVITEMW) > sizeof(HDITEMW) ? sizeof(LVITEMW) : sizeof(HDITEMW);
constexpr size_t kRemoteBytes = kRecordBytes + (kCellUnits + 1) * sizeof(wchar_t);

// Sends a message whose record (already filled, its text pointer aimed at the
// block's text part) lies in the program's address space, and reads the
// zero-terminated UTF-16 text back as GBK.
template <typename Record>
bool ReadRemoteText(HWND control, UINT message, WPARAM index, HANDLE process, const RemoteBlock& block,
                    const Record& record, std::string& text) {
  const wchar_t zero = 0;
  char* const remoteText = block.at() + kRecordBytes;
  if (!WriteProcessMemory(process, block.at(), &record, sizeof record, nullptr)) return false;
  if (!WriteProcessMemory(process, remoteText, &zero, sizeof zero, nullptr)) return false;
  DWORD_PTR ignored = 0;
  if (!SendMessageTimeoutW(control, message, index, reinterpret_cast<LPARAM>(block.at()), SMTO_BLOCK, kMessageBoundMs,
                           &ignored)) {
    return false;
  }
  std::vector<wchar_t> buffer(kCellUnits + 1, 0);
  SIZE_T read = 0;
  if (!ReadProcessMemory(process, remoteText, buffer.data(), kCellUnits * sizeof(wchar_t), &read)) return false;
  text = Gbk(buffer.data(), wcsnlen(buffer.data(), read / sizeof(wchar_t)));
  return true;
}

// The text of one cell, through LVM_GETITEMTEXTW.
bool ReadCell(HWND list, HANDLE process, const RemoteBlock& block, int row, int column, std::string& text) {
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = reinterpret_cast<wchar_t*>(block.at() + kRecordBytes);
  item.cchTextMax = static_cast<int>(kCellUnits);
  return ReadRemoteText(list, LVM_GETITEMTEXTW, row, process, block, item, text);
}

// The title of one column, through the list header's HDM_GETITEMW.
bool ReadHeader(HWND header, HANDLE process, const RemoteBlock& block, int column, std::string& text) {
  HDITEMW item{};
  item.mask = HDI_TEXT;
  item.pszText = reinterpret_cast<wchar_t*>(block.at() + kRecordBytes);
  item.cchTextMax = static_cast<int>(kCellUnits);
  return ReadRemoteText(header, HDM_GETITEMW, column, process, block, item, text);
}

std::string RectJson(const RECT& r) {
  char out[96];
  std::snprintf(out, sizeof out, "[%ld,%ld,%ld,%ld]", r.left, r.top, r.right, r.bottom);
  return out;
}

// Threads of the program, other than its window thread, that started inside
// the program file: the fetch workers (the program starts no other thread of
// its own; Wine's and the system libraries' threads start elsewhere).
int CountWorkers(DWORD pid, DWORD windowThread) {
  using QueryThread = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
  constexpr int kThreadQuerySetWin32StartAddress = 9;
  static const auto query = reinterpret_cast<QueryThread>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationThread")));
  if (!query) return -1;

  uintptr_t imageStart = 0, imageEnd = 0;
  {
    Handle modules(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, pid));
    if (!modules) return -1;
    MODULEENTRY32 module{};
    module.dwSize = sizeof module;
    for (BOOL more = Module32First(modules.get(), &module); more; more = Module32Next(modules.get(), &module)) {
      if (_stricmp(module.szModule, "parvane.exe") == 0) {
        imageStart = reinterpret_cast<uintptr_t>(module.modBaseAddr);
        imageEnd = imageStart + module.modBaseSize;
        break;
      }
    }
  }
  if (!imageStart) return -1;

  Handle threads(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  if (!threads) return -1;
  int workers = 0;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(threads.get(), &entry); more; more = Thread32Next(threads.get(), &entry)) {
    if (entry.th32OwnerProcessID != pid || entry.th32ThreadID == windowThread) continue;
    Handle thread(OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID));
    if (!thread) continue;  // ended meanwhile
    void* start = nullptr;
    if (query(thread.get(), kThreadQuerySetWin32StartAddress, &start, sizeof start, nullptr) != 0) continue;
    const auto at = reinterpret_cast<uintptr_t>(start);
    if (at >= imageStart && at < imageEnd) ++workers;
  }
  return workers;
}

// A window's whole text, read across processes with WM_GETTEXT. The wide
// form keeps to its time bound under Wine; the text goes back to GBK here.
// ok turns false when a message did not get its answer in time.
std::string ReadWindowText(HWND control, bool& ok) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_BLOCK, kMessageBoundMs, &length)) {
    ok = false;
    return {};
  }
  std::vector<wchar_t> wide(length + 1, 0);
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(control, WM_GETTEXT, wide.size(), reinterpret_cast<LPARAM>(wide.data()), SMTO_BLOCK,
                           kMessageBoundMs, &copied)) {
    ok = false;
    return {};
  }
  return Gbk(wide.data(), wcsnlen(wide.data(), wide.size()));
}

// A control's place in its parent's client coordinates.
std::string ClientRectJson(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return RectJson(r);
}

// The id of the control with the keyboard focus in the window's thread, 0
// for the window itself, -1 for none of its controls.
int FocusedControlId(HWND window, DWORD windowThread) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(windowThread, &info) || !info.hwndFocus) return -1;
  if (info.hwndFocus == window) return 0;
  for (HWND at = info.hwndFocus; at; at = GetParent(at)) {
    if (GetParent(at) == window) return GetDlgCtrlID(at);
  }
  return -1;
}

// The list's focused row in screen coordinates, or null without one.
std::string FocusedRowJson(HWND list, HANDLE process) {
  DWORD_PTR row = static_cast<DWORD_PTR>(-1);
  if (!process ||
      !SendMessageTimeoutW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED, SMTO_BLOCK, kMessageBoundMs,
                           &row) ||
      static_cast<int>(row) < 0) {
    return ",\"focused_row\":null";
  }
  RemoteBlock block(process, sizeof(RECT));
  RECT bounds{LVIR_BOUNDS, 0, 0, 0};
  DWORD_PTR ok = 0;
  if (!block.at() || !WriteProcessMemory(process, block.at(), &bounds, sizeof bounds, nullptr) ||
      !SendMessageTimeoutW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(block.at()), SMTO_BLOCK,
                           kMessageBoundMs, &ok) ||
      !ok || !ReadProcessMemory(process, block.at(), &bounds, sizeof bounds, nullptr)) {
    return ",\"focused_row\":null";
  }
  MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&bounds), 2);
  return ",\"focused_row\":" + RectJson(bounds);
}

// The visible popup menu, if one shows.
HWND ShownPopupMenu() {
  for (HWND menu = FindWindowExA(nullptr, nullptr, kPopupMenuClass, nullptr); menu;
       menu = FindWindowExA(nullptr, menu, kPopupMenuClass, nullptr)) {
    if (IsWindowVisible(menu)) return menu;
  }
  return nullptr;
}

// A shown dialog window, the kind a message box is, of another process.
HWND ShownMessageBox() {
  for (HWND box = FindWindowExA(nullptr, nullptr, kDialogClass, nullptr); box;
       box = FindWindowExA(nullptr, box, kDialogClass, nullptr)) {
    DWORD pid = 0;
    GetWindowThreadProcessId(box, &pid);
    if (pid != GetCurrentProcessId() && IsWindowVisible(box)) return box;
  }
  return nullptr;
}

std::string BoxReport(bool press) {
  const HWND box = ShownMessageBox();
  if (!box) return "{\"box\":false}";
  bool ok = true;
  const HWND text = GetDlgItem(box, kMessageBoxTextId);
  DWORD pid = 0;
  GetWindowThreadProcessId(box, &pid);
  std::string json = "{\"box\":true,\"pid\":" + std::to_string(pid);
  json += ",\"caption\":\"" + Hex(ReadWindowText(box, ok)) + "\"";
  json += ",\"text\":\"" + Hex(text ? ReadWindowText(text, ok) : std::string()) + "\"";
  json += ",\"complete\":";
  json += ok && text ? "true" : "false";
  if (press) {
    json += ",\"pressed\":";
    json += PostMessageA(box, WM_COMMAND, IDOK, 0) ? "true" : "false";
  }
  return json + "}";
}

std::string MenuJson() {
  const HWND menu = ShownPopupMenu();
  if (!menu) return ",\"menu\":null";
  RECT r{};
  GetWindowRect(menu, &r);
  return ",\"menu\":" + RectJson(r);
}

// The places of the controls, by id, in the window's client coordinates.
std::string ControlsJson(HWND window) {
  std::string json = ",\"controls\":{";
  bool first = true;
  for (int id = parvane::kPrizeListId; id <= parvane::kQueryStatusId; ++id) {
    const HWND control = GetDlgItem(window, id);
    if (!control) continue;
    json += (first ? "\"" : ",\"") + std::to_string(id) + "\":" + ClientRectJson(control);
    first = false;
  }
  return json + "}";
}

// The screen's size and DPI as this (DPI-aware) process sees them.
std::string ScreenJson() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return ",\"screen\":[" + std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "," +
         std::to_string(GetSystemMetrics(SM_CYSCREEN)) + "],\"dpi\":" + std::to_string(dpi);
}

// The caption text's width in the system's caption font, and the room its
// bar leaves it: the width inside the frame less the close button, the small
// icon and the gaps beside them (2 pixels at 96 DPI, four of them).
std::string CaptionJson(HWND window, const std::string& captionGbk) {
  const int length = MultiByteToWideChar(936, 0, captionGbk.data(), static_cast<int>(captionGbk.size()), nullptr, 0);
  std::wstring caption(static_cast<size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) {
    MultiByteToWideChar(936, 0, captionGbk.data(), static_cast<int>(captionGbk.size()), caption.data(), length);
  }
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
  const HDC screen = GetDC(nullptr);
  const HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
  const HGDIOBJ previous = SelectObject(screen, font);
  SIZE text{};
  GetTextExtentPoint32W(screen, caption.c_str(), static_cast<int>(caption.size()), &text);
  SelectObject(screen, previous);
  DeleteObject(font);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);

  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  const int frame = ((outer.right - outer.left) - client.right) / 2;
  const int gap = MulDiv(2, dpi, 96);
  const int room =
      (outer.right - outer.left) - 2 * frame - GetSystemMetrics(SM_CXSIZE) - GetSystemMetrics(SM_CXSMICON) - 4 * gap;
  // The close button as the system's hit testing places it: SM_CXSIZE wide
  // at the right end of the caption bar, inside the frame.
  RECT close{outer.right - frame - GetSystemMetrics(SM_CXSIZE), outer.top + frame, outer.right - frame,
             outer.top + frame + GetSystemMetrics(SM_CYSIZE)};
  return ",\"caption_width\":" + std::to_string(text.cx) + ",\"caption_room\":" + std::to_string(room) +
         ",\"close_button\":" + RectJson(close);
}

// The loading window's client size while one shows, else null.
std::string LoadingJson() {
  const HWND loading = FindWindowA(kLoadingWindowClass, nullptr);
  if (!loading || !IsWindowVisible(loading)) return ",\"loading\":null";
  RECT client{};
  GetClientRect(loading, &client);
  return ",\"loading\":[" + std::to_string(client.right) + "," + std::to_string(client.bottom) + "]";
}

// A row's bounds (LVM_GETITEMRECT, LVIR_BOUNDS) in the list's client
// coordinates; false when it cannot be read.
bool RowBounds(HWND list, HANDLE process, int row, RECT& bounds) {
  RemoteBlock block(process, sizeof(RECT));
  bounds = {LVIR_BOUNDS, 0, 0, 0};
  DWORD_PTR ok = 0;
  return block.at() && WriteProcessMemory(process, block.at(), &bounds, sizeof bounds, nullptr) &&
         SendMessageTimeoutW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(block.at()), SMTO_BLOCK,
                             kMessageBoundMs, &ok) &&
         ok && ReadProcessMemory(process, block.at(), &bounds, sizeof bounds, nullptr);
}

// Where the list is scrolled: its top row, how many rows its view holds
// whole, and the top row's bounds on the screen (null without rows).
std::string ListScrollJson(HWND list, HANDLE process, DWORD_PTR count) {
  DWORD_PTR top = 0, perPage = 0;
  SendMessageTimeoutW(list, LVM_GETTOPINDEX, 0, 0, SMTO_BLOCK, kMessageBoundMs, &top);
  SendMessageTimeoutW(list, LVM_GETCOUNTPERPAGE, 0, 0, SMTO_BLOCK, kMessageBoundMs, &perPage);
  std::string json = ",\"top\":" + std::to_string(top) + ",\"per_page\":" + std::to_string(perPage) + ",\"top_row\":";
  RECT bounds{};
  if (!process || count == 0 || !RowBounds(list, process, static_cast<int>(top), bounds)) return json + "null";
  MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&bounds), 2);
  return json + RectJson(bounds);
}

// The list's column widths, and the height of its first row (0 without rows).
std::string ListMeasuresJson(HWND list, HANDLE process, DWORD_PTR count) {
  std::string json = ",\"columns\":[";
  for (int column = 0; column < kColumns; ++column) {
    DWORD_PTR width = 0;
    SendMessageTimeoutW(list, LVM_GETCOLUMNWIDTH, column, 0, SMTO_BLOCK, kMessageBoundMs, &width);
    if (column) json += ",";
    json += std::to_string(width);
  }
  json += "]";
  long rowHeight = 0;
  RECT bounds{};
  if (process && count > 0 && RowBounds(list, process, 0, bounds)) rowHeight = bounds.bottom - bounds.top;
  return json + ",\"row_height\":" + std::to_string(rowHeight) + ListScrollJson(list, process, count);
}

// ,"rows":[...] of a list's rows, each its first `columns` cells as hex of
// GBK; readAll turns false where a cell could not be read.
std::string RowsJson(HWND list, HANDLE process, DWORD_PTR count, bool& readAll, int columns = kColumns) {
  std::string json = ",\"rows\":[";
  if (process && count > 0) {
    RemoteBlock block(process, kRemoteBytes);
    for (DWORD_PTR row = 0; row < count && block.at(); ++row) {
      json += row ? ",[" : "[";
      for (int column = 0; column < columns; ++column) {
        std::string cell;
        if (!ReadCell(list, process, block, static_cast<int>(row), column, cell)) readAll = false;
        json += (column ? ",\"" : "\"") + Hex(cell) + "\"";
      }
      json += "]";
    }
    if (!block.at()) readAll = false;
  } else if (count > 0) {
    readAll = false;
  }
  return json + "]";
}

std::string Report(HWND window, const char* extra) {
  std::string json = "{\"found\":";
  if (!window || !IsWindow(window)) {
    json += "false" + MenuJson();
    return json + extra + "}";
  }
  DWORD pid = 0;
  const DWORD windowThread = GetWindowThreadProcessId(window, &pid);
  const HWND list = GetDlgItem(window, parvane::kPrizeListId);
  const HWND log = GetDlgItem(window, parvane::kReportLogId);
  const HWND status = GetDlgItem(window, parvane::kQueryStatusId);
  const HWND banner = GetDlgItem(window, parvane::kBannerPictureId);
  RECT windowRect{}, listRect{};
  GetWindowRect(window, &windowRect);
  if (list) GetWindowRect(list, &listRect);

  json += "true" + ScreenJson() + LoadingJson() + ControlsJson(window) + ",\"visible\":";
  json += IsWindowVisible(window) ? "true" : "false";
  json += ",\"pid\":" + std::to_string(pid);
  json += ",\"workers\":" + std::to_string(CountWorkers(pid, windowThread));
  json += ",\"private\":" + std::to_string(PrivateBytesOf(pid));
  json += MenuJson();
  json += ",\"window\":" + RectJson(windowRect);
  json += ",\"list\":" + RectJson(listRect);
  json += ",\"focus\":" + std::to_string(FocusedControlId(window, windowThread));
  if (status && banner) {
    json += ",\"status_place\":" + ClientRectJson(status) + ",\"banner_place\":" + ClientRectJson(banner);
    json += ",\"status_visible\":";
    json += IsWindowVisible(status) ? "true" : "false";
  }

  const Nudger nudger(window);
  bool readAll = log != nullptr && status != nullptr;
  const std::string logText = log ? ReadWindowText(log, readAll) : std::string();
  json += ",\"log\":\"" + Hex(logText) + "\"";
  const std::string statusText = status ? ReadWindowText(status, readAll) : std::string();
  json += ",\"status\":\"" + Hex(statusText) + "\"";
  const std::string caption = ReadWindowText(window, readAll);
  json += ",\"caption\":\"" + Hex(caption) + "\"" + CaptionJson(window, caption);
  for (const auto& [name, id] :
       {std::pair{"site_left", parvane::kSiteLabelLeftId}, std::pair{"address", parvane::kSiteAddressBoxId},
        std::pair{"site_right", parvane::kSiteLabelRightId}}) {
    const HWND control = GetDlgItem(window, id);
    if (!control) readAll = false;
    json += std::string(",\"") + name + "\":\"" + Hex(control ? ReadWindowText(control, readAll) : "") + "\"";
  }

  DWORD_PTR count = 0;
  if (!list) readAll = false;
  if (list && readAll) {
    readAll = SendMessageTimeoutA(list, LVM_GETITEMCOUNT, 0, 0, SMTO_BLOCK, kMessageBoundMs, &count) != 0;
  }
  json += ",\"count\":" + std::to_string(count);
  Handle process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid));
  json += ",\"headers\":[";
  DWORD_PTR header = 0;
  if (process && list && SendMessageTimeoutW(list, LVM_GETHEADER, 0, 0, SMTO_BLOCK, kMessageBoundMs, &header) &&
      header) {
    RemoteBlock block(process.get(), kRemoteBytes);
    for (int column = 0; column < kColumns && block.at(); ++column) {
      std::string title;
      if (!ReadHeader(reinterpret_cast<HWND>(header), process.get(), block, column, title)) readAll = false;
      json += (column ? ",\"" : "\"") + Hex(title) + "\"";
    }
  } else {
    readAll = false;
  }
  json += "]";
  if (list) json += ListMeasuresJson(list, process.get(), count) + FocusedRowJson(list, process.get());
  json += RowsJson(list, process.get(), count, readAll);
  json += ",\"complete\":";
  json += readAll ? "true" : "false";
  return json + extra + "}";
}

// ---- the prize windows: a prize's history, the prize overview

// What tells a prize window of one kind: its class, its controls' ids and
// how many text columns its list has.
struct PrizeWindowKind {
  const char* windowClass;
  int summaryId;
  int listId;
  int columns;
};
constexpr PrizeWindowKind kHistoryKind = {"ParvanePrizeHistory", parvane::kHistorySummaryId, parvane::kHistoryListId,
                                          3};
// The overview's columns but the trend, which has no text.
constexpr PrizeWindowKind kOverviewKind = {"ParvanePrizeOverview", parvane::kOverviewSummaryId,
                                           parvane::kOverviewListId, 5};

// The window of that kind the main window owns; the first found when
// several are.
HWND PrizeWindow(HWND window, const PrizeWindowKind& kind) {
  for (HWND top = FindWindowA(kind.windowClass, nullptr); top;
       top = FindWindowExA(nullptr, top, kind.windowClass, nullptr)) {
    if (GetWindow(top, GW_OWNER) == window) return top;
  }
  return nullptr;
}

// The prize window: found, shown, its place, caption, summary, the focus
// and its list's rows, texts as hex of GBK.
std::string PrizeWindowReport(HWND window, const PrizeWindowKind& kind) {
  const HWND shown = window ? PrizeWindow(window, kind) : nullptr;
  if (!shown) return "{\"found\":false}";
  DWORD pid = 0;
  const DWORD thread = GetWindowThreadProcessId(shown, &pid);
  RECT place{};
  GetWindowRect(shown, &place);
  const Nudger nudger(shown);
  bool readAll = true;
  std::string json = "{\"found\":true,\"visible\":";
  json += IsWindowVisible(shown) ? "true" : "false";
  json += ",\"window\":" + RectJson(place);
  json += ",\"foreground\":";
  json += GetForegroundWindow() == shown ? "true" : "false";
  json += ",\"focus\":" + std::to_string(FocusedControlId(shown, thread));
  json += ",\"caption\":\"" + Hex(ReadWindowText(shown, readAll)) + "\"";
  json += ",\"summary\":\"" + Hex(ReadWindowText(GetDlgItem(shown, kind.summaryId), readAll)) + "\"";
  const HWND list = GetDlgItem(shown, kind.listId);
  DWORD_PTR count = 0;
  readAll = readAll && SendMessageTimeoutA(list, LVM_GETITEMCOUNT, 0, 0, SMTO_BLOCK, kMessageBoundMs, &count) != 0;
  Handle process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid));
  json += RowsJson(list, process.get(), count, readAll, kind.columns);
  json += ",\"complete\":";
  json += readAll ? "true" : "false";
  return json + "}";
}

// A double-click on a row of the prize list, as the mouse gives it.
bool DoubleClickRow(HWND window, int row) {
  const HWND list = window ? GetDlgItem(window, parvane::kPrizeListId) : nullptr;
  DWORD pid = 0;
  if (!list) return false;
  GetWindowThreadProcessId(list, &pid);
  Handle process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid));
  RECT bounds{};
  if (!process || !RowBounds(list, process.get(), row, bounds)) return false;
  const LPARAM at = MAKELPARAM(bounds.left + 20, (bounds.top + bounds.bottom) / 2);
  return PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at) && PostMessageA(list, WM_LBUTTONUP, 0, at);
}

// ---- live-region events, heard from outside the program

constexpr DWORD kEventLiveRegionChanged = 0x8019;  // EVENT_OBJECT_LIVEREGIONCHANGED
std::string g_events;
int g_eventCount = 0;

void CALLBACK HearLiveRegion(HWINEVENTHOOK, DWORD event, HWND control, LONG object, LONG child, DWORD, DWORD) {
  if (event != kEventLiveRegionChanged) return;
  // Another process's window: the text comes from the system, no message
  // is sent to the program.
  wchar_t text[1024] = {};
  const int units = GetWindowTextW(control, text, static_cast<int>(std::size(text)));
  g_events += std::string(g_eventCount++ ? "," : "") + "{\"id\":" + std::to_string(GetDlgCtrlID(control)) +
              ",\"object\":" + std::to_string(object) + ",\"child\":" + std::to_string(child) + ",\"text\":\"" +
              Hex(Gbk(text, static_cast<size_t>(units > 0 ? units : 0))) + "\"}";
}

int ListenForLiveRegions(HWND window, const char* ready, DWORD bound, int count) {
  if (!window) {
    std::printf("{\"found\":false}\n");
    return 2;
  }
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  const HWINEVENTHOOK hook = SetWinEventHook(kEventLiveRegionChanged, kEventLiveRegionChanged, nullptr, HearLiveRegion,
                                             pid, 0, WINEVENT_OUTOFCONTEXT);
  if (!hook) {
    std::printf("{\"found\":true,\"hooked\":false}\n");
    return 3;
  }
  const Handle readyFile(CreateFileA(ready, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  // The events come through this thread's message queue.
  const DWORD start = GetTickCount();
  while (g_eventCount < count) {
    const DWORD spent = GetTickCount() - start;
    if (spent >= bound) break;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, bound - spent, QS_ALLINPUT);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }
  UnhookWinEvent(hook);
  std::printf("{\"found\":true,\"hooked\":true,\"events\":[%s]}\n", g_events.c_str());
  return 0;
}

// The colours of the screen at the given places (screen coordinates), as a
// person sees them: read from the display, whatever window lies there.
std::string PixelReport(int count, char** places) {
  const HDC screen = GetDC(nullptr);
  std::string report = "{\"pixels\":[";
  for (int i = 0; i + 1 < count; i += 2) {
    const COLORREF colour = GetPixel(screen, std::atoi(places[i]), std::atoi(places[i + 1]));
    char item[48];
    std::snprintf(item, sizeof item, "%s[%d,%d,%d]", i ? "," : "", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    report += item;
  }
  ReleaseDC(nullptr, screen);
  return report + "]}";
}

// Both paths come from the wide command line: a folder of any name.
int StartProgram() {
  int count = 0;
  LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!args) return 2;
  if (count < 4) {
    LocalFree(args);
    return 2;
  }
  const std::wstring temp = args[2], program = args[3];
  LocalFree(args);
  SetEnvironmentVariableW(L"TEMP", temp.c_str());
  SetEnvironmentVariableW(L"TMP", temp.c_str());
  const std::wstring folder = program.substr(0, program.rfind(L'\\'));
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                      &startup, &info)) {
    return 3;
  }
  Handle process(info.hProcess);
  Handle thread(info.hThread);
  WaitForSingleObject(process.get(), INFINITE);
  DWORD exitCode = 0;
  GetExitCodeProcess(process.get(), &exitCode);
  return static_cast<int>(exitCode);
}

}  // namespace

int main(int argc, char** argv) {
  SetProcessDPIAware();
  const std::string command = argc > 1 ? argv[1] : "state";
  const HWND window = FindWindowA(kMainWindowClass, nullptr);
  if (command == "state") {
    std::printf("%s\n", Report(window, "").c_str());
    return 0;
  }
  if (command == "refresh") {
    // The handler runs the whole query before it answers.
    const DWORD bound = argc > 2 ? static_cast<DWORD>(std::atoi(argv[2])) : 90000;
    DWORD_PTR ignored = 0;
    const bool handled = window && SendMessageTimeoutA(window, WM_COMMAND, MAKEWPARAM(parvane::kRefreshMenuItemId, 0),
                                                       0, SMTO_BLOCK, bound, &ignored) != 0;
    std::printf("%s\n", Report(window, handled ? ",\"handled\":true" : ",\"handled\":false").c_str());
    return handled ? 0 : 3;
  }
  if (command == "start") return StartProgram();
  if (command == "pixels") {
    std::printf("%s\n", PixelReport(argc - 2, argv + 2).c_str());
    return 0;
  }
  if (command == "box") {
    std::printf("%s\n", BoxReport(argc > 2 && std::strcmp(argv[2], "press") == 0).c_str());
    return 0;
  }
  if (command == "live-regions" && argc > 4) {
    return ListenForLiveRegions(window, argv[2], static_cast<DWORD>(std::atoi(argv[3])), std::atoi(argv[4]));
  }
  if (command == "history" && argc > 2) {
    // Posted: the window opens once the program has handled the click.
    const bool clicked = DoubleClickRow(window, std::atoi(argv[2]));
    std::printf("{\"clicked\":%s}\n", clicked ? "true" : "false");
    return clicked ? 0 : 3;
  }
  if (command == "overview") {
    // Posted, as the menu entry gives it: the overview opens once the
    // program has handled it.
    const bool posted = window && PostMessageA(window, WM_COMMAND, MAKEWPARAM(parvane::kPrizeOverviewMenuItemId, 0), 0);
    std::printf("{\"posted\":%s}\n", posted ? "true" : "false");
    return posted ? 0 : 3;
  }
  if (command == "history-state" || command == "overview-state") {
    std::printf("%s\n", PrizeWindowReport(window, command == "history-state" ? kHistoryKind : kOverviewKind).c_str());
    return 0;
  }
  if (command == "history-escape") {
    const HWND history = window ? PrizeWindow(window, kHistoryKind) : nullptr;
    const bool posted = history && PostMessageA(GetDlgItem(history, parvane::kHistoryListId), WM_KEYDOWN, VK_ESCAPE, 0);
    std::printf("{\"posted\":%s}\n", posted ? "true" : "false");
    return posted ? 0 : 3;
  }
  if (command == "close") {
    if (!window) {
      std::printf("{\"found\":false}\n");
      return 2;
    }
    const BOOL posted = PostMessageA(window, WM_CLOSE, 0, 0);
    std::printf("{\"found\":true,\"posted\":%s}\n", posted ? "true" : "false");
    return posted ? 0 : 1;
  }
  std::fprintf(
      stderr,
      "usage: probe [state | refresh [ms] | close | box [press] | live-regions READY MS COUNT | "
      "pixels X Y... | start TEMP EXE | history ROW | history-state | history-escape | overview | overview-state]\n");
  return 2;
}
