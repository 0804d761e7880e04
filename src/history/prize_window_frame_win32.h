#pragma once
// PrizeWindowFrame: what the program's prize windows (a prize's history,
// the prize overview) have in common. A top-level window owned by the main
// window and placed beside it, fully on its screen; a summary line (a polite
// live region) and a list, with any parts of the kind's own between them.
// Not modal; Esc in the list, its close button or its owner's end close it
// (a kind may keep a closed window hidden, to show it again at once);
// Tab and Shift+Tab move between its parts. The program's keys (F5,
// Ctrl+O: app/main_window_keys_win32.h) give their commands here, and the
// window hands them to its owner, the main window, which carries them out.
// Its list has label tips, Ctrl+A selects every row and Ctrl+C copies the
// selected ones; a right-click, Shift+F10 and the context-menu key open the
// prize windows' popup menu (list/menu_definition.h). Every figure of its layout is
// given for 96 DPI and drawn at the window's DPI, again when it moves to a
// screen of another scale (system/window_base_win32.h). The object lives as
// long as its window.

#include <windows.h>

#include <functional>

#include "system/accessibility_win32.h"
#include "system/window_base_win32.h"
#include "text/values.h"

namespace parvane {

// How a kind of prize window looks. Sizes and places are at 96 DPI.
struct PrizeWindowShape {
  const wchar_t* windowClass;
  SIZE client;
  RECT summaryPlace;
  RECT listPlace;
  int summaryId;
  int listId;
  DWORD listStyle;
  void (*setUpList)(HWND list);
  void (*scaleColumns)(HWND list, int dpi);
  // Closing only hides the window, to be shown again by Reopen.
  bool keptWhenClosed = false;
  // The popup menu holds the prize history entry (OpenHistoryOf).
  bool menuWithHistory = false;
  // The system menu holds "总在最前" (system/always_on_top_win32.h).
  bool alwaysOnTop = false;
};

class PrizeWindowFrame : public WindowBase {
 public:
  bool shown() const { return IsWindowVisible(hwnd_) != FALSE; }
  // Reads what the window shows again: a query has ended.
  virtual void Update() = 0;
  // Shows a window of a kept kind again after its close hid it, beside
  // owner, with what it shows read again. False where owner's scale is no
  // longer the window's: the window is then to be made anew.
  bool Reopen(HWND owner);

 protected:
  // onGone runs when the window is destroyed.
  PrizeWindowFrame(const PrizeWindowShape& shape, std::function<void(PrizeWindowFrame*)> onGone);
  ~PrizeWindowFrame() override = default;

  // Makes the window of window (a new object), captioned caption, places it
  // beside owner and shows it. False when it cannot be made; the object is
  // then deleted.
  static bool Open(PrizeWindowFrame* window, HWND owner, Text caption);

  // The kind's own parts, made after the list and before the summary (the
  // order of the tab stops); false when one cannot be made.
  virtual bool CreateParts() { return true; }
  // Lays out the kind's own parts at dpi(), drawn with font.
  virtual void LayOutParts(HFONT /*font*/) {}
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

  // Places the window beside owner, shows it and tells screen readers.
  void ShowBeside(HWND owner);
  bool OnCreate();
  void OnDestroy();
  LRESULT OnNotify(NMHDR& header);
  void OnListKey(WORD key);
  // Shows the popup menu at `at` for the list's item (-1 for none) and
  // carries out its choice.
  void ShowMenu(POINT at, int item);
  // A command of the popup menu or of the program's keys.
  void OnCommand(int id);
  // The summary, the list and the kind's parts at dpi_, with their fonts.
  void LayOut() override;

  const PrizeWindowShape& shape_;
  std::function<void(PrizeWindowFrame*)> onGone_;
  Text caption_;
  HWND summary_ = nullptr;
  HWND list_ = nullptr;
  Text summaryText_;
  ControlAnnotations annotations_;
};

}  // namespace parvane
