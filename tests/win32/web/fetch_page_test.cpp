// FetchPage against the loopback fixture: the request on the wire, the
// address rules and what comes back.
#include "web/fetch_page.h"

#include <gtest/gtest.h>

#include "text/memory_file.h"
#include "web/fetch_hand_over.h"
#include "web/fetch_packet.h"
#include "web_test_support.h"
// After the fixture client's winsock2.h, which must come before windows.h.
#include "web/http_request_engine_win32.h"

namespace parvane {
namespace {

using webtest::BodyOf;
using webtest::HeadLines;

// Sends requests through FetchPage to a local HTTP fixture and checks both ends: the body and
// outputs the caller gets, and the request text or count the fixture kept for a path. Query
// parameters such as echo, body, bodyhex and status tell the fixture how to reply. The tests use
// different paths, which keeps their recorded requests apart. The address is passed as a named
// variable because FetchPage may complete it in place. SetUp stops a test when the fixture reports
// port 0.
class FetchPageTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(fixture::Port(), 0) << "run under tests/fixtures/with_http_fixture.py"; }
};

TEST_F(FetchPageTest, RequestWithoutOptionsSendsExactlyTheDefaultLines) {
  Text url = fixture::Url("/wire-plain?echo=1");
  const Bytes body = FetchPage(url);
  const std::string arrived = fixture::LastRequest("/wire-plain");
  EXPECT_EQ(body, arrived);  // the echo is the request as it arrived
  const std::vector<std::string> expected = {
      "GET /wire-plain?echo=1 HTTP/1.1",
      "Host: " + fixture::HostAndPort(),
      "User-Agent: " + webtest::kDefaultAgent,
      webtest::kAcceptLine,
      "Referer: " + url,
      webtest::kLanguageLine,
  };
  EXPECT_EQ(HeadLines(arrived), expected);
  EXPECT_EQ(BodyOf(arrived), "");
  // The address already had its scheme, so the caller's variable must come back as it was.
  EXPECT_EQ(url, fixture::Url("/wire-plain?echo=1"));
}

TEST_F(FetchPageTest, AddressWithoutSchemeGetsHttpInTheCallersVariable) {
  Text url = fixture::HostAndPort() + "/no-scheme?echo=1";
  const Bytes body = FetchPage(url);
  EXPECT_EQ(url, "http://" + fixture::HostAndPort() + "/no-scheme?echo=1");
  // The Referer line carries the completed address, so the scheme must be added before the headers
  // are built.
  EXPECT_NE(body.find("Referer: " + url + "\r\n"), std::string::npos) << body;
  EXPECT_EQ(fixture::RequestCount("/no-scheme"), 1);
}

TEST_F(FetchPageTest, BlankAddressGivesNothingAndStartsNoWorker) {
  const int handOvers = OpenFetchHandOvers();
  for (const char* blank : {"", "   "}) {
    Text url = blank;
    Text headers = "untouched", cookies = "untouched";
    // After the address come method, proxy, request headers, data, cookies, time-out in seconds,
    // response headers, conversion and reply cookies. A zero time-out would give the time-out
    // message if the wait were reached, so the empty result shows that a blank address returns
    // earlier.
    EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, 0, &headers, {}, &cookies), "");
    EXPECT_EQ(url, blank);
    EXPECT_EQ(headers, "untouched");
    EXPECT_EQ(cookies, "untouched");
    EXPECT_EQ(OpenFetchHandOvers(), handOvers);
  }
}

TEST_F(FetchPageTest, HttpsAnywhereInTheAddressGoesToPort443) {
  // Nothing listens on 443 here, so the secure request fails and gives an
  // empty body; what shows that it was not plain HTTP is that nothing arrived
  // at the address's own port.
  Text url = fixture::Url("/https-probe?next=https://elsewhere/");
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, 10), "");
  EXPECT_EQ(fixture::RequestCount("/https-probe"), 0);
}

TEST_F(FetchPageTest, PortIsTakenFromTheAddress) {
  Text url = fixture::Url("/port-digits?body=here");
  EXPECT_EQ(FetchPage(url), "here");
  // A colon without digits is port 0, WinInet's default port for HTTP: not
  // the fixture's port.
  Text noDigits = "http://127.0.0.1:/port-zero?body=here";
  // The result is ignored, since another server might answer on the default port; the fixture's
  // count decides.
  FetchPage(noDigits, {}, {}, {}, {}, {}, 10);
  EXPECT_EQ(fixture::RequestCount("/port-zero"), 0);
}

TEST_F(FetchPageTest, AddressWithoutPathAsksForSlash) {
  Text url = "http://" + fixture::HostAndPort();
  FetchPage(url);
  // The key is "GET / " in escaped form. The spaces around the slash tie it to a request whose
  // whole path is "/".
  const std::string arrived = fixture::LastRequest("GET%20/%20");
  ASSERT_FALSE(arrived.empty());
  EXPECT_EQ(HeadLines(arrived).front(), "GET / HTTP/1.1");
}

TEST_F(FetchPageTest, BodyWithZeroBytesComesBackWhole) {
  Text url = fixture::Url("/zero-bytes?bodyhex=6100620000ff63");
  // The explicit length is needed because a plain literal would end at the first zero byte. The
  // literal is split because "c" is a hex digit and would otherwise join the \xFF escape.
  EXPECT_EQ(FetchPage(url), Bytes("a\0b\0\0\xFF"
                                  "c",
                                  7));
}

TEST_F(FetchPageTest, LongBodyComesBackWhole) {
  const std::string hex = [] {
    std::string out;
    // The first digit, i % 16, becomes the high half of the byte: i = 18 writes "21", which is
    // byte 0x21. The pattern runs through all 256 byte values, zero included, before it repeats.
    for (int i = 0; i < 10000; ++i) out += "0123456789abcdef"[i % 16], out += "0123456789abcdef"[(i / 16) % 16];
    return out;
  }();
  Text url = fixture::Url("/long-body?bodyhex=" + hex);
  const Bytes body = FetchPage(url);
  ASSERT_EQ(body.size(), 10000u);
  for (int i = 0; i < 10000; ++i) {
    // The cast matters where char is signed: bytes from 0x80 up would compare as negative numbers.
    ASSERT_EQ(static_cast<unsigned char>(body[i]), ((i % 16) << 4) | ((i / 16) % 16)) << i;
  }
}

TEST_F(FetchPageTest, ErrorStatusReturnsItsBody) {
  Text url = fixture::Url("/missing?status=404&body=not%20here");
  Text headers;
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, {}, &headers), "not here");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(headers.rfind("HTTP/1.1 404 Not Found\r\n", 0), 0u) << headers;
}

TEST_F(FetchPageTest, RefusedConnectionGivesAnEmptyBody) {
  Text url = "http://127.0.0.1:" + std::to_string(fixture::UnusedPort()) + "/refused";
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, 10), "");
}

TEST_F(FetchPageTest, ConnectionClosedWithoutAnswerGivesAnEmptyBody) {
  Text url = fixture::Url("/no-answer?close=noanswer");
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, 10), "");
  // The request did arrive, unlike with a refused connection, and it was not sent a second time.
  EXPECT_EQ(fixture::RequestCount("/no-answer"), 1);
}

TEST_F(FetchPageTest, ResponseHeadersAreTheRawHeaderText) {
  Text url = fixture::Url("/headers?header=X-One:%201&body=b");
  Text headers = "before";
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, {}, &headers), "b");
  // The block is compared whole: it replaces the old text and keeps the status line and the
  // closing blank line.
  EXPECT_EQ(headers, "HTTP/1.1 200 OK\r\nX-One: 1\r\nContent-Length: 1\r\nConnection: close\r\n\r\n");
}

TEST_F(FetchPageTest, LongResponseHeaderBlockComesBackWhole) {
  Text url = fixture::Url("/long-headers?longheaders=5000&setcookie=lh%3D1%3B%20path%3D%2Flong-jar&body=b");
  Text headers, cookies;
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, {}, &headers, {}, &cookies), "b");
  EXPECT_GT(headers.size(), 5000u);
  EXPECT_EQ(headers.rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
  // A late filler line, the cookie line and the final blank line together show that the block was
  // not cut short.
  EXPECT_NE(headers.find("X-Filler-40: "), std::string::npos);
  EXPECT_NE(headers.find("\r\nSet-Cookie: lh=1; path=/long-jar\r\n"), std::string::npos);
  EXPECT_EQ(headers.substr(headers.size() - 4), "\r\n\r\n");
  // The collected cookie keeps its name, value and semicolon; the path attribute is dropped.
  EXPECT_EQ(cookies, "lh=1;");
}

TEST_F(FetchPageTest, Utf8BodyIsConvertedWhenAskedFor) {
  Text url = fixture::Url("/utf8?bodyhex=e4b8ad41");  // 中A
  // Conversion 1 turns UTF-8 into GBK: E4 B8 AD becomes D6 D0 and the ASCII 41 stays. The literal
  // is split so that "A" is not read as part of the hex escape.
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, {}, nullptr, 1),
            "\xD6\xD0"
            "A");
  // With the conversion left out, the same reply comes back byte for byte.
  EXPECT_EQ(FetchPage(url),
            "\xE4\xB8\xAD"
            "A");
}

TEST_F(FetchPageTest, Big5BodyIsConvertedToSimplifiedWhenAskedFor) {
  Text url = fixture::Url("/big5?bodyhex=a4a4b0ea");                                  // 中國 in BIG5
  // GBK has a code for 國 as well, so changing the encoding alone would not give B9 FA; the
  // character itself is mapped to 国.
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, {}, nullptr, 2), "\xD6\xD0\xB9\xFA");  // 中国 in GBK
}

TEST_F(FetchPageTest, UnopenedConnectionTakesTheFailurePath) {
  // An empty host name cannot be connected to: no body, and the outputs get
  // what the request left in their members (the cookies sent, the verb).
  Text url = "http:///no-host";
  Text headers = "before", cookies = "before";
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, Text("c=1"), 10, &headers, {}, &cookies), "");
  EXPECT_EQ(headers, "c=1");
  // The method was left out, which means GET.
  EXPECT_EQ(cookies, "GET");
}

// The worker's answer keeps the redirect switch as it came (only the failure
// path empties it, and only a body past the ceiling puts its mark there), so
// an answer is never read as too large.
TEST_F(FetchPageTest, WorkersAnswerKeepsTheRedirectSwitchAsItCame) {
  for (const bool redirects : {true, false}) {
    const int file = OpenMemoryFile();
    ASSERT_TRUE(WritePacket(file, MakeRequestPacket(fixture::Url("/switch?body=kept"), {}, {}, {}, {}, {}, redirects)));
    BeginFetchHandOver(file, 10000);
    HttpRequestEngine(file);
    EndWorkerUse(file);
    FetchPacket answer;
    const bool read = ReadPacket(file, answer);
    CloseFetchFile(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(PacketMember(answer, kPacketBody), "kept");
    EXPECT_EQ(ToText(PacketMember(answer, kPacketRedirects)), ToText(redirects));
  }
}

}  // namespace
}  // namespace parvane
