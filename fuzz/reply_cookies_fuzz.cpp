// Fuzz target: collecting the cookies of a reply from arbitrary header text
// (the input with its zero bytes left out), against the collection done
// with the reference operations: lines end at LF or at a byte 0x1A, which is
// stepped past, and lose a CR of their own at the end.
#include "fuzz_support.h"
#include "reference_text.h"
#include "web/reply_cookies.h"

namespace {

using namespace parvane;
namespace ref = fuzz::reference;

constexpr char kSetCookie[] = "Set-Cookie: ";

ReplyCookies ReferenceCookies(const Text& headers) {
  ReplyCookies cookies;
  if (ref::FindText(headers, kSetCookie, 1, true) < 1) return cookies;
  for (size_t at = 0; at < headers.size();) {
    const ref::Line line = ref::ReadLine(headers, at);
    // ReadLine stays in front of a 0x1A; the collection steps past it.
    at = line.next < headers.size() && headers[line.next] == '\x1A' ? line.next + 1 : line.next;
    if (ref::FindText(line.text, kSetCookie, 1, true) < 1) continue;
    const Text rest = ref::TextMiddle(line.text, 13, static_cast<int>(line.text.size()));
    const int semicolonAt = ref::FindText(rest, ";");
    cookies.collected += (semicolonAt > 0 ? ref::TextLeft(rest, semicolonAt - 1) : Text()) + ";";
    const int equalsAt = ref::FindText(rest, "=");
    if (equalsAt > 0) {
      cookies.store.push_back({ref::TextLeft(rest, equalsAt - 1), ref::TextMiddle(rest, equalsAt + 1, 1 << 30)});
    } else {
      cookies.store.push_back({Text(), rest});
    }
  }
  return cookies;
}

TextArray Flatten(const std::vector<ReplyCookie>& store) {
  TextArray flat;
  for (const ReplyCookie& cookie : store) {
    flat.push_back(cookie.name);
    flat.push_back(cookie.data);
  }
  return flat;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Text headers = fuzz::TextOf(data, size);
  const ReplyCookies got = CollectReplyCookies(headers);
  const ReplyCookies wanted = ReferenceCookies(headers);
  fuzz::ExpectEqual(got.collected, wanted.collected, "collected cookies");
  fuzz::ExpectEqual(Flatten(got.store), Flatten(wanted.store), "stored cookies (name, data, ...)");
  return 0;
}
