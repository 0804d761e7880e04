// The next hop of a redirect followed by hand.
#include "web/redirect_hop.h"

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
// Content-Length, and the Host line of an earlier hop.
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
    }
    at = next;
  }
  return out;
}

}  // namespace

bool IsFollowedRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307; }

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
  next.send.headers = JoinTexts(WithoutDroppedLines(hop.send.headers), web_texts::kHostPrefix, HostValue(target),
                                web_texts::kLineEnd);
  return next;
}

}  // namespace parvane
