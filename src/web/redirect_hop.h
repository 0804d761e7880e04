#pragma once
// Following a redirect by hand, hop by hop, so that a redirect loop ends.
// The engine turns WinInet's own following off and makes each hop a request
// of its own; what the next request looks like is decided here, the way
// WinInet's own following decides it (seen under Wine 8): a POST becomes a
// GET except after 307, the data is not sent again, the Content-Type and
// Content-Length lines go, and the Host line, now naming the new host, moves
// behind the other lines (a Host line sent in the block takes the place of
// WinInet's own, at the block's position).

#include <cstdint>
#include <optional>
#include <utility>

#include "text/values.h"
#include "web/request_plan.h"

namespace parvane {

// Redirects followed one after another before the request counts as failed.
inline constexpr int kMaxRedirectHops = 10;

// 301, 302, 303 and 307: the statuses WinInet follows.
bool IsFollowedRedirect(int status);

// Where a redirect leads, as WinInet splits the address it combined from the
// request's address and the Location line.
struct RedirectTarget {
  bool https = false;
  Text host;
  int port = 0;
  Text path;  // query included
};

// The target as InternetCrackUrlA split the combined address (HTTP or
// HTTPS), ready to ask for: an empty path stands for "/", port 0 for the
// scheme's own port. Nothing for a target no request can be made of: no
// host, or a host or path holding a control byte or a space, which would
// end or split the request line or the Host line.
std::optional<RedirectTarget> UsableTarget(RedirectTarget cracked);

// The address a Location line is resolved against: scheme, host, port, path.
Text HopAddress(const RequestPlan& hop);

// The Host header's value for a target: the host, and ":port" when the port
// is not the scheme's default.
Text HostValue(const RedirectTarget& target);

// The request plan of the next hop after a reply with this status.
RequestPlan NextHop(const RequestPlan& hop, int status, const RedirectTarget& target);

// The hops of one request, the first as planned from its packet. A
// redirect leads to the next hop until kMaxRedirectHops redirects have been
// followed; the one after that ends the request.
class HopChain {
 public:
  explicit HopChain(RequestPlan first) : hop_(std::move(first)) {}
  // The request to make now.
  const RequestPlan& hop() const { return hop_; }
  // Redirects followed so far: 0 while the first request is made.
  int redirects() const { return redirects_; }
  // After a reply with this status leading to target: true when the next hop
  // is planned; false, the hop left as it was, when kMaxRedirectHops
  // redirects have been followed already.
  bool Follow(int status, const RedirectTarget& target);

 private:
  RequestPlan hop_;
  int redirects_ = 0;
};

}  // namespace parvane
