// The report log's edit control, spoken to in UTF-16.
#include "app/report_log_win32.h"

#include <string>

#include "text/platform_text_win32.h"

namespace parvane {

// Uses an edit control as the log's only storage: set the limit once, then append and read back at
// will.
void SetUpReportLog(HWND log) { SendMessageW(log, EM_SETLIMITTEXT, 0, 0); }

void AppendToReportLog(HWND log, const Text& text) {
  const std::wstring wide = WideText(text);
  const int end = GetWindowTextLengthW(log);
  // An empty selection at the end makes the replacement below a pure insertion.
  SendMessageW(log, EM_SETSEL, end, end);
  SendMessageW(log, EM_SCROLLCARET, 0, 0);
  SendMessageW(log, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
}

Text ReportLogText(HWND log) { return WindowTextOf(log); }

}  // namespace parvane
