// The next hop of a redirect followed by hand.
#include "web/redirect_hop.h"

#include <algorithm>

#include "web/web_texts.h"

namespace parvane {

namespace {

constexpr int kHttpPort = 80;

// The header's name: what stands before the first ":" of the line.
bool IsHeaderNamed(std::string_view line, std::string_view name) {
  const size_t colon = line.find(':');
  return colon != std::string_view::npos && CompareText(line.substr(0, colon), name, false) == 0;
}

// The block without the lines a redirect drops: Content-Type and
// Content-Length, and the Host line of an earlier hop. Every line kept ends
// with CR LF, the last one too, so that a line added behind stays a line of
// its own.
Text WithoutDroppedLines(const Text& block) {
  Text out;
  size_t at = 0;
  while (at < block.size()) {
    const size_t end = block.find(web_texts::kLineEnd, at);
    const size_t next = end == Text::npos ? block.size() : end + 2;
    const std::string_view line = std::string_view(block).substr(at, next - at);
    if (!IsHeaderNamed(line, web_texts::kContentTypeName) && !IsHeaderNamed(line, web_texts::kContentLengthName) &&
        !IsHeaderNamed(line, web_texts::kHostName)) {
      out += line;
      if (end == Text::npos) out += web_texts::kLineEnd;
    }
    at = next;
  }
  return out;
}

// Bytes that end or split a request line or a header line: the control
// bytes, DEL and the space.
bool HoldsControlOrSpace(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
}

}  // namespace

bool IsFollowedRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307; }

std::optional<RedirectTarget> UsableTarget(RedirectTarget cracked) {
  if (cracked.host.empty() || HoldsControlOrSpace(cracked.host) || HoldsControlOrSpace(cracked.path)) {
    return std::nullopt;
  }
  if (cracked.path.empty()) cracked.path.push_back('/');
  if (cracked.port == 0) cracked.port = cracked.https ? kHttpsPort : kHttpPort;
  return cracked;
}

Text HopAddress(const RequestPlan& hop) {
  const int port = hop.port != 0 ? hop.port : hop.https ? kHttpsPort : kHttpPort;
  return JoinTexts(hop.https ? web_texts::kHttpsScheme : web_texts::kHttpScheme, hop.host, ":", ToText(port), hop.path);
}

Text HostValue(const RedirectTarget& target) {
  const int defaultPort = target.https ? kHttpsPort : kHttpPort;
  return target.port == defaultPort ? target.host : JoinTexts(target.host, ":", ToText(target.port));
}

RequestPlan NextHop(const RequestPlan& hop, int status, const RedirectTarget& target) {
  RequestPlan next = hop;
  next.https = target.https;
  next.host = target.host;
  next.port = target.port;
  next.path = target.path;
  if (next.verb == web_texts::kPost && status != 307) next.verb = web_texts::kGet;
  next.flags = target.https ? hop.flags | kFlagSecure : hop.flags & ~kFlagSecure;
  next.send.data.clear();
  next.send.headers =
      JoinTexts(WithoutDroppedLines(hop.send.headers), web_texts::kHostPrefix, HostValue(target), web_texts::kLineEnd);
  return next;
}

bool HopChain::Follow(int status, const RedirectTarget& target) {
  if (redirects_ == kMaxRedirectHops) return false;
  hop_ = NextHop(hop_, status, target);
  ++redirects_;
  return true;
}

}  // namespace parvane
