// The engine's decisions for one request packet, free of any platform call.
#include "web/request_plan.h"

#include "web/url_parts.h"
#include "web/web_texts.h"

namespace parvane {

// Text positions count from 1, so a result above 0 means found, at the start or further in.
bool IsHttpsAddress(const Text& address) { return FindText(ToLower(address), web_texts::kHttpsScheme) > 0; }

// Plain HTTP with blank cookies and redirects allowed gives 0x80000000 | 0x10 | 0x4000 =
// 0x80004010.
uint32_t RequestFlags(bool https, const Text& cookies, bool redirectsAllowed) {
  uint32_t flags = kFlagReload | kFlagNeedFile;
  if (!TrimBlanks(cookies).empty()) flags |= kFlagNoCookies;
  if (!redirectsAllowed) flags |= kFlagNoAutoRedirect;
  if (https) return kFlagSecure;
  return flags | kFlagIgnoreRedirectToHttps;
}

RequestPlan PlanRequest(const FetchPacket& packet) {
  RequestPlan plan;
  plan.address = ToText(PacketMember(packet, kPacketAddress));
  plan.verb = ToText(PacketMember(packet, kPacketVerb));
  const Text headerBlock = ToText(PacketMember(packet, kPacketExtraHeaders));
  const Text cookies = ToText(PacketMember(packet, kPacketCookies));
  // Only a member equal to kTrueText allows redirects; an empty or different text leads to
  // kFlagNoAutoRedirect on plain HTTP.
  const bool redirectsAllowed = ToText(PacketMember(packet, kPacketRedirects)) == kTrueText;

  plan.https = IsHttpsAddress(plan.address);
  plan.host = UrlHost(plan.address);
  plan.path = UrlPath(plan.address);
  plan.port = plan.https ? kHttpsPort : UrlPort(plan.address);
  plan.agent = ChooseUserAgent(headerBlock);
  const Bytes& proxy = PacketMember(packet, kPacketProxy);
  if (!proxy.empty()) plan.proxyList = JoinTexts(web_texts::kProxyListPrefix, ToText(proxy));
  plan.flags = RequestFlags(plan.https, cookies, redirectsAllowed);
  plan.send = PrepareSend(plan.verb, AddDefaultHeaderLines(headerBlock, plan.address), cookies,
                          PacketMember(packet, kPacketPostData));
  return plan;
}

}  // namespace parvane
