// The report log's edit control, spoken to in UTF-16.
#include "app/report_log_win32.h"

#include <string>

#include "text/platform_text_win32.h"

namespace parvane {

// Appends converted text at the end of an edit control and reads it all back, once Attach has
// stored the window's handle.
void ReportLog::Attach(HWND edit) {
  edit_ = edit;
  SendMessageW(edit_, EM_SETLIMITTEXT, 0, 0);
}

void ReportLog::Append(const Text& text) const {
  const std::wstring wide = WideText(text);
  const int end = GetWindowTextLengthW(edit_);
  // An empty selection at the end turns the replacement below into an insertion.
  SendMessageW(edit_, EM_SETSEL, end, end);
  SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
  SendMessageW(edit_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
}

Text ReportLog::WholeText() const { return WindowTextOf(edit_); }

}  // namespace parvane
