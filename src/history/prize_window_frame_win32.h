#pragma once
// PrizeWindowFrame: what the program's prize windows (a prize's history,
// the prize overview) have in common. A top-level window owned by the main
// window, with a sizing border and a maximise box; a summary line (a polite
// live region) across its top and a list, with any parts of the kind's own
// between them, laid out from the client size (history/prize_window_layout.h)
// whenever it changes, never smaller than the size at which every part
// shows. It opens beside the main window, fully on its screen, unless the
// user had moved or resized a window of it before in this run: it then
// opens where the user left that one (wholly on a screen). Not modal; Esc
// in the list, its close button or its owner's end close it (a kind may
// keep a closed window hidden, to show it again at once); Tab and Shift+Tab
// move between its parts. The program's keys (F5, Ctrl+O:
// app/main_window_keys_win32.h) give their commands here, and the window
// hands them to its owner, the main window, which carries them out. Its
// list has label tips, Ctrl+A selects every row and Ctrl+C copies the
// selected ones; a right-click, Shift+F10 and the context-menu key open the
// prize windows' popup menu (list/menu_definition.h). Every figure of its
// layout is given for 96 DPI and drawn at the window's DPI, again when it
// moves to a screen of another scale (system/window_base_win32.h). The
// object lives as long as its window.

#include <windows.h>

#include <functional>
#include <optional>

#include "history/prize_window_layout.h"
#include "system/accessibility_win32.h"
#include "system/pixel_rect.h"
#include "system/window_base_win32.h"
#include "text/values.h"

namespace parvane {

// How a kind of prize window looks. Sizes and places are at 96 DPI.
struct PrizeWindowShape {
  const wchar_t* windowClass;
  PrizeLayoutShape layout;
  int summaryId;
  int listId;
  DWORD listStyle;
  void (*setUpList)(HWND list);
  // The columns at their widths for a DPI, and the last one reaching the
  // list's right edge again after the list changed its width.
  void (*scaleColumns)(HWND list, int dpi);
  void (*fitColumns)(HWND list, int dpi);
  // Closing only hides the window, to be shown again by Reopen.
  bool keptWhenClosed = false;
  // The popup menu holds the prize history entry (OpenHistoryOf).
  bool menuWithHistory = false;
  // The system menu holds "总在最前" (system/always_on_top_win32.h).
  bool alwaysOnTop = false;
};

// Where the user left a prize window: its place on the screen when not
// maximised (screen pixels), and whether it was maximised.
struct PrizeWindowPlace {
  PixelRect normal;
  bool maximised = false;
  bool operator==(const PrizeWindowPlace&) const = default;
};

class PrizeWindowFrame : public WindowBase {
 public:
  bool shown() const { return IsWindowVisible(hwnd_) != FALSE; }
  // Reads what the window shows again: a query has ended.
  virtual void Update() = 0;
  // Shows a window of a kept kind again after its close hid it, with what
  // it shows read again: where the user left it, else beside owner. False
  // where owner's scale is no longer the window's: the window is then to be
  // made anew.
  bool Reopen(HWND owner);
  // Where the user left the window; nothing while only the program placed
  // it. Still there while it is destroyed, for the next one.
  std::optional<PrizeWindowPlace> userPlace() const;

 protected:
  // onGone runs when the window is destroyed.
  PrizeWindowFrame(const PrizeWindowShape& shape, std::function<void(PrizeWindowFrame*)> onGone);
  ~PrizeWindowFrame() override = default;

  // Makes the window of window (a new object), captioned caption, and shows
  // it: at place where the user left such a window (moved onto a screen),
  // else at the default size beside owner. False when it cannot be made;
  // the object is then deleted.
  static bool Open(PrizeWindowFrame* window, HWND owner, Text caption, const std::optional<PrizeWindowPlace>& place);

  // The kind's own parts, made after the list and before the summary (the
  // order of the tab stops); false when one cannot be made.
  virtual bool CreateParts() { return true; }
  // Lays out the kind's own parts at dpi(), drawn with font.
  virtual void LayOutParts(HFONT /*font*/) {}
  // Moves the kind's own parts to their places in layout.
  virtual void PlaceParts(const PrizeWindowLayout& /*layout*/) {}
  // The list's notices but its keys and right-clicks, answered in them
  // where they ask.
  virtual LRESULT OnListNotify(NMHDR& header) = 0;
  // Ctrl+C and the popup menu's copy entry: the selected rows on the clipboard.
  virtual void CopySelectedRows() = 0;
  // The popup menu's prize history entry, for the list's item (-1 for none).
  virtual void OpenHistoryOf(int /*item*/) {}

  // Shows summary as the summary line and tells screen readers; false where
  // it did not change.
  bool ShowSummary(Text summary);

  HWND list() const { return list_; }
  ControlAnnotations& annotations() { return annotations_; }

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Shows the window where the user left it (moved onto a screen's work
  // area; maximised where maximise says so) or beside owner, and tells
  // screen readers.
  void ShowPlaced(HWND owner, bool maximise);
  bool OnCreate();
  void OnDestroy();
  LRESULT OnNotify(NMHDR& header);
  void OnMinMaxInfo(MINMAXINFO& info) const;
  void OnPlaceChanged();
  void OnListKey(WORD key);
  // Shows the popup menu at `at` for the list's item (-1 for none) and
  // carries out its choice.
  void ShowMenu(POINT at, int item);
  // A command of the popup menu or of the program's keys.
  void OnCommand(int id);
  // The fonts and the columns at dpi_, then the parts' places.
  void LayOut() override;
  // The summary, the list and the kind's parts where the client size puts
  // them, and the list's columns fitted to its width (once a drag of the
  // border ends, while there is one).
  void PlaceControls();
  void FitColumns();

  const PrizeWindowShape& shape_;
  std::function<void(PrizeWindowFrame*)> onGone_;
  Text caption_;
  HWND summary_ = nullptr;
  HWND list_ = nullptr;
  Text summaryText_;
  ControlAnnotations annotations_;
  // The window's place as the last move left it. Moves the window makes
  // itself (placing_: its creation, placing and showing it) are the
  // program's, every other one the user's (or the system's for the user, as
  // on a move to a screen of another scale).
  PrizeWindowPlace place_;
  bool placing_ = true;
  bool placedByUser_ = false;
  // A drag of the border (or a move) is under way, and the list's width
  // changed in it.
  bool dragging_ = false;
  bool columnsToFit_ = false;
};

}  // namespace parvane
