#pragma once
// Character-set conversions for reply bodies: UTF-8 and BIG5 to the system's
// GBK, and traditional to simplified Chinese. Every conversion goes through
// UTF-16 with the platform's code-page functions; none reports a failure, a
// failed one gives an empty (or blank) result.

#include <optional>

#include "text/platform_text_win32.h"
#include "text/values.h"

namespace parvane {

// The text in UTF-16 little-endian units, terminating zero unit included.
// codePage: 65001 (UTF-8) when left out.
Bytes ToUtf16(const Text& text, std::optional<unsigned> codePage = std::nullopt);
// A UTF-16 byte string (read up to its zero unit) as a text in codePage;
// GBK (936), the code page of the program's texts, when left out, whatever
// the machine's own ANSI code page.
Text FromUtf16(const Bytes& utf16, std::optional<unsigned> codePage = std::nullopt);
Text Utf8ToGbk(const Text& text);
Text Big5ToGbk(const Text& text);
// The GBK text with traditional characters replaced by simplified ones.
Text ToSimplifiedChinese(const Text& text);
Text Big5ToGbkSimplified(const Text& text);
Bytes ZeroBytes(int n);
Text SpaceText(int n);

}  // namespace parvane
