#pragma once
// ReportLog: the main window's report log, a multi-line edit control that
// only grows. Texts go in at its end and its whole text comes back, both
// through the control's wide messages; every GBK character comes back as the
// very bytes that went in.

#include <windows.h>

#include "text/values.h"

namespace parvane {

class ReportLog {
 public:
  // Takes on the edit control, which stays its parent's, and lifts its
  // default limit of about 30,000 characters.
  void Attach(HWND edit);
  HWND hwnd() const { return edit_; }

  // Adds text at the end, without undo, and scrolls there.
  void Append(const Text& text) const;
  // The whole text.
  Text WholeText() const;

 private:
  HWND edit_ = nullptr;
};

}  // namespace parvane
