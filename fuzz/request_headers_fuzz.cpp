// Fuzz target: assembling the request header block (the user agent, the
// default lines, the send step) from arbitrary caller headers, address,
// verb, cookies and POST data, against the same steps done with the
// reference operations. Input: a verb byte (0 GET, 1 POST, else the next
// text is the verb), then the header block, the address and the cookies,
// each ended by a zero byte; the rest is the POST data.
#include "fuzz_support.h"
#include "reference_text.h"
#include "web/request_headers.h"
#include "web/web_texts.h"

namespace {

using namespace parvane;
namespace ref = fuzz::reference;

bool Names(const Text& block, const char* name) { return ref::FindText(block, name, 1, true) > 0; }

Text ReferenceUserAgent(const Text& block) {
  if (!Names(block, web_texts::kUserAgentName)) return web_texts::kDefaultUserAgent;
  const int leftAt = ref::FindText(block, web_texts::kUserAgentName, 1, true);
  const Text rest = ref::TextMiddle(block, leftAt + 11, static_cast<int>(block.size()));
  const int rightAt = ref::FindText(rest, web_texts::kLineEnd, 1, true);
  return rightAt < 1 ? Text() : ref::TrimBlanks(ref::TextLeft(rest, rightAt - 1));
}

Text ReferenceDefaultLines(const Text& caller, const Text& address) {
  Text block = caller;
  if (!Names(block, web_texts::kAcceptName)) block += web_texts::kAcceptLine;
  if (Names(block, web_texts::kRefererNo)) {
    block = ref::ReplaceSubtext(block, web_texts::kRefererNo, "", 1, 1, true);
  } else if (!Names(block, web_texts::kRefererName)) {
    block += web_texts::kRefererPrefix + address + web_texts::kLineEnd;
  }
  if (!Names(block, web_texts::kAcceptLanguageName)) block += web_texts::kAcceptLanguageLine;
  return block;
}

RequestSend ReferenceSend(const Text& verb, const Text& block, const Text& cookies, const Bytes& postData) {
  RequestSend send;
  send.headers = block;
  const bool get = verb == "GET", post = verb == "POST";
  if (!get && !post) return send;
  send.sends = true;
  if (post && !postData.empty()) {
    if (!Names(send.headers, "Content-Type")) send.headers += web_texts::kContentTypeLine;
    if (!Names(send.headers, "Content-Length")) {
      send.headers += "Content-Length: " + std::to_string(postData.size()) + "\r\n";
    }
  }
  if (!cookies.empty()) send.headers += "Cookie: " + cookies + "\r\n\r\n";
  if (post) send.data = postData;
  return send;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const uint8_t verbChoice = input.Byte();
  const Text verb = verbChoice == 0 ? Text("GET") : verbChoice == 1 ? Text("POST") : input.NextText();
  const Text caller = input.NextText();
  const Text address = input.NextText();
  const Text cookies = input.NextText();
  const Bytes postData = input.Rest();

  fuzz::ExpectEqual(ChooseUserAgent(caller), ReferenceUserAgent(caller), "ChooseUserAgent");
  const Text block = AddDefaultHeaderLines(caller, address);
  fuzz::ExpectEqual(block, ReferenceDefaultLines(caller, address), "AddDefaultHeaderLines");
  const RequestSend got = PrepareSend(verb, block, cookies, postData);
  const RequestSend wanted = ReferenceSend(verb, block, cookies, postData);
  fuzz::Expect(got.sends == wanted.sends, "PrepareSend sends");
  fuzz::ExpectEqual(got.headers, wanted.headers, "PrepareSend headers");
  fuzz::ExpectEqual(got.data, wanted.data, "PrepareSend data");
  return 0;
}
