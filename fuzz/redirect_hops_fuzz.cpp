// Fuzz target: the hops of a redirect followed by hand. A request packet is
// planned, then each reply of the chain leads somewhere: a status and the
// parts WinInet's cracking of the combined Location address could give
// (scheme, host, port, path: any bytes). Input: the verb choice (0 GET, 1
// POST, else the verb is a text), the redirect switch, then the address, the
// header block, the cookies, the proxy and the POST data, each ended by a
// zero byte; then per reply a status choice (0 to 3: 301, 302, 303, 307, else
// the next two bytes), a scheme byte, two port bytes, the host and the path.
// Checked: a reply leads to a next request exactly when its status is one
// WinInet follows, its target is one a request can be made of and fewer than
// kMaxRedirectHops redirects were followed before (never more hops); that
// request then names the target, scheme, host, port and path, in its address
// and in one Host line, the last line of a block that keeps every other line
// of the hop before it in order, each ended by CR LF; its verb, data and flags change as WinInet's
// own following changes them.
#include <array>

#include "fuzz_support.h"
#include "web/fetch_packet.h"
#include "web/redirect_hop.h"
#include "web/request_plan.h"
#include "web/web_texts.h"

namespace {

using namespace parvane;
using fuzz::Expect;
using fuzz::ExpectEqual;

constexpr int kMostRepliesTried = 16;

unsigned char Lower(unsigned char byte) { return byte >= 'A' && byte <= 'Z' ? byte + 32 : byte; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(static_cast<unsigned char>(a[i])) != Lower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The lines of a header block, each with its CR LF; the last one may lack it.
TextArray LinesOf(const Text& block) {
  TextArray lines;
  size_t at = 0;
  while (at < block.size()) {
    size_t end = at;
    while (end < block.size() && !(block[end] == '\r' && end + 1 < block.size() && block[end + 1] == '\n')) ++end;
    end = end < block.size() ? end + 2 : end;
    lines.push_back(block.substr(at, end - at));
    at = end;
  }
  return lines;
}

bool IsNamed(const Text& line, std::string_view name) {
  const size_t colon = line.find(':');
  return colon != Text::npos && SameIgnoringCase(std::string_view(line).substr(0, colon), name);
}

bool IsDropped(const Text& line) {
  return IsNamed(line, web_texts::kContentTypeName) || IsNamed(line, web_texts::kContentLengthName) ||
         IsNamed(line, web_texts::kHostName);
}

// A byte that would end or split the request line or a header line.
bool IsControlOrSpace(unsigned char byte) { return byte <= 0x20 || byte == 0x7F; }

bool HoldsAny(std::string_view text, bool (*test)(unsigned char)) {
  for (const char c : text) {
    if (test(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

// What a request can be made of: a host name of at least one byte, none a
// control byte or a space, and a path with none either.
bool CanAskFor(const RedirectTarget& cracked) {
  return !cracked.host.empty() && !HoldsAny(cracked.host, IsControlOrSpace) &&
         !HoldsAny(cracked.path, IsControlOrSpace);
}

void CheckNextHop(const RequestPlan& hop, int status, const RedirectTarget& cracked, const RequestPlan& next) {
  const Text path = cracked.path.empty() ? Text("/") : cracked.path;
  // Port 0 is no port: WinInet connects to the scheme's own.
  const int defaultPort = cracked.https ? kHttpsPort : 80;
  const int port = cracked.port == 0 ? defaultPort : cracked.port;
  const Text hostValue = port == defaultPort ? cracked.host : cracked.host + ":" + std::to_string(port);

  Expect(next.https == cracked.https, "the scheme of the next hop");
  ExpectEqual(next.host, cracked.host, "the host of the next hop");
  ExpectEqual(next.port, port, "the port of the next hop");
  ExpectEqual(next.path, path, "the path of the next hop");
  const Text scheme = cracked.https ? "https://" : "http://";
  ExpectEqual(HopAddress(next), scheme + cracked.host + ":" + std::to_string(port) + path,
              "the address of the next hop");
  Expect(!HoldsAny(next.host, IsControlOrSpace) && !HoldsAny(next.path, IsControlOrSpace),
         "the next request line holds no control byte or space");

  const TextArray before = LinesOf(hop.send.headers), after = LinesOf(next.send.headers);
  TextArray kept;
  for (const Text& line : before) {
    const bool ended = line.size() >= 2 && line.substr(line.size() - 2) == "\r\n";
    if (!IsDropped(line)) kept.push_back(ended ? line : line + "\r\n");
  }
  kept.push_back("Host: " + hostValue + "\r\n");
  ExpectEqual(after, kept, "the next hop's header lines: the kept ones, then the Host line");

  const bool keepsVerb = hop.verb != web_texts::kPost || status == 307;
  ExpectEqual(next.verb, keepsVerb ? hop.verb : Text(web_texts::kGet), "the verb of the next hop");
  ExpectEqual(next.send.data, Bytes(), "no data is sent again");
  Expect(next.send.sends == hop.send.sends, "the next hop is sent as the first");
  ExpectEqual(static_cast<long long>(next.flags & ~kFlagSecure), static_cast<long long>(hop.flags & ~kFlagSecure),
              "the flags other than the secure one");
  Expect(((next.flags & kFlagSecure) != 0) == cracked.https, "the secure flag goes with the scheme");
}

int StatusOf(fuzz::FuzzInput& input) {
  static constexpr std::array<int, 4> kRedirects = {301, 302, 303, 307};
  const uint8_t choice = input.Byte();
  return choice < kRedirects.size() ? kRedirects[choice] : input.Number();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const uint8_t verbChoice = input.Byte();
  const bool redirects = input.Byte() & 1;
  FetchPacket packet(kFetchPacketMembers);
  PacketMember(packet, kPacketVerb) = verbChoice == 0 ? Text("GET") : verbChoice == 1 ? Text("POST") : Text();
  PacketMember(packet, kPacketRedirects) = redirects ? kTrueText : kFalseText;
  PacketMember(packet, kPacketAddress) = input.NextText();
  if (verbChoice > 1) PacketMember(packet, kPacketVerb) = input.NextText();
  PacketMember(packet, kPacketExtraHeaders) = input.NextText();
  PacketMember(packet, kPacketCookies) = input.NextText();
  PacketMember(packet, kPacketProxy) = input.NextText();
  PacketMember(packet, kPacketPostData) = input.NextText();

  HopChain chain(PlanRequest(packet));
  for (int reply = 0; reply < kMostRepliesTried; ++reply) {
    const int status = StatusOf(input);
    RedirectTarget cracked;
    cracked.https = input.Byte() & 1;
    cracked.port = static_cast<uint16_t>(input.Number());
    cracked.host = input.NextText();
    cracked.path = input.NextText();
    const bool followed = status == 301 || status == 302 || status == 303 || status == 307;
    Expect(IsFollowedRedirect(status) == followed, "IsFollowedRedirect");
    if (!followed) break;
    const std::optional<RedirectTarget> target = UsableTarget(cracked);
    Expect(target.has_value() == CanAskFor(cracked), "a next hop exactly for a target a request can be made of");
    if (!target) break;
    const RequestPlan hop = chain.hop();
    const int redirects = chain.redirects();
    const bool follows = chain.Follow(status, *target);
    Expect(follows == (redirects < kMaxRedirectHops), "a redirect is followed while fewer than the most allowed were");
    Expect(chain.redirects() <= kMaxRedirectHops, "the hop count never passes the cap");
    if (!follows) {
      ExpectEqual(HopAddress(chain.hop()), HopAddress(hop), "a redirect past the cap plans no hop");
      ExpectEqual(chain.hop().send.headers, hop.send.headers, "a redirect past the cap leaves the headers");
      break;
    }
    ExpectEqual(chain.redirects(), redirects + 1, "a followed redirect counts once");
    CheckNextHop(hop, status, cracked, chain.hop());
  }
  return 0;
}
