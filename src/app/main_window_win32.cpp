// MainWindow: creation, one handler per message and the query status. A
// Unicode window: its texts and its controls' texts cross through the wide
// entry points, converted from GBK in one place (text/platform_text_win32.h).
#include "app/main_window_win32.h"

#include <commctrl.h>

#include <utility>
#include <vector>

#include "anim/loading_presenter_win32.h"
#include "app/app_resources.h"
#include "app/app_texts.h"
#include "app/banner_image_win32.h"
#include "app/query_status_view_win32.h"
#include "app/report_log_win32.h"
#include "list/list_texts.h"
#include "list/menu_definition.h"
#include "query/prize_query_win32.h"
#include "system/display_dpi_win32.h"
#include "system/display_scale.h"
#include "text/platform_text_win32.h"

namespace parvane {

namespace {

constexpr wchar_t kWindowClass[] = L"ParvaneMainWindow";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;  // fixed frame, no min/max box

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The banner box, and the query status inside its lower right part.
constexpr RECT kBannerBox = {8, 416, 8 + 616, 416 + 56};
constexpr int kStatusInset = 8;
constexpr int kStatusWidth = 360;
constexpr int kStatusHeight = 20;
constexpr int kStatusLeft = kBannerBox.right - kStatusInset - kStatusWidth;
constexpr int kStatusTop = kBannerBox.bottom - kStatusInset - kStatusHeight;

// Place, size, kind and look of each control, in client coordinates at 96 DPI.
// ReportLog and QueryButton lie right of the client area on purpose. The
// query status comes last: it lies over the banner and draws itself there.
struct ControlLayout {
  int id;
  const wchar_t* windowClass;
  const char* text;  // GBK
  DWORD style;
  DWORD exStyle;
  int left, top, width, height;
};

constexpr ControlLayout kControls[] = {
    // The list shows no window text: its text is its name for screen readers.
    {kPrizeListId, WC_LISTVIEWW, texts::kPrizeListName, kPrizeListStyle, 0, 8, 8, 616, 384},
    {kSiteLabelLeftId, L"STATIC", texts::kSiteLabelLeft, SS_LEFT | SS_CENTERIMAGE, 0, 8, 392, 128, 24},
    {kSiteAddressBoxId, L"EDIT", texts::kSiteAddress, WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 136, 392,
     384, 24},
    {kSiteLabelRightId, L"STATIC", texts::kSiteLabelRight, SS_LEFT | SS_CENTERIMAGE, 0, 520, 392, 104, 24},
    {kBannerPictureId, L"STATIC", "", WS_BORDER | SS_OWNERDRAW, 0, kBannerBox.left, kBannerBox.top,
     kBannerBox.right - kBannerBox.left, kBannerBox.bottom - kBannerBox.top},
    {kReportLogId, L"EDIT", "", ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL, WS_EX_CLIENTEDGE,
     776, 224, 416, 128},
    {kQueryButtonId, L"BUTTON", texts::kQueryButton, BS_PUSHBUTTON, 0, 736, 192, 64, 48},
    {kQueryStatusId, L"STATIC", "", SS_OWNERDRAW, 0, kStatusLeft, kStatusTop, kStatusWidth, kStatusHeight},
};

// Character heights of the labels and the query status, and of the address box.
constexpr int kLabelFontHeight = 16;
constexpr int kAddressFontHeight = 19;

// 宋体 at a character height in pixels, normal weight, GB2312 character set.
FontHandle CreateSimSun(int characterHeight) {
  return FontHandle(CreateFontW(-characterHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                WideText(texts::kSimSun).c_str()));
}

// A control's place at dpi: its edges scaled, so neighbours stay edge to edge.
RECT PlaceAt(const ControlLayout& layout, int dpi) {
  return {ScaledPixels(layout.left, dpi), ScaledPixels(layout.top, dpi), ScaledPixels(layout.left + layout.width, dpi),
          ScaledPixels(layout.top + layout.height, dpi)};
}

// The main window's outer rectangle at dpi, centred on the primary screen.
RECT CentredPlace(int dpi) {
  const int width = ScaledPixels(MainWindow::kOuterWidth, dpi);
  const int height = ScaledPixels(MainWindow::kOuterHeight, dpi);
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  return {left, top, left + width, top + height};
}

void SetFont(HWND control, HGDIOBJ font) { SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE); }

// A child's client area in the coordinates of another window's client area.
RECT ClientAreaIn(HWND child, HWND other) {
  RECT area{};
  GetClientRect(child, &area);
  MapWindowPoints(child, other, reinterpret_cast<POINT*>(&area), 2);
  return area;
}

MainWindow* g_current = nullptr;

}  // namespace

// ---- creation and lifetime

MainWindow* MainWindow::Create(const MainWindowActions& actions) {
  // At the screen's scale until the window has one of its own (OnCreate).
  const RECT place = CentredPlace(ScreenDpi());
  auto* window = new MainWindow(actions);
  const WindowCreation creation{.caption = WideText(texts::kMainWindowTitle),
                                .style = kWindowStyle,
                                .left = place.left,
                                .top = place.top,
                                .width = place.right - place.left,
                                .height = place.bottom - place.top};
  if (!CreateOwnedByWindow(window, {kWindowClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)}, creation)) {
    return nullptr;
  }
  g_current = window;
  return window;
}

MainWindow* MainWindow::Current() { return g_current; }

void MainWindow::OnWindowGone() {
  if (g_current == this) g_current = nullptr;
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
      return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_CTLCOLORSTATIC:
      return OnControlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_CTLCOLOREDIT:
      return OnControlColorEdit(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM:
      OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_CONTEXTMENU:
      return prizeList_.OnContextMenu(wParam, lParam, dpi_) ? 0 : DefaultProcedure(message, wParam, lParam);
    default:
      return WindowBase::HandleMessage(message, wParam, lParam);
  }
}

bool MainWindow::OnCreate() {
  // On a screen of another scale than the primary one the window takes that
  // scale's size, still centred on the primary screen.
  if (dpi_ != ScreenDpi()) {
    const RECT place = CentredPlace(dpi_);
    SetWindowPos(hwnd_, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  blackBrush_.reset(CreateSolidBrush(kBlack));
  if (!CreateControls()) return false;
  SetUpIcon();
  OfferAlwaysOnTop();  // 总在最前 in the system menu
  return true;
}

bool MainWindow::CreateControls() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  for (const ControlLayout& layout : kControls) {
    const RECT place = PlaceAt(layout, dpi_);
    const HWND control =
        CreateWindowExW(layout.exStyle, layout.windowClass, WideText(layout.text).c_str(),
                        WS_CHILD | WS_VISIBLE | layout.style, place.left, place.top, place.right - place.left,
                        place.bottom - place.top, hwnd_, reinterpret_cast<HMENU>(layout.id), instance, nullptr);
    if (!control) return false;
  }
  prizeList_.Attach(GetDlgItem(hwnd_, kPrizeListId), [this](int row) { histories_.Open(hwnd_, prizeList_, row); });
  siteLabelLeft_ = GetDlgItem(hwnd_, kSiteLabelLeftId);
  siteAddressBox_ = GetDlgItem(hwnd_, kSiteAddressBoxId);
  siteLabelRight_ = GetDlgItem(hwnd_, kSiteLabelRightId);
  bannerPicture_ = GetDlgItem(hwnd_, kBannerPictureId);
  queryButton_ = GetDlgItem(hwnd_, kQueryButtonId);
  queryStatus_ = GetDlgItem(hwnd_, kQueryStatusId);

  reportLog_.Attach(GetDlgItem(hwnd_, kReportLogId));
  annotations_.SetName(prizeList_.hwnd(), texts::kPrizeListName);
  annotations_.SetName(siteAddressBox_, texts::kSiteLabelLeft);  // the label beside it
  annotations_.SetPoliteLiveRegion(queryStatus_);
  LayOut();

  banner_ = LoadBannerImage();
  return true;
}

void MainWindow::LayOut() {
  // The fonts first: a list control lays its header out again when it is resized.
  SetGuiFont({prizeList_.hwnd(), reportLog_.hwnd(), queryButton_});
  FontHandle labelFont = CreateSimSun(Scaled(kLabelFontHeight));
  FontHandle addressFont = CreateSimSun(Scaled(kAddressFontHeight));
  SetFont(siteLabelLeft_, labelFont.get());
  SetFont(siteLabelRight_, labelFont.get());
  SetFont(siteAddressBox_, addressFont.get());
  SetFont(queryStatus_, labelFont.get());
  // The fonts they replace are no control's any more.
  labelFont_ = std::move(labelFont);
  addressFont_ = std::move(addressFont);

  for (const ControlLayout& layout : kControls) {
    const RECT place = PlaceAt(layout, dpi_);
    SetWindowPos(GetDlgItem(hwnd_, layout.id), nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  prizeList_.ScaleColumns(dpi_);
}

void MainWindow::SetUpIcon() {
  icon_.reset(
      static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(PARVANE_ICON), IMAGE_ICON, 32, 32, 0)));
  if (!icon_) return;
  SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_.get()));
  SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_.get()));
}

void MainWindow::OnDestroy() {
  // The only top-level window: closing it ends the message loop.
  annotations_.Clear();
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
  } else if (!control && id == kPrizeOverviewMenuItemId) {
    histories_.OpenOverview(hwnd_, prizeList_);
  } else if (control && control == queryButton_ && code == BN_CLICKED) {
    OnQueryButtonClicked();
  }
}

LRESULT MainWindow::OnNotify(NMHDR& header) {
  return header.hwndFrom == prizeList_.hwnd() ? prizeList_.OnNotify(header, dpi_) : 0;
}

LRESULT MainWindow::OnControlColorStatic(HDC dc, HWND control) {
  if (control != siteLabelLeft_ && control != siteLabelRight_) {
    return DefWindowProcW(hwnd_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
  }
  SetTextColor(dc, kRed);
  SetBkColor(dc, kBlack);
  return reinterpret_cast<LRESULT>(blackBrush_.get());
}

LRESULT MainWindow::OnControlColorEdit(HDC dc, HWND control) {
  if (control != siteAddressBox_) {
    return DefWindowProcW(hwnd_, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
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

void MainWindow::OnRefreshSelected() {
  if (actions_.prizeQuery) actions_.prizeQuery();
}

void MainWindow::OnQueryButtonClicked() {
  if (actions_.prizeQuery) actions_.prizeQuery();
}

// ---- report log and prize list

void MainWindow::AppendToReportLog(const Text& text) { reportLog_.Append(text); }

Text MainWindow::ReportLogText() const { return reportLog_.WholeText(); }

std::optional<PrizeChanges> MainWindow::RebuildPrizeList(const QueryEnd& end) {
  std::optional<PrizeChanges> changes = prizeList_.Refresh(ReportLogText(), end.endedAtMs);
  histories_.OnQueryFinished(prizeList_, end);
  return changes;
}

// Painted with the next paint messages, which the fetch's wait dispatches too.
void MainWindow::ShowQueryStatus(const Text& text) { SetQueryStatusText(queryStatus_, text); }

void AppendToReportLog(const Text& text) {
  if (MainWindow* window = MainWindow::Current()) window->AppendToReportLog(text);
}

std::optional<PrizeChanges> RebuildPrizeList(const QueryEnd& end) {
  MainWindow* window = MainWindow::Current();
  return window ? window->RebuildPrizeList(end) : std::nullopt;
}

void ShowQueryStatus(const Text& text) {
  if (MainWindow* window = MainWindow::Current()) window->ShowQueryStatus(text);
}

void QueryIntoMainWindow() { PrizeQuery({ShowQueryStatus, AppendToReportLog, RebuildPrizeList}); }

}  // namespace parvane
