#pragma once
// Texts cross to the Automation object as BSTRs: converted from GBK on the
// way in and back to it on the way out, with code page 936 whatever the
// machine's own code page (text/platform_text_win32.h).

#include <windows.h>

#include <string_view>

#include "holders/com_holders_win32.h"
#include "text/values.h"

namespace parvane {

// A new BSTR holding the text; a failed conversion gives an empty string.
Bstr TextToBstr(std::string_view text);
// The string in the system code page; a null BSTR or a failed conversion
// gives the empty text.
Text BstrToText(BSTR value);

}  // namespace parvane
