// HttpRequestEngine: one request through WinInet's ANSI entries, on the
// worker thread. Everything decided from the packet comes from PlanRequest,
// and every redirect hop from NextHop; this file only talks to WinInet and
// moves the packet.
//
// Redirects are followed here, hop by hop (WinInet's own following is always
// off), so that a redirect loop ends after kMaxRedirectHops. Each hop is a
// connection and a request of its own; every handle is shared with FetchPage
// while it waits (fetch_hand_over.h), and WinInet's connect, send and receive
// time-outs are the fetch's own, so that a fetch that gives up stops its
// request both where closing the handles wakes a blocked call and where only
// the time-outs do (Wine). Once the fetch has given up, no further WinInet
// call is started.
//
// A body is read only up to the ceiling of reply_ceiling.h: the read that
// would take it past ends the request at once (its handles are closed,
// unread, so the server sees the connection go), what was read is let go,
// and the answer says "too large" instead of carrying a body.
#include "web/http_request_engine_win32.h"

#include <wininet.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "holders/bound_entry_win32.h"
#include "web/fetch_hand_over.h"
#include "web/fetch_handles_win32.h"
#include "web/fetch_packet.h"
#include "web/redirect_hop.h"
#include "web/reply_ceiling.h"
#include "web/reply_cookies.h"
#include "web/request_plan.h"
#include "web/web_texts.h"

namespace parvane {

static_assert(kFlagReload == INTERNET_FLAG_RELOAD);
static_assert(kFlagNeedFile == INTERNET_FLAG_NEED_FILE);
static_assert(kFlagNoCookies == INTERNET_FLAG_NO_COOKIES);
static_assert(kFlagNoAutoRedirect == INTERNET_FLAG_NO_AUTO_REDIRECT);
static_assert(kFlagSecure == INTERNET_FLAG_SECURE);
static_assert(kFlagIgnoreRedirectToHttps == INTERNET_FLAG_IGNORE_REDIRECT_TO_HTTPS);

namespace {

constexpr DWORD kReadSize = 2048;
constexpr DWORD kHeaderBufferSize = 2048;

HINTERNET OpenInternet(const RequestPlan& plan) {
  static const auto pInternetOpenA = PARVANE_BIND("wininet.dll", InternetOpenA);
  if (plan.proxyList) {
    return pInternetOpenA(plan.agent.c_str(), INTERNET_OPEN_TYPE_PROXY, plan.proxyList->c_str(), "", 0);
  }
  return pInternetOpenA(plan.agent.c_str(), INTERNET_OPEN_TYPE_DIRECT, "", "", 0);
}

HINTERNET Connect(HINTERNET internet, const RequestPlan& hop) {
  static const auto pInternetConnectA = PARVANE_BIND("wininet.dll", InternetConnectA);
  return pInternetConnectA(internet, hop.host.c_str(), static_cast<INTERNET_PORT>(hop.port), "", "",
                           INTERNET_SERVICE_HTTP, 0, 0);
}

// Redirects are never followed by WinInet itself: the loop below does it.
HINTERNET OpenRequest(HINTERNET connection, const RequestPlan& hop) {
  static const auto pHttpOpenRequestA = PARVANE_BIND("wininet.dll", HttpOpenRequestA);
  return pHttpOpenRequestA(connection, hop.verb.c_str(), hop.path.c_str(), web_texts::kHttpVersion, nullptr, nullptr,
                           hop.flags | kFlagNoAutoRedirect, 0);
}

// The fetch's time-out as WinInet's connect, send and receive time-outs on
// the request, set before it is sent. A fetch that gives up at once (a
// time-out of 0 or less) leaves its worker the shortest time WinInet takes.
void SetTimeouts(HINTERNET request, int32_t timeoutMs) {
  static const auto pInternetSetOptionA = PARVANE_BIND("wininet.dll", InternetSetOptionA);
  DWORD limit = timeoutMs > 0 ? static_cast<DWORD>(timeoutMs) : 1;
  for (DWORD option :
       {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT}) {
    pInternetSetOptionA(request, option, &limit, sizeof limit);
  }
}

// Whether a reply came back.
bool Send(HINTERNET request, const RequestSend& send) {
  static const auto pHttpSendRequestA = PARVANE_BIND("wininet.dll", HttpSendRequestA);
  if (!send.sends) return false;
  return pHttpSendRequestA(request, send.headers.c_str(), static_cast<DWORD>(send.headers.size()),
                           send.data.empty() ? nullptr : const_cast<char*>(send.data.data()),
                           static_cast<DWORD>(send.data.size())) != FALSE;
}

// Reads to the end of the body, or until the fetch has given up. Nothing
// when the body would pass the ceiling: no further read is made, and what was
// read is released on the way out.
std::optional<Bytes> ReadBody(HINTERNET request, int fileNumber) {
  static const auto pInternetReadFile = PARVANE_BIND("wininet.dll", InternetReadFile);
  Bytes body;
  while (!IsFetchAbandoned(fileNumber)) {
    Bytes buffer = BlankBytes(kReadSize);
    DWORD count = 0;
    pInternetReadFile(request, buffer.data(), kReadSize, &count);  // a failed read counts 0
    if (count == 0) break;
    if (!StaysWithinCeiling(body.size(), count)) return std::nullopt;
    body.append(buffer, 0, count);
  }
  return body;
}

// A text that HttpQueryInfoA gives: first into a buffer of `size` bytes, then,
// when WinInet asks for more, once again with the length it asks for. What
// a query that fails leaves is spaces (none for size 0).
Text QueryText(HINTERNET request, DWORD info, DWORD size) {
  static const auto pHttpQueryInfoA = PARVANE_BIND("wininet.dll", HttpQueryInfoA);
  Text buffer = BlankText(static_cast<int>(size));
  DWORD length = size;
  if (!pHttpQueryInfoA(request, info, size ? buffer.data() : nullptr, &length, nullptr) &&
      GetLastError() == ERROR_INSUFFICIENT_BUFFER && length > size) {
    buffer = BlankText(static_cast<int>(length));
    pHttpQueryInfoA(request, info, buffer.data(), &length, nullptr);
  }
  return ToText(buffer);
}

// The raw response headers. A block of 2048 bytes or more does not fit the
// first buffer; the query is then made again with the length WinInet asks
// for, so the whole block comes back. Any other failure leaves the spaces.
Text QueryRawHeaders(HINTERNET request) { return QueryText(request, HTTP_QUERY_RAW_HEADERS_CRLF, kHeaderBufferSize); }

int StatusCode(HINTERNET request) {
  static const auto pHttpQueryInfoA = PARVANE_BIND("wininet.dll", HttpQueryInfoA);
  DWORD status = 0;
  DWORD length = sizeof status;
  if (!pHttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &length, nullptr)) return 0;
  return static_cast<int>(status);
}

// Where the reply's Location line leads, resolved against the hop's address
// and split as WinInet does it when it follows a redirect itself; nothing
// for a reply without one, or one that leads to a scheme other than HTTP(S).
std::optional<RedirectTarget> FindRedirectTarget(HINTERNET request, const RequestPlan& hop) {
  static const auto pInternetCombineUrlA = PARVANE_BIND("wininet.dll", InternetCombineUrlA);
  static const auto pInternetCrackUrlA = PARVANE_BIND("wininet.dll", InternetCrackUrlA);
  const Text location = QueryText(request, HTTP_QUERY_LOCATION, 0);
  if (location.empty()) return std::nullopt;
  const Text base = HopAddress(hop);
  DWORD length = 0;
  pInternetCombineUrlA(base.c_str(), location.c_str(), nullptr, &length, ICU_ENCODE_SPACES_ONLY);
  Text combined = BlankText(static_cast<int>(length) + 1);
  length = static_cast<DWORD>(combined.size());
  if (!pInternetCombineUrlA(base.c_str(), location.c_str(), combined.data(), &length, ICU_ENCODE_SPACES_ONLY)) {
    return std::nullopt;
  }
  combined.resize(length);

  URL_COMPONENTSA parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = 1;
  parts.dwUrlPathLength = 1;
  if (!pInternetCrackUrlA(combined.c_str(), static_cast<DWORD>(combined.size()), 0, &parts)) return std::nullopt;
  if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) return std::nullopt;
  RedirectTarget cracked;
  cracked.https = parts.nScheme == INTERNET_SCHEME_HTTPS;
  // A part WinInet did not find has length 0 and may have no pointer.
  const auto part = [](const char* text, DWORD length) { return length ? Text(text, length) : Text(); };
  cracked.host = part(parts.lpszHostName, parts.dwHostNameLength);
  cracked.port = parts.nPort;
  cracked.path = part(parts.lpszUrlPath, parts.dwUrlPathLength);
  return UsableTarget(cracked);
}

void StoreCookies(const Text& host, const ReplyCookies& cookies) {
  static const auto pInternetSetCookieA = PARVANE_BIND("wininet.dll", InternetSetCookieA);
  const Text address = JoinTexts(web_texts::kHttpScheme, host);
  for (const ReplyCookie& cookie : cookies.store) {
    pInternetSetCookieA(address.c_str(), cookie.name.c_str(), cookie.data.c_str());  // a refusal is ignored
  }
}

// An unopened handle: no body, no redirect switch; the rest as it came.
void WriteFailure(int fileNumber, FetchPacket& packet) {
  PacketMember(packet, kPacketBody).clear();
  PacketMember(packet, kPacketRedirects).clear();
  WritePacket(fileNumber, packet);
}

// A body past the ceiling: no body, the too-large mark; the rest as it came
// (no headers or cookies of that reply are taken, none are stored).
void WriteTooLarge(int fileNumber, FetchPacket& packet) {
  PacketMember(packet, kPacketBody).clear();
  PacketMember(packet, kPacketTooLarge) = web_texts::kTooLargeMark;
  WritePacket(fileNumber, packet);
}

// What the last reply of a request gave.
struct Reply {
  Bytes body;
  Text rawHeaders;
  bool tooLarge = false;  // its body would have passed the ceiling: neither is kept
};

// The hops of one request over the internet handle. The first hop that
// cannot be opened is the failure path (nothing); a later hop that cannot be
// opened or gets no reply, and a redirect beyond the last hop allowed, end
// the request with an empty body and the headers of the last reply; a body
// that would pass the ceiling ends it as too large.
std::optional<Reply> RunHops(int fileNumber, HINTERNET internet, const RequestPlan& plan) {
  const int32_t timeoutMs = FetchTimeoutMs(fileNumber);
  const bool follows = (plan.flags & kFlagNoAutoRedirect) == 0;
  Reply reply;
  HopChain chain(plan);
  for (;;) {
    const RequestPlan& hop = chain.hop();
    const bool first = chain.redirects() == 0;
    if (IsFetchAbandoned(fileNumber)) return reply;
    WorkerInternetHandle connection(fileNumber, Connect(internet, hop));
    WorkerInternetHandle request(fileNumber, connection ? OpenRequest(connection.get(), hop) : nullptr);
    if (!request) return first ? std::nullopt : std::optional<Reply>(Reply{{}, reply.rawHeaders});
    SetTimeouts(request.get(), timeoutMs);
    if (IsFetchAbandoned(fileNumber)) return reply;
    if (!Send(request.get(), hop.send) && !first) return Reply{{}, reply.rawHeaders};
    const int status = follows ? StatusCode(request.get()) : 0;
    if (IsFollowedRedirect(status)) {
      if (const auto target = FindRedirectTarget(request.get(), hop)) {
        reply.rawHeaders = QueryRawHeaders(request.get());
        if (!chain.Follow(status, *target)) return Reply{{}, reply.rawHeaders};
        continue;
      }
    }
    std::optional<Bytes> body = ReadBody(request.get(), fileNumber);
    if (!body) return Reply{{}, {}, true};  // the request's handles close here, the rest unread
    reply.body = std::move(*body);
    reply.rawHeaders = QueryRawHeaders(request.get());
    return reply;
  }
}

}  // namespace

void HttpRequestEngine(int fileNumber) {
  FetchPacket packet;
  if (!ReadPacket(fileNumber, packet)) return;
  ResizeArray(packet, kFetchPacketMembers);
  const RequestPlan plan = PlanRequest(packet);

  std::optional<Reply> reply;
  {
    WorkerInternetHandle internet(fileNumber, OpenInternet(plan));
    if (internet) reply = RunHops(fileNumber, internet.get(), plan);
  }
  if (!reply) return WriteFailure(fileNumber, packet);
  if (reply->tooLarge) return WriteTooLarge(fileNumber, packet);
  PacketMember(packet, kPacketBody) = std::move(reply->body);
  PacketMember(packet, kPacketResponseHeaders) = TextToBytes(reply->rawHeaders);

  const ReplyCookies cookies = CollectReplyCookies(reply->rawHeaders);
  // A fetch that has given up on this worker must not feel its effects:
  // the cookies of a reply that came too late stay out of the store.
  RunUnlessAbandoned(fileNumber, [&] { StoreCookies(plan.host, cookies); });
  PacketMember(packet, kPacketReplyCookies) = TextToBytes(cookies.collected);
  WritePacket(fileNumber, packet);
}

DWORD WINAPI FetchWorker(LPVOID fileNumber) {
  const int file = static_cast<int>(reinterpret_cast<intptr_t>(fileNumber));
  HttpRequestEngine(file);
  EndWorkerUse(file);
  return 0;
}

}  // namespace parvane
