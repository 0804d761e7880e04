// Assembling the request header block. Every test for a header name finds it
// anywhere in the block, letter case ignored: a longer name that begins with
// it, or a value that holds it, counts too.
#include "web/request_headers.h"

#include "web/text_markers.h"
#include "web/web_texts.h"

namespace parvane {

namespace {

bool Names(const Text& block, const char* name) { return FindText(block, name, 1, true) > 0; }

// A cookie line followed by an empty line, when there are cookies to send.
void AppendCookieLine(Text& block, const Text& cookies) {
  if (!cookies.empty()) block += JoinTexts(web_texts::kCookiePrefix, cookies, web_texts::kCookieLineEnd);
}

}  // namespace

Text ChooseUserAgent(const Text& headerBlock) {
  if (!Names(headerBlock, web_texts::kUserAgentName)) return web_texts::kDefaultUserAgent;
  Text left = web_texts::kUserAgentName;
  Text right = web_texts::kLineEnd;
  return TrimBlanks(FirstTextBetween(headerBlock, left, right, 1, false));
}

Text AddDefaultHeaderLines(const Text& headerBlock, const Text& address) {
  Text block = headerBlock;
  if (!Names(block, web_texts::kAcceptName)) block += web_texts::kAcceptLine;
  if (Names(block, web_texts::kRefererNo)) {
    block = ReplaceSubtext(block, web_texts::kRefererNo, "", 1, 1, true);
  } else if (!Names(block, web_texts::kRefererName)) {
    block += JoinTexts(web_texts::kRefererPrefix, address, web_texts::kLineEnd);
  }
  if (!Names(block, web_texts::kAcceptLanguageName)) block += web_texts::kAcceptLanguageLine;
  return block;
}

RequestSend PrepareSend(const Text& verb, const Text& headerBlock, const Text& cookies, const Bytes& postData) {
  RequestSend send;
  send.headers = headerBlock;
  if (verb == web_texts::kGet) {
    send.sends = true;
    AppendCookieLine(send.headers, cookies);
  } else if (verb == web_texts::kPost) {
    send.sends = true;
    if (!postData.empty()) {
      if (!Names(send.headers, web_texts::kContentTypeName)) send.headers += web_texts::kContentTypeLine;
      if (!Names(send.headers, web_texts::kContentLengthName)) {
        send.headers += JoinTexts(web_texts::kContentLengthPrefix, ToText(BytesLength(postData)), web_texts::kLineEnd);
      }
    }
    AppendCookieLine(send.headers, cookies);
    send.data = postData;
  }
  return send;
}

}  // namespace parvane
