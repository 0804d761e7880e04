// The clipboard: each format's text is copied into a global block of its own,
// freed unless the clipboard took it over; the clipboard stays open for one
// scope.
#include "list/clipboard_win32.h"

#include <string>

#include "holders/memory_blocks_win32.h"
#include "holders/opened_clipboard_win32.h"
#include "text/platform_text_win32.h"

namespace parvane {

namespace {

// Gives the block to the clipboard, which frees it from then on.
bool HandToClipboard(GlobalBlock& block, UINT format) {
  if (!block || !SetClipboardData(format, block.get())) return false;
  block.release();
  return true;
}

}  // namespace

bool PutTextOnClipboard(HWND owner, const Text& gbk) {
  // Both forms carry their terminating zero.
  GlobalBlock ansi = GlobalCopyOf(gbk.c_str(), gbk.size() + 1);
  const std::wstring units = WideText(gbk);
  GlobalBlock wide = GlobalCopyOf(units.c_str(), (units.size() + 1) * sizeof(wchar_t));
  // The locale whose code page CF_TEXT is in: Chinese (PRC), GBK. Without it
  // the system would take the machine's own code page for those bytes.
  const LCID chinesePrc = 0x0804;
  GlobalBlock locale = GlobalCopyOf(&chinesePrc, sizeof chinesePrc);
  const OpenedClipboard clipboard(owner);
  if (!clipboard || !EmptyClipboard()) return false;
  const bool ansiPlaced = HandToClipboard(ansi, CF_TEXT);
  const bool widePlaced = HandToClipboard(wide, CF_UNICODETEXT);
  HandToClipboard(locale, CF_LOCALE);
  return ansiPlaced && widePlaced;
}

}  // namespace parvane
