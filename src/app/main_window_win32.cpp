// MainWindow: creation, one handler per message, the report log, the prize
// list, the query status and the shortcut keys.
#include "app/main_window_win32.h"

#include <commctrl.h>

#include <iterator>
#include <vector>

#include "anim/loading_presenter_win32.h"
#include "app/app_resources.h"
#include "app/app_texts.h"
#include "app/banner_image_win32.h"
#include "app/clipboard_win32.h"
#include "app/copied_rows.h"
#include "app/menu_definition.h"
#include "app/prize_rows.h"
#include "app/query_status_view_win32.h"

namespace parvane {

namespace {

constexpr char kWindowClass[] = "ParvaneMainWindow";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;  // fixed frame, no min/max box

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The banner box, and the query status inside its lower right part.
constexpr RECT kBannerBox = {8, 416, 8 + 616, 416 + 56};
constexpr int kStatusInset = 8;
constexpr int kStatusWidth = 360;
constexpr int kStatusHeight = 20;
constexpr int kStatusLeft = kBannerBox.right - kStatusInset - kStatusWidth;
constexpr int kStatusTop = kBannerBox.bottom - kStatusInset - kStatusHeight;

// Place, size, kind and look of each control, in client coordinates.
// ReportLog and QueryButton lie right of the client area on purpose. The
// query status comes last: it lies over the banner and draws itself there.
struct ControlLayout {
  int id;
  const char* windowClass;
  const char* text;
  DWORD style;
  DWORD exStyle;
  int left, top, width, height;
};

constexpr ControlLayout kControls[] = {
    {kPrizeListId, WC_LISTVIEWA, "", WS_BORDER | LVS_REPORT | LVS_NOSORTHEADER | LVS_SINGLESEL, 0, 8, 8, 616, 384},
    {kSiteLabelLeftId, "STATIC", texts::kSiteLabelLeft, SS_LEFT | SS_CENTERIMAGE, 0, 8, 392, 128, 24},
    {kSiteAddressBoxId, "EDIT", texts::kSiteAddress, ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 136, 392, 384, 24},
    {kSiteLabelRightId, "STATIC", texts::kSiteLabelRight, SS_LEFT | SS_CENTERIMAGE, 0, 520, 392, 104, 24},
    {kBannerPictureId, "STATIC", "", WS_BORDER | SS_OWNERDRAW, 0, kBannerBox.left, kBannerBox.top,
     kBannerBox.right - kBannerBox.left, kBannerBox.bottom - kBannerBox.top},
    {kReportLogId, "EDIT", "", ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL,
     WS_EX_CLIENTEDGE, 776, 224, 416, 128},
    {kQueryButtonId, "BUTTON", texts::kQueryButton, BS_PUSHBUTTON, 0, 736, 192, 64, 48},
    {kQueryStatusId, "STATIC", "", SS_OWNERDRAW, 0, kStatusLeft, kStatusTop, kStatusWidth, kStatusHeight},
};

// F5 gives the refresh command, the one the popup menu gives.
ACCEL kShortcutKeys[] = {
    {FVIRTKEY, VK_F5, kRefreshMenuItemId},
};

struct ListColumn {
  const char* title;
  int width;
};
constexpr ListColumn kPrizeColumns[] = {
    {texts::kColumnName, 400},
    {texts::kColumnTotal, 98},
    {texts::kColumnRemaining, 98},
};

// 宋体 at a character height in pixels, normal weight, GB2312 character set.
FontHandle CreateSimSun(int characterHeight) {
  return FontHandle(CreateFontA(-characterHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, texts::kSimSun));
}

void SetFont(HWND control, HGDIOBJ font) { SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE); }

Text WindowTextOf(HWND window) {
  const int length = GetWindowTextLengthA(window);
  Text text(static_cast<size_t>(length) + 1, '\0');
  const int copied = GetWindowTextA(window, text.data(), length + 1);
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

// A child's client area in the coordinates of another window's client area.
RECT ClientAreaIn(HWND child, HWND other) {
  RECT area{};
  GetClientRect(child, &area);
  MapWindowPoints(child, other, reinterpret_cast<POINT*>(&area), 2);
  return area;
}

// The texts of the columns of one list item.
TextArray ListItemTexts(HWND list, int item, int columns) {
  TextArray cells;
  for (int column = 0; column < columns; ++column) {
    char buffer[1024] = {};
    LVITEMA cell{};
    cell.iSubItem = column;
    cell.pszText = buffer;
    cell.cchTextMax = sizeof buffer;
    SendMessageA(list, LVM_GETITEMTEXTA, item, reinterpret_cast<LPARAM>(&cell));
    cells.push_back(buffer);
  }
  return cells;
}

MainWindow* g_current = nullptr;

}  // namespace

// ---- creation and lifetime

MainWindow* MainWindow::Create(const MainWindowActions& actions) {
  if (!RegisterWindowClass()) return nullptr;
  const int left = (GetSystemMetrics(SM_CXSCREEN) - kOuterWidth) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - kOuterHeight) / 2;
  auto* window = new MainWindow(actions);
  const HWND hwnd = CreateWindowExA(0, kWindowClass, texts::kMainWindowTitle, kWindowStyle, left, top, kOuterWidth,
                                    kOuterHeight, nullptr, nullptr, GetModuleHandleA(nullptr), window);
  if (!hwnd) {
    // No window took the object over (its WM_NCDESTROY, if any, left it alone).
    delete window;
    return nullptr;
  }
  window->ownsItself_ = true;
  g_current = window;
  return window;
}

MainWindow* MainWindow::Current() { return g_current; }

bool MainWindow::RegisterWindowClass() {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA known{};
  known.cbSize = sizeof known;
  if (GetClassInfoExA(instance, kWindowClass, &known)) return true;
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512) /* IDC_ARROW */);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kWindowClass;
  return RegisterClassExA(&windowClass) != 0;
}

LRESULT CALLBACK MainWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcA(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    if (g_current == self) g_current = nullptr;
    if (self->ownsItself_) delete self;
    return result;
  }
  return self->HandleMessage(message, wParam, lParam);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate() ? 0 : -1;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_CTLCOLORSTATIC:
      return OnControlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_CTLCOLOREDIT:
      return OnControlColorEdit(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM:
      OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    default:
      return DefWindowProcA(hwnd_, message, wParam, lParam);
  }
}

bool MainWindow::OnCreate() {
  labelFont_ = CreateSimSun(16);
  addressFont_ = CreateSimSun(19);
  blackBrush_.reset(CreateSolidBrush(kBlack));
  if (!CreateControls()) return false;
  SetUpIcon();
  shortcutKeys_.reset(CreateAcceleratorTableA(kShortcutKeys, static_cast<int>(std::size(kShortcutKeys))));
  return true;
}

bool MainWindow::CreateControls() {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  for (const ControlLayout& layout : kControls) {
    const HWND control = CreateWindowExA(layout.exStyle, layout.windowClass, layout.text,
                                         WS_CHILD | WS_VISIBLE | layout.style, layout.left, layout.top, layout.width,
                                         layout.height, hwnd_, reinterpret_cast<HMENU>(layout.id), instance, nullptr);
    if (!control) return false;
  }
  prizeList_ = GetDlgItem(hwnd_, kPrizeListId);
  siteLabelLeft_ = GetDlgItem(hwnd_, kSiteLabelLeftId);
  siteAddressBox_ = GetDlgItem(hwnd_, kSiteAddressBoxId);
  siteLabelRight_ = GetDlgItem(hwnd_, kSiteLabelRightId);
  bannerPicture_ = GetDlgItem(hwnd_, kBannerPictureId);
  reportLog_ = GetDlgItem(hwnd_, kReportLogId);
  queryButton_ = GetDlgItem(hwnd_, kQueryButtonId);
  queryStatus_ = GetDlgItem(hwnd_, kQueryStatusId);

  const HGDIOBJ guiFont = GetStockObject(DEFAULT_GUI_FONT);
  SetUpPrizeList();
  SetFont(prizeList_, guiFont);
  SetFont(siteLabelLeft_, labelFont_.get());
  SetFont(siteLabelRight_, labelFont_.get());
  SetFont(siteAddressBox_, addressFont_.get());
  SetFont(reportLog_, guiFont);
  SetFont(queryButton_, guiFont);
  SetFont(queryStatus_, labelFont_.get());
  // Lift the edit control's default limit of about 30,000 characters: the log only grows.
  SendMessageA(reportLog_, EM_SETLIMITTEXT, 0, 0);

  banner_ = LoadBannerImage();
  return true;
}

void MainWindow::SetUpPrizeList() {
  ListView_SetExtendedListViewStyleEx(prizeList_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
                                      LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  ListView_SetTextColor(prizeList_, kRed);
  ListView_SetTextBkColor(prizeList_, kWhite);
  ListView_SetBkColor(prizeList_, kBlack);
  int index = 0;
  for (const ListColumn& column : kPrizeColumns) {
    LVCOLUMNA item{};
    item.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    item.fmt = LVCFMT_LEFT;
    item.cx = column.width;
    item.pszText = const_cast<char*>(column.title);
    SendMessageA(prizeList_, LVM_INSERTCOLUMNA, index++, reinterpret_cast<LPARAM>(&item));
  }
}

void MainWindow::SetUpIcon() {
  icon_.reset(static_cast<HICON>(
      LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(PARVANE_ICON), IMAGE_ICON, 32, 32, 0)));
  if (!icon_) return;
  SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_.get()));
  SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_.get()));
}

void MainWindow::OnDestroy() {
  // The only top-level window: closing it ends the message loop.
  PostQuitMessage(0);
}

// ---- events

void MainWindow::OnMainWindowCreated() {
  // Copied first: the query dispatches messages while it waits.
  const MainWindowActions actions = actions_;
  if (actions.installSkin) actions.installSkin();
  // The window is not shown until the first query ends: when the reply is
  // slow, the loading dialog stands in for it meanwhile.
  if (actions.prizeQuery) ShowLoadingWhile(actions.prizeQuery);
}

void MainWindow::OnCommand(int id, int code, HWND control) {
  if (!control && id == kRefreshMenuItemId) {
    OnRefreshSelected();
  } else if (control && control == queryButton_ && code == BN_CLICKED) {
    OnQueryButtonClicked();
  }
}

LRESULT MainWindow::OnNotify(const NMHDR& header) {
  if (header.hwndFrom != prizeList_) return 0;
  if (header.code == static_cast<UINT>(NM_RCLICK)) {
    OnPrizeListRightClick();
  } else if (header.code == static_cast<UINT>(LVN_KEYDOWN)) {
    OnPrizeListKeyDown(reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey);
  } else if (header.code == static_cast<UINT>(LVN_DELETEALLITEMS)) {
    // Nothing is kept per row, so the list need not report each row it
    // deletes: without this, emptying a long list sends one notice per row.
    return TRUE;
  }
  return 0;
}

LRESULT MainWindow::OnControlColorStatic(HDC dc, HWND control) {
  if (control != siteLabelLeft_ && control != siteLabelRight_) {
    return DefWindowProcA(hwnd_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
  }
  SetTextColor(dc, kRed);
  SetBkColor(dc, kBlack);
  return reinterpret_cast<LRESULT>(blackBrush_.get());
}

LRESULT MainWindow::OnControlColorEdit(HDC dc, HWND control) {
  if (control != siteAddressBox_) {
    return DefWindowProcA(hwnd_, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
  }
  SetTextColor(dc, kGreen);
  SetBkColor(dc, kBlack);
  return reinterpret_cast<LRESULT>(blackBrush_.get());
}

void MainWindow::OnDrawItem(const DRAWITEMSTRUCT& item) {
  if (item.hwndItem == bannerPicture_) {
    // The picture stretched over the whole box, less the part under the
    // query status, which paints that part itself: whichever of the two is
    // painted last, the status text stays.
    const RECT status = ClientAreaIn(queryStatus_, bannerPicture_);
    const int saved = SaveDC(item.hDC);
    ExcludeClipRect(item.hDC, status.left, status.top, status.right, status.bottom);
    DrawImageStretched(item.hDC, item.rcItem, banner_);
    RestoreDC(item.hDC, saved);
  } else if (item.hwndItem == queryStatus_) {
    DrawQueryStatus(item.hDC, item.rcItem, ClientAreaIn(bannerPicture_, queryStatus_), banner_, labelFont_.get(),
                    WindowTextOf(queryStatus_));
  }
}

void MainWindow::OnPrizeListRightClick() {
  MenuHandle popup(CreatePopupMenu());
  if (!popup) return;
  for (const MenuEntry& entry : VisibleEntriesUnder(MainWindowMenu(), kListMenuId)) {
    AppendMenuA(popup.get(), MF_STRING, entry.id, entry.caption);
  }
  POINT cursor{};
  GetCursorPos(&cursor);
  // The choice arrives as WM_COMMAND once the menu has closed.
  TrackPopupMenu(popup.get(), TPM_RIGHTBUTTON, cursor.x + 3, cursor.y + 3, 0, hwnd_, nullptr);
}

void MainWindow::OnPrizeListKeyDown(WORD key) {
  const bool control = GetKeyState(VK_CONTROL) < 0;
  if (control && key == 'C') OnPrizeListCopy();
}

void MainWindow::OnPrizeListCopy() {
  std::vector<TextArray> rows;
  for (int item = ListView_GetNextItem(prizeList_, -1, LVNI_SELECTED); item >= 0;
       item = ListView_GetNextItem(prizeList_, item, LVNI_SELECTED)) {
    rows.push_back(ListItemTexts(prizeList_, item, static_cast<int>(std::size(kPrizeColumns))));
  }
  if (!rows.empty()) PutTextOnClipboard(hwnd_, CopiedRowsText(rows));
}

bool MainWindow::TranslateShortcutKeys(MSG& message) {
  MainWindow* const window = Current();
  if (!window || !window->shortcutKeys_) return false;
  const HWND hwnd = window->hwnd_;
  if (message.hwnd != hwnd && !IsChild(hwnd, message.hwnd)) return false;
  return TranslateAcceleratorA(hwnd, window->shortcutKeys_.get(), &message) != 0;
}

void MainWindow::OnRefreshSelected() {
  if (actions_.prizeQuery) actions_.prizeQuery();
}

void MainWindow::OnQueryButtonClicked() {
  if (actions_.prizeQuery) actions_.prizeQuery();
}

// ---- report log and prize list

void MainWindow::AppendToReportLog(const Text& text) {
  // A byte count is never below the character count, so this lands at the end.
  const int end = GetWindowTextLengthA(reportLog_);
  SendMessageA(reportLog_, EM_SETSEL, end, end);
  SendMessageA(reportLog_, EM_SCROLLCARET, 0, 0);
  SendMessageA(reportLog_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

Text MainWindow::ReportLogText() const { return WindowTextOf(reportLog_); }

void MainWindow::RebuildPrizeList() {
  // One repaint for the whole list, not one per row.
  SendMessageA(prizeList_, WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(prizeList_);
  const std::vector<TextArray> rows = PrizeRowsFromLog(ReportLogText());
  ListView_SetItemCount(prizeList_, static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    // The first cell goes in with the row itself: setting it afterwards would
    // cost the list view one more message for every row.
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(i);
    item.pszText = const_cast<char*>(rows[i].empty() ? "" : rows[i][0].c_str());
    const int inserted = static_cast<int>(SendMessageA(prizeList_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    for (size_t column = 1; column < rows[i].size(); ++column) {
      LVITEMA cell{};
      cell.iSubItem = static_cast<int>(column);
      cell.pszText = const_cast<char*>(rows[i][column].c_str());
      SendMessageA(prizeList_, LVM_SETITEMTEXTA, inserted, reinterpret_cast<LPARAM>(&cell));
    }
  }
  SendMessageA(prizeList_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(prizeList_, nullptr, TRUE);
}

void MainWindow::ShowQueryStatus(const Text& text) {
  SetWindowTextA(queryStatus_, text.c_str());
  // Painted with the next paint messages, which the fetch's wait dispatches too.
  InvalidateRect(queryStatus_, nullptr, FALSE);
}

void AppendToReportLog(const Text& text) {
  if (MainWindow* window = MainWindow::Current()) window->AppendToReportLog(text);
}

void RebuildPrizeList() {
  if (MainWindow* window = MainWindow::Current()) window->RebuildPrizeList();
}

void ShowQueryStatus(const Text& text) {
  if (MainWindow* window = MainWindow::Current()) window->ShowQueryStatus(text);
}

}  // namespace parvane
