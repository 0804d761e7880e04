// Collecting the Set-Cookie lines of a reply.
#include "web/reply_cookies.h"

#include "text/memory_file.h"
#include "web/text_markers.h"
#include "web/web_texts.h"

namespace parvane {

namespace {

bool HoldsSetCookie(const Text& text) { return FindText(text, web_texts::kSetCookie, 1, true) > 0; }

void TakeCookieLine(const Text& line, ReplyCookies& cookies) {
  const Text rest = TextMiddle(line, TextLength(web_texts::kSetCookie) + 1, TextLength(line));
  cookies.collected += JoinTexts(TextBefore(rest, web_texts::kPairEnd), web_texts::kPairEnd);
  const int equalsAt = FindText(rest, web_texts::kNameEnd);
  if (equalsAt > 0) {
    cookies.store.push_back({TextLeft(rest, equalsAt - 1), TextMiddle(rest, equalsAt + 1, TextLength(rest))});
  } else {
    cookies.store.push_back({Text(), rest});
  }
}

// The lines of one stretch of header text that holds no 0x1A.
void TakeCookieLines(const Text& stretch, ReplyCookies& cookies) {
  const int file = OpenMemoryFile();
  WriteText(file, stretch);
  SeekToStart(file);
  while (!IsAtEnd(file)) {
    const Text line = ReadLine(file);
    if (HoldsSetCookie(line)) TakeCookieLine(line, cookies);
  }
  CloseFile(file);
}

}  // namespace

ReplyCookies CollectReplyCookies(const Text& rawHeaders) {
  ReplyCookies cookies;
  if (!HoldsSetCookie(rawHeaders)) return cookies;
  // ReadLine stops in front of a 0x1A and stays there; reading the text in
  // stretches split at that byte steps past it: it ends a line, as it would
  // for ReadLine, and the reading goes on behind it.
  for (const Text& stretch : SplitText(rawHeaders, "\x1A")) TakeCookieLines(stretch, cookies);
  return cookies;
}

}  // namespace parvane
