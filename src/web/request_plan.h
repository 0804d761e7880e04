#pragma once
// Everything HttpRequestEngine decides from a request packet before it talks
// to WinInet: scheme, host, path, port, user agent, proxy, request flags and
// what it sends.

#include <cstdint>
#include <optional>

#include "text/values.h"
#include "web/fetch_packet.h"
#include "web/request_headers.h"

namespace parvane {

// The WinInet request flags the engine uses (values as in wininet.h).
inline constexpr uint32_t kFlagReload = 0x80000000u;                 // INTERNET_FLAG_RELOAD
inline constexpr uint32_t kFlagNeedFile = 0x00000010u;               // INTERNET_FLAG_NEED_FILE
inline constexpr uint32_t kFlagNoCookies = 0x00080000u;              // INTERNET_FLAG_NO_COOKIES
inline constexpr uint32_t kFlagNoAutoRedirect = 0x00200000u;         // INTERNET_FLAG_NO_AUTO_REDIRECT
inline constexpr uint32_t kFlagSecure = 0x00800000u;                 // INTERNET_FLAG_SECURE
inline constexpr uint32_t kFlagIgnoreRedirectToHttps = 0x00004000u;  // INTERNET_FLAG_IGNORE_REDIRECT_TO_HTTPS

inline constexpr int kHttpsPort = 443;

// HTTPS when the address, in lower case, holds "https://" anywhere.
bool IsHttpsAddress(const Text& address);

// Reload and need-file; no-cookies for cookies that are not blank; no
// auto-redirect when redirects are not allowed; then for HTTPS the secure flag
// alone, for plain HTTP the ignore-redirect-to-HTTPS flag added.
uint32_t RequestFlags(bool https, const Text& cookies, bool redirectsAllowed);

struct RequestPlan {
  Text address;
  Text verb;
  bool https = false;
  Text host;
  Text path;
  int port = 0;
  Text agent;
  std::optional<Text> proxyList;  // "http=" and the proxy; none: the direct way
  uint32_t flags = 0;
  RequestSend send;
};

// The plan for a request packet of seven members.
RequestPlan PlanRequest(const FetchPacket& packet);

}  // namespace parvane
