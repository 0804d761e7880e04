// Host, path and port of a web address, cut out with the value layer's text
// operations so that double-byte characters are stepped over as units.
#include "web/url_parts.h"

#include <algorithm>
#include <climits>

#include "web/web_texts.h"

namespace parvane {

namespace {

// What stands before the first occurrence of marker, or all of text.
Text BeforeFirst(const Text& text, const char* marker) {
  const int at = FindText(text, marker);
  return at > 0 ? TextLeft(text, at - 1) : text;
}

}  // namespace

Text UrlHost(const Text& url) {
  Text host = ReplaceSubtext(url, web_texts::kHttpsScheme);
  host = ReplaceSubtext(host, web_texts::kHttpScheme);
  host = BeforeFirst(host, "/");
  host = BeforeFirst(host, ":");
  return ToLower(host);
}

Text UrlPath(const Text& url) {
  const int hostAt = FindText(url, UrlHost(url), 1, true);
  if (hostAt < 1) return "/";
  const int slashAt = FindText(url, "/", hostAt);
  if (slashAt < 1) return "/";
  return TextMiddle(url, slashAt, TextLength(url));
}

int UrlPort(const Text& url) {
  Text hostPart;
  if (ToLower(TextLeft(url, 7)) == web_texts::kHttpScheme) {
    const int slashAt = FindText(url, "/", 8);
    hostPart = slashAt > 0 ? TextMiddle(url, 8, slashAt - 8) : TextMiddle(url, 8, TextLength(url));
  } else {
    hostPart = BeforeFirst(url, "/");
  }
  const int colonAt = FindText(hostPart, ":");
  if (colonAt < 1) return 80;
  const double number = TextToNumber(TextMiddle(hostPart, colonAt + 1, TextLength(hostPart)));
  // Cut toward zero; a number beyond the integer range stops at its edge.
  return static_cast<int>(std::clamp(number, double(INT_MIN), double(INT_MAX)));
}

}  // namespace parvane
