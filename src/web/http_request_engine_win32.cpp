// HttpRequestEngine: one request through WinInet's ANSI entries, on the
// worker thread. Everything decided from the packet comes from PlanRequest;
// this file only talks to WinInet and moves the packet.
#include "web/http_request_engine_win32.h"

#include <wininet.h>

#include <cstdint>

#include "text/bound_entry_win32.h"
#include "web/fetch_handles_win32.h"
#include "web/fetch_hand_over.h"
#include "web/fetch_packet.h"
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

InternetHandle OpenInternet(const RequestPlan& plan) {
  static const auto pInternetOpenA = PARVANE_BIND("wininet.dll", InternetOpenA);
  if (plan.proxyList) {
    return InternetHandle(pInternetOpenA(plan.agent.c_str(), INTERNET_OPEN_TYPE_PROXY, plan.proxyList->c_str(), "", 0));
  }
  return InternetHandle(pInternetOpenA(plan.agent.c_str(), INTERNET_OPEN_TYPE_DIRECT, "", "", 0));
}

InternetHandle Connect(const InternetHandle& internet, const RequestPlan& plan) {
  static const auto pInternetConnectA = PARVANE_BIND("wininet.dll", InternetConnectA);
  return InternetHandle(pInternetConnectA(internet.get(), plan.host.c_str(), static_cast<INTERNET_PORT>(plan.port), "",
                                          "", INTERNET_SERVICE_HTTP, 0, 0));
}

InternetHandle OpenRequest(const InternetHandle& connection, const RequestPlan& plan) {
  static const auto pHttpOpenRequestA = PARVANE_BIND("wininet.dll", HttpOpenRequestA);
  return InternetHandle(pHttpOpenRequestA(connection.get(), plan.verb.c_str(), plan.path.c_str(),
                                          web_texts::kHttpVersion, nullptr, nullptr, plan.flags, 0));
}

void Send(const InternetHandle& request, const RequestSend& send) {
  static const auto pHttpSendRequestA = PARVANE_BIND("wininet.dll", HttpSendRequestA);
  if (!send.sends) return;
  // The result is not examined: a failed send shows as an empty body.
  pHttpSendRequestA(request.get(), send.headers.c_str(), static_cast<DWORD>(send.headers.size()),
                    send.data.empty() ? nullptr : const_cast<char*>(send.data.data()),
                    static_cast<DWORD>(send.data.size()));
}

Bytes ReadBody(const InternetHandle& request) {
  static const auto pInternetReadFile = PARVANE_BIND("wininet.dll", InternetReadFile);
  Bytes body;
  while (true) {
    Bytes buffer = BlankBytes(kReadSize);
    DWORD count = 0;
    pInternetReadFile(request.get(), buffer.data(), kReadSize, &count);  // a failed read counts 0
    if (count == 0) break;
    body.append(buffer, 0, count);
  }
  return body;
}

// The raw response headers. A block of 2048 bytes or more does not fit the
// first buffer; the query is then made again with the length WinInet asks
// for, so the whole block comes back. Any other failure leaves the spaces.
Text QueryRawHeaders(const InternetHandle& request) {
  static const auto pHttpQueryInfoA = PARVANE_BIND("wininet.dll", HttpQueryInfoA);
  Text buffer = BlankText(kHeaderBufferSize);
  DWORD length = kHeaderBufferSize;
  if (!pHttpQueryInfoA(request.get(), HTTP_QUERY_RAW_HEADERS_CRLF, buffer.data(), &length, nullptr) &&
      GetLastError() == ERROR_INSUFFICIENT_BUFFER && length > kHeaderBufferSize) {
    buffer = BlankText(static_cast<int>(length));
    pHttpQueryInfoA(request.get(), HTTP_QUERY_RAW_HEADERS_CRLF, buffer.data(), &length, nullptr);
  }
  return ToText(buffer);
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

}  // namespace

void HttpRequestEngine(int fileNumber) {
  FetchPacket packet;
  if (!ReadPacket(fileNumber, packet)) return;
  ResizeArray(packet, kFetchPacketMembers);
  const RequestPlan plan = PlanRequest(packet);

  InternetHandle internet = OpenInternet(plan);
  if (!internet) return WriteFailure(fileNumber, packet);
  InternetHandle connection = Connect(internet, plan);
  if (!connection) return WriteFailure(fileNumber, packet);
  InternetHandle request = OpenRequest(connection, plan);
  if (!request) return WriteFailure(fileNumber, packet);

  Send(request, plan.send);
  PacketMember(packet, kPacketBody) = ReadBody(request);
  const Text rawHeaders = QueryRawHeaders(request);
  PacketMember(packet, kPacketResponseHeaders) = TextToBytes(rawHeaders);
  request.reset();
  connection.reset();
  internet.reset();

  const ReplyCookies cookies = CollectReplyCookies(rawHeaders);
  // A fetch that has given up on this worker must not feel its effects:
  // the cookies of a reply that came too late stay out of the store.
  if (!IsFetchAbandoned(fileNumber)) StoreCookies(plan.host, cookies);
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
