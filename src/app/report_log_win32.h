#pragma once
// The report log: a multi-line edit control that only grows. Texts go in at
// its end and its whole text comes back, both through the control's wide
// messages; every GBK character comes back as the very bytes that went in.

#include <windows.h>

#include "text/values.h"

namespace parvane {

// Lifts the edit control's default limit of about 30,000 characters.
void SetUpReportLog(HWND log);
// Adds text at the end, without undo, and scrolls there.
void AppendToReportLog(HWND log, const Text& text);
// The whole text.
Text ReportLogText(HWND log);

}  // namespace parvane
