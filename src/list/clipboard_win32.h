#pragma once
// Putting a GBK text on the clipboard, both as CF_TEXT (the bytes as they
// are, with CF_LOCALE Chinese (PRC) saying they are GBK) and as
// CF_UNICODETEXT (the same text in UTF-16), so programs of either kind paste
// it on any machine.

#include <windows.h>

#include "text/values.h"

namespace parvane {

// Empties the clipboard and puts the text there; owner becomes the
// clipboard's owner. False when the clipboard could not be opened or a
// format could not be placed.
bool PutTextOnClipboard(HWND owner, const Text& gbk);

}  // namespace parvane
