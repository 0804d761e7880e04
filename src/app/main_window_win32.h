#pragma once
// MainWindow: the program's only top-level window, with the prize list, the
// site address row, the banner with the query status over it, the off-screen
// report log and query button, the list's popup menu and the keyboard focus.
// The window owns its controls and the report log for as long as it exists.
// Every figure of its layout is given for 96 DPI and drawn at the window's
// DPI (display_scale.h); when the window moves to a screen of another scale
// (WM_DPICHANGED) it lays itself out again at the new one
// (system/window_base_win32.h).

#include <windows.h>

#include "app/banner_image_win32.h"
#include "app/report_log_win32.h"
#include "history/prize_history_windows_win32.h"
#include "holders/gdi_handles_win32.h"
#include "list/prize_list_win32.h"
#include "query/query_outcome.h"
#include "system/accessibility_win32.h"
#include "system/window_base_win32.h"
#include "text/values.h"

namespace parvane {

// Child window identifiers of the controls.
enum MainWindowControl : int {
  kPrizeListId = 101,
  kSiteLabelLeftId,
  kSiteAddressBoxId,
  kSiteLabelRightId,
  kBannerPictureId,
  kReportLogId,
  kQueryButtonId,
  kQueryStatusId,
};

// What the window's events run. Start-up passes the skin installation and the
// prize query; tests pass their own to see which handler ran. A null entry
// does nothing.
struct MainWindowActions {
  void (*installSkin)() = nullptr;
  void (*prizeQuery)() = nullptr;
};

class MainWindow final : public WindowBase {
 public:
  // At 96 DPI; at another DPI scaled like every other figure.
  static constexpr int kOuterWidth = 628;
  static constexpr int kOuterHeight = 507;

  // Creates the window at the screen's scale, centred on the primary screen, with its controls;
  // nullptr when it cannot be created. The object lives until the window is
  // destroyed.
  static MainWindow* Create(const MainWindowActions& actions);
  // The main window while it exists, else nullptr.
  static MainWindow* Current();

  // The creation event: the skin installation, then the first prize query.
  void OnMainWindowCreated();

  // The report log, a hidden multi-line edit control, is the record of every
  // query's rows: each query appends its report lines to it, and the prize
  // list is read from the whole log (list/prize_row_store.h).
  //
  // Adds text at the end of the report log, without undo.
  void AppendToReportLog(const Text& text);
  // The whole text of the report log.
  Text ReportLogText() const;
  // Brings the prize list up to the whole report log, one row per line, for
  // the query that ended as end tells, then its prize windows; tells what
  // that query changed (list/prize_list_refresh_win32.h).
  std::optional<PrizeChanges> RebuildPrizeList(const QueryEnd& end);
  // Puts the text into the query status over the banner.
  void ShowQueryStatus(const Text& text);

 private:
  explicit MainWindow(const MainWindowActions& actions) : actions_(actions) {}
  ~MainWindow() override = default;

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnWindowGone() override;

  bool OnCreate();
  void OnDestroy();
  void OnCommand(int id, int code, HWND control);
  LRESULT OnNotify(NMHDR& header);
  LRESULT OnControlColorStatic(HDC dc, HWND control);
  LRESULT OnControlColorEdit(HDC dc, HWND control);
  void OnDrawItem(const DRAWITEMSTRUCT& item);

  void OnRefreshSelected();
  void OnQueryButtonClicked();

  bool CreateControls();
  // Every control's font and place and the list's columns at the window's DPI.
  void LayOut() override;
  void SetUpIcon();

  MainWindowActions actions_;
  HWND siteLabelLeft_ = nullptr;
  HWND siteAddressBox_ = nullptr;
  HWND siteLabelRight_ = nullptr;
  HWND bannerPicture_ = nullptr;
  HWND queryButton_ = nullptr;
  HWND queryStatus_ = nullptr;

  FontHandle labelFont_;
  FontHandle addressFont_;
  BrushHandle blackBrush_;
  DecodedImage banner_;
  IconHandle icon_;
  ControlAnnotations annotations_;  // the controls' names and live region, for screen readers
  ReportLog reportLog_;
  PrizeList prizeList_;            // the list control and the rows it shows
  PrizeHistoryWindows histories_;  // the prizes' history windows that are open
};

// The report log and the prize list for the prize query: they act on the
// current main window and do nothing once it has been destroyed.
void AppendToReportLog(const Text& text);
std::optional<PrizeChanges> RebuildPrizeList(const QueryEnd& end);
void ShowQueryStatus(const Text& text);
// The prize query shown in the current main window.
void QueryIntoMainWindow();

}  // namespace parvane
