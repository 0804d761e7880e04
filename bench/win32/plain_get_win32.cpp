// A plain synchronous WinInet GET on the calling thread.
#include "plain_get_win32.h"

#include <windows.h>
#include <wininet.h>

#include <optional>

#include "holders/bound_entry_win32.h"
#include "holders/internet_handle_win32.h"
#include "web/fetch_packet.h"
#include "web/web_texts.h"

namespace parvane::bench {

namespace {

// The request engine's sizes, so the two make the same WinInet calls.
constexpr DWORD kReadSize = 2048;
constexpr DWORD kHeaderBufferSize = 2048;

}  // namespace

// The scheme is added to a local copy, since the caller's address is const. The plan can be built
// once and passed to many PlainGet calls, which keeps this work out of the timed part.
RequestPlan PlainGetPlan(const Text& url) {
  Text address = url;
  AddDefaultScheme(address);
  return PlanRequest(
      MakeRequestPacket(address, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
}

// Each call opens its own session, connection and request, so that cost counts in the caller's
// timing. An HTTP error page still counts as a reply, and its body is returned.
Bytes PlainGet(const RequestPlan& plan) {
  // Function-local statics are bound on the first call only; later calls reuse the pointers.
  static const auto pInternetOpenA = PARVANE_BIND("wininet.dll", InternetOpenA);
  static const auto pInternetConnectA = PARVANE_BIND("wininet.dll", InternetConnectA);
  static const auto pHttpOpenRequestA = PARVANE_BIND("wininet.dll", HttpOpenRequestA);
  static const auto pHttpSendRequestA = PARVANE_BIND("wininet.dll", HttpSendRequestA);
  static const auto pInternetReadFile = PARVANE_BIND("wininet.dll", InternetReadFile);
  static const auto pHttpQueryInfoA = PARVANE_BIND("wininet.dll", HttpQueryInfoA);

  // Locals are destroyed in reverse order, so the request goes before its connection, and that
  // before the session.
  const InternetHandle internet(pInternetOpenA(plan.agent.c_str(), INTERNET_OPEN_TYPE_DIRECT, "", "", 0));
  if (!internet) return {};
  const InternetHandle connection(pInternetConnectA(internet.get(), plan.host.c_str(),
                                                    static_cast<INTERNET_PORT>(plan.port), "", "",
                                                    INTERNET_SERVICE_HTTP, 0, 0));
  if (!connection) return {};
  const InternetHandle request(pHttpOpenRequestA(connection.get(), plan.verb.c_str(), plan.path.c_str(),
                                                 web_texts::kHttpVersion, nullptr, nullptr, plan.flags, 0));
  if (!request) return {};
  if (!pHttpSendRequestA(request.get(), plan.send.headers.c_str(), static_cast<DWORD>(plan.send.headers.size()),
                         nullptr, 0)) {
    return {};
  }
  Bytes body;
  char buffer[kReadSize];
  // Reading ends on a failed read or a zero count, and what arrived before is kept. With full
  // reads, 5000 bytes come as 2048, 2048 and 904, then 0.
  DWORD count = 0;
  while (pInternetReadFile(request.get(), buffer, kReadSize, &count) && count > 0) body.append(buffer, count);
  char headers[kHeaderBufferSize];
  DWORD length = kHeaderBufferSize;
  // The result is ignored because the query is made only for its cost; the body stands even if the
  // headers don't fit.
  pHttpQueryInfoA(request.get(), HTTP_QUERY_RAW_HEADERS_CRLF, headers, &length, nullptr);
  return body;
}

}  // namespace parvane::bench
