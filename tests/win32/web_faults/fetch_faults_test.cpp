// FetchPage against servers that misbehave: a connection closed in the
// middle of the body, a body of exactly the ceiling (128 MiB), a control byte
// in the headers, and a redirect to an HTTPS server whose certificate is not
// trusted. (A server that never answers is the time-out case of
// tests/win32/web; a body without end, the end-to-end faults'.)
#include "web/fetch_page.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "test_support/http_fixture_client_win32.h"
#include "web/reply_ceiling.h"

namespace parvane {
namespace {

// "0123456789" over and over, as the fixture's bodysize= sends it.
std::string Digits(size_t size) {
  std::string out;
  out.reserve(size);
  for (size_t i = 0; i < size; ++i) out += static_cast<char>('0' + i % 10);
  return out;
}

struct TlsCounts {
  int connections = -1;
  int handshakes = -1;
  int requests = -1;
};

// What reached the untrusted HTTPS fixture, asked on its plain control port.
TlsCounts UntrustedServerCounts() {
  fixture::StartSockets();
  fixture::Socket sock;
  sockaddr_in address = fixture::Loopback(std::atoi(std::getenv("PARVANE_TLS_CONTROL_PORT")));
  TlsCounts counts;
  if (connect(sock.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return counts;
  const std::string request = "GET /__counts HTTP/1.0\r\n\r\n";
  send(sock.get(), request.data(), static_cast<int>(request.size()), 0);
  std::string raw;
  char buffer[512];
  for (int n; (n = recv(sock.get(), buffer, sizeof buffer, 0)) > 0;) raw.append(buffer, static_cast<size_t>(n));
  const size_t body = raw.find("\r\n\r\n");
  if (body == std::string::npos) return counts;
  std::istringstream(raw.substr(body + 4)) >> counts.connections >> counts.handshakes >> counts.requests;
  return counts;
}

class FetchFaultsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(fixture::Port(), 0) << "run under tests/win32/web_faults/with_fault_fixtures.py";
    ASSERT_NE(std::getenv("PARVANE_TLS_PORT"), nullptr);
    ASSERT_NE(std::getenv("PARVANE_TLS_CONTROL_PORT"), nullptr);
  }
};

TEST_F(FetchFaultsTest, ConnectionClosedMidBodyGivesTheBytesThatArrived) {
  Text url = fixture::Url("/mid-body?close=midbody&bodysize=10000");
  Text headers;
  const Bytes body = FetchPage(url, {}, {}, {}, {}, {}, 20, &headers);
  EXPECT_EQ(body, Digits(5000));
  EXPECT_EQ(headers.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << headers;
  EXPECT_NE(headers.find("\r\nContent-Length: 10000\r\n"), std::string::npos) << headers;
  EXPECT_EQ(fixture::RequestCount("/mid-body"), 1);
}

TEST_F(FetchFaultsTest, BodyOfExactlyTheCeilingComesBackWhole) {
  // Twice the 64 MiB the end-to-end faults read whole; one byte more is too large.
  Text url = fixture::Url("/huge?bodysize=" + std::to_string(kReplyBodyCeiling));
  const Bytes body = FetchPage(url, {}, {}, {}, {}, {}, 120);
  ASSERT_EQ(body.size(), kReplyBodyCeiling);
  EXPECT_TRUE(body == Digits(kReplyBodyCeiling)) << "the body differs from what was sent";
}

TEST_F(FetchFaultsTest, Byte1AInTheHeadersComesThroughAndEndsNothing) {
  // 0x1A ends a text file for some readers; here it is one byte of a header
  // value like any other.
  Text url = fixture::Url("/ctrl-z?header=X-Control:%20a%1Ab&header=X-After:%20c&body=after");
  Text headers;
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, 20, &headers), "after");
  EXPECT_NE(headers.find("\r\nX-Control: a\x1A"
                         "b\r\nX-After: c\r\n"),
            std::string::npos)
      << headers;
  EXPECT_EQ(headers.substr(headers.size() - 4), "\r\n\r\n");
}

TEST_F(FetchFaultsTest, RedirectToAnUntrustedCertificateGivesNothingFromThatServer) {
  // Percent-encoded: an address that holds "https://" anywhere is itself fetched as HTTPS.
  const std::string secure = "https%3A%2F%2F127.0.0.1%3A" + std::string(std::getenv("PARVANE_TLS_PORT")) + "%2Fsecret";
  const TlsCounts before = UntrustedServerCounts();
  ASSERT_GE(before.connections, 0) << "the HTTPS fixture's control port does not answer";
  Text url = fixture::Url("/to-untrusted?redirect=" + secure + "&body=moved");
  Text headers;
  const Bytes body = FetchPage(url, {}, {}, {}, {}, {}, 20, &headers);
  const TlsCounts after = UntrustedServerCounts();
  // The redirect was followed as far as the handshake ...
  EXPECT_GT(after.connections, before.connections);
  // ... and no request went out over it: the body is empty (not even the
  // redirect's own), and the headers are the redirect's.
  EXPECT_EQ(after.requests, before.requests);
  EXPECT_EQ(body, "");
  EXPECT_EQ(headers.rfind("HTTP/1.1 302 Found\r\n", 0), 0u) << headers;
  EXPECT_EQ(headers.find("X-From: untrusted-server"), std::string::npos) << headers;
  EXPECT_EQ(fixture::RequestCount("/to-untrusted"), 1);
}

}  // namespace
}  // namespace parvane
