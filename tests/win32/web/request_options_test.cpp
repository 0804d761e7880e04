// The optional parts of a fetch on the wire: caller headers and user agent,
// cookies, POST data, redirects, a proxy, and the cookies a reply sets.
#include "web/fetch_page.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "web/fetch_hand_over.h"
#include "web_test_support.h"

namespace parvane {
namespace {

using webtest::BodyOf;
using webtest::HeadLines;

class RequestOptionsTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(fixture::Port(), 0) << "run under tests/fixtures/with_http_fixture.py"; }
};

TEST_F(RequestOptionsTest, GetWithCallerHeadersAndCookies) {
  Text url = fixture::Url("/get-options?echo=1");
  const Bytes body =
      FetchPage(url, {}, {}, Text("X-Test: 1\r\nUser-Agent:  ParvaneTest/1 \r\n"), Bytes("not sent"), Text("k=v; m=n"));
  const std::string arrived = fixture::LastRequest("/get-options");
  EXPECT_EQ(body, arrived);
  const std::vector<std::string> expected = {
      "GET /get-options?echo=1 HTTP/1.1",
      "Host: " + fixture::HostAndPort(),
      // The caller's line takes the place of WinInet's own User-Agent line.
      "X-Test: 1",
      "User-Agent: ParvaneTest/1",
      webtest::kAcceptLine,
      "Referer: " + url,
      webtest::kLanguageLine,
      "Cookie: k=v; m=n",
  };
  EXPECT_EQ(HeadLines(arrived), expected);
  EXPECT_EQ(BodyOf(arrived), "");
}

TEST_F(RequestOptionsTest, CallerLinesReplaceTheDefaultLines) {
  Text url = fixture::Url("/own-lines?echo=1");
  const Bytes body = FetchPage(url, {}, {}, Text("Accept-Language: en\r\nRefererNo\r\n"));
  const std::vector<std::string> expected = {
      "GET /own-lines?echo=1 HTTP/1.1",
      "Host: " + fixture::HostAndPort(),
      "User-Agent: " + webtest::kDefaultAgent,
      "Accept-Language: en",
  };
  EXPECT_EQ(HeadLines(body), expected);
}

TEST_F(RequestOptionsTest, PostWithData) {
  Text url = fixture::Url("/post-data?echo=1");
  const Bytes data("a=1&b=\0z", 8);
  const Bytes body = FetchPage(url, 1, {}, {}, data);
  const std::vector<std::string> expected = {
      "POST /post-data?echo=1 HTTP/1.1",
      "Host: " + fixture::HostAndPort(),
      "User-Agent: " + webtest::kDefaultAgent,
      webtest::kAcceptLine,
      "Referer: " + url,
      webtest::kLanguageLine,
      "Content-Type: application/x-www-form-urlencoded",
      "Content-Length: 8",
  };
  EXPECT_EQ(HeadLines(body), expected);
  EXPECT_EQ(BodyOf(body), data);
}

TEST_F(RequestOptionsTest, PostWithoutDataSendsNoContentHeaders) {
  Text url = fixture::Url("/post-empty?echo=1");
  const Bytes body = FetchPage(url, 1);
  const std::vector<std::string> lines = HeadLines(body);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "POST /post-empty?echo=1 HTTP/1.1");
  EXPECT_EQ(body.find("Content-Type"), std::string::npos);
  EXPECT_EQ(BodyOf(body), "");
}

TEST_F(RequestOptionsTest, RedirectIsFollowedByDefault) {
  Text url = fixture::Url("/redirect-followed?redirect=%2Fredirect-target%3Fbody%3Dtarget&body=moved");
  Text headers;
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, 10, &headers), "target");
  EXPECT_EQ(headers.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << headers;
  EXPECT_EQ(fixture::RequestCount("/redirect-target"), 1);
}

TEST_F(RequestOptionsTest, RedirectsEndAfterTenHops) {
  struct Case {
    const char* name;
    int hops;          // redirects the fixture gives before it answers
    const char* body;  // what the fetch returns
  };
  for (const Case& c : {Case{"hop-ten", 10, "end"}, Case{"hop-eleven", 11, ""}, Case{"hop-loop", 100000, ""}}) {
    SCOPED_TRACE(c.name);
    Text url = fixture::Url(std::string("/") + c.name + "?body=end&hops=" + std::to_string(c.hops));
    Text headers;
    EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, 10, &headers), c.body);
    // The first request and ten redirects; the fetch has ended, and with it
    // every request it made.
    EXPECT_EQ(fixture::RequestCount(std::string("/") + c.name), 11);
    EXPECT_EQ(OpenFetchHandOvers(), 0);
    const char* status = c.hops == 10 ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 302 Found\r\n";
    EXPECT_EQ(headers.rfind(status, 0), 0u) << headers;
    if (c.hops > 10) {
      EXPECT_NE(headers.find("\r\nLocation: /" + std::string(c.name) + "?"), std::string::npos);
    }
  }
}

// What a followed redirect sends, as WinInet's own following sent it under
// Wine 8: the caller's and default lines as before, then the Host line of the
// new address; a POST becomes a GET without its data and content lines.
TEST_F(RequestOptionsTest, FollowedRedirectSendsWhatWinInetsOwnFollowingSent) {
  const std::string port = std::to_string(fixture::Port());
  struct Case {
    std::string name;
    std::string redirect;  // the Location line, escaped for the query
    std::optional<int> method;
    std::optional<Bytes> data;
    std::optional<Text> cookies;
    std::string target;      // request line of the redirected request
    std::string host;        // its Host line
    std::string cookieLine;  // its Cookie line, if any
  };
  const Case cases[] = {
      {"rw-path",
       "%2Frw-path-target%3Fecho%3D1",
       {},
       {},
       {},
       "GET /rw-path-target?echo=1 HTTP/1.1",
       fixture::HostAndPort(),
       ""},
      {"rw-host",
       "http%3A%2F%2Flocalhost%3A" + port + "%2Frw-host-target%3Fecho%3D1",
       {},
       {},
       {},
       "GET /rw-host-target?echo=1 HTTP/1.1",
       "localhost:" + port,
       ""},
      {"rw-relative",
       "rw-relative-target%3Fecho%3D1",
       {},
       {},
       {},
       "GET /rw-relative-target?echo=1 HTTP/1.1",
       fixture::HostAndPort(),
       ""},
      {"rw-post",
       "%2Frw-post-target%3Fecho%3D1",
       1,
       Bytes("x=1"),
       {},
       "GET /rw-post-target?echo=1 HTTP/1.1",
       fixture::HostAndPort(),
       ""},
      {"rw-sent-cookie",
       "%2Frw-sent-cookie-target%3Fecho%3D1",
       {},
       {},
       Text("q=1"),
       "GET /rw-sent-cookie-target?echo=1 HTTP/1.1",
       fixture::HostAndPort(),
       "Cookie: q=1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Text url = fixture::Url("/" + c.name + "?redirect=" + c.redirect);
    const Bytes body = FetchPage(url, c.method, {}, {}, c.data, c.cookies, 10);
    std::vector<std::string> expected = {
        c.target,
        "User-Agent: " + webtest::kDefaultAgent,
        webtest::kAcceptLine,
        "Referer: " + url,
        webtest::kLanguageLine,
    };
    if (!c.cookieLine.empty()) expected.push_back(c.cookieLine);
    expected.push_back("Host: " + c.host);
    EXPECT_EQ(HeadLines(body), expected) << body;
    EXPECT_EQ(BodyOf(body), "");
  }
}

TEST_F(RequestOptionsTest, FollowedRedirectCarriesTheCookieItsReplySet) {
  Text url = fixture::Url("/rw-jar/a?redirect=%2Frw-jar%2Ftarget%3Fecho%3D1&setcookie=rwj%3D1%3B%20path%3D%2Frw-jar");
  const Bytes body = FetchPage(url, {}, {}, {}, {}, {}, 10);
  const std::vector<std::string> lines = HeadLines(body);
  ASSERT_GE(lines.size(), 2u) << body;
  EXPECT_EQ(lines.front(), "GET /rw-jar/target?echo=1 HTTP/1.1");
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{"Host: " + fixture::HostAndPort(), "Cookie: rwj=1"}));
}

TEST_F(RequestOptionsTest, RedirectNotFollowedReturnsTheRedirectReply) {
  Text url = fixture::Url("/redirect-kept?redirect=%2Fkept-target%3Fbody%3Dtarget&body=moved");
  Text headers;
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, 10, &headers, {}, nullptr, false), "moved");
  EXPECT_EQ(headers.rfind("HTTP/1.1 302 Found\r\n", 0), 0u) << headers;
  EXPECT_NE(headers.find("\r\nLocation: /kept-target?body=target\r\n"), std::string::npos) << headers;
  EXPECT_EQ(fixture::RequestCount("/kept-target"), 0);
}

TEST_F(RequestOptionsTest, ProxyReceivesThePlainHttpRequest) {
  // The address names a port where nothing listens: only the proxy can answer.
  const std::string target = "http://127.0.0.2:" + std::to_string(fixture::UnusedPort()) + "/through-proxy?echo=1";
  Text url = target;
  const Bytes body = FetchPage(url, {}, Text(fixture::HostAndPort()), {}, {}, {}, 10);
  const std::string arrived = fixture::LastRequest("/through-proxy");
  ASSERT_FALSE(arrived.empty());
  EXPECT_EQ(body, arrived);
  EXPECT_EQ(HeadLines(arrived).front(), "GET " + target + " HTTP/1.1");
}

TEST_F(RequestOptionsTest, CookiesSetByTheReplyAreCollectedAndStored) {
  // Sending cookies keeps WinInet from storing the reply's cookies itself, so
  // what the later request carries was stored by the fetch.
  Text url = fixture::Url(
      "/cookie-jar/set?setcookie=sa%3D1%3B%20path%3D%2Fcookie-jar&setcookie=sb%3D2%3B%20path%3D%2Fcookie-jar"
      "&setcookie=sc%3D3&body=ok");
  Text cookies = "before";
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, Text("sent=1"), {}, nullptr, {}, &cookies), "ok");
  EXPECT_EQ(cookies, "sa=1;sb=2;;");

  Text later = fixture::Url("/cookie-jar/echo?echo=1");
  const Bytes body = FetchPage(later);
  EXPECT_NE(body.find("\r\nCookie: "), std::string::npos) << body;
  EXPECT_NE(body.find("sa=1"), std::string::npos) << body;
  EXPECT_NE(body.find("sb=2"), std::string::npos) << body;
  EXPECT_NE(body.find("sc=3"), std::string::npos) << body;

  // sc has no path, so it would go with every later request to this host:
  // an expired copy takes it out of the store again.
  Text cleanup = fixture::Url("/cookie-cleanup?setcookie=sc%3D%3B%20expires%3DThu,%2001%20Jan%201970%2000:00:00%20GMT");
  FetchPage(cleanup);
  Text check = fixture::Url("/cookie-check?echo=1");
  EXPECT_EQ(FetchPage(check).find("sc=3"), std::string::npos);
}

TEST_F(RequestOptionsTest, ReplyWithoutCookiesGivesAnEmptyText) {
  Text url = fixture::Url("/no-cookies?body=ok");
  Text cookies = "before";
  EXPECT_EQ(FetchPage(url, {}, {}, {}, {}, {}, {}, nullptr, {}, &cookies), "ok");
  EXPECT_EQ(cookies, "");
}

}  // namespace
}  // namespace parvane
