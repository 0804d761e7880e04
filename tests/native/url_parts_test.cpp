// UrlHost, UrlPath and UrlPort over tables of addresses.
#include "web/url_parts.h"

#include <gtest/gtest.h>

namespace parvane {
namespace {

struct UrlCase {
  const char* url;
  const char* host;
  const char* path;
  int port;
};

const UrlCase kUrlCases[] = {
    {"http://Example.COM/a/b?x=1#f", "example.com", "/a/b?x=1#f", 80},
    {"http://example.com", "example.com", "/", 80},
    {"http://example.com?q=1", "example.com?q=1", "/", 80},
    {"http://example.com:8080/p", "example.com", "/p", 8080},
    {"http://example.com:/p", "example.com", "/p", 0},
    {"http://example.com:abc/p", "example.com", "/p", 0},
    {"HTTP://Example.com:81/P", "http", "//Example.com:81/P", 81},
    {"https://secure.example.com/x", "secure.example.com", "/x", 0},
    {"https://secure.example.com:8443/x", "secure.example.com", "/x", 0},
    {"http://a.example/q?next=https://b.example/", "a.example", "/q?next=https://b.example/", 80},
    {"example.com/path", "example.com", "/path", 80},
    {"example.com:99", "example.com", "/", 99},
    {"http://127.0.0.1:40123/echo", "127.0.0.1", "/echo", 40123},
    {"http://\xD6\xD0\xCE\xC4.example/\xD2\xB3", "\xD6\xD0\xCE\xC4.example", "/\xD2\xB3", 80},
};

class UrlPartsTest : public testing::TestWithParam<UrlCase> {};

TEST_P(UrlPartsTest, HostPathAndPort) {
  const UrlCase& c = GetParam();
  const Text url = c.url;
  EXPECT_EQ(UrlHost(url), c.host);
  EXPECT_EQ(UrlPath(url), c.path);
  EXPECT_EQ(UrlPort(url), c.port);
  // The three calls share this text, so it must come out of them unchanged.
  EXPECT_EQ(url, c.url);
}

INSTANTIATE_TEST_SUITE_P(Addresses, UrlPartsTest, testing::ValuesIn(kUrlCases));

TEST(UrlPartsTest, PathIsFoundAfterTheHostWhateverItsCase) {
  // The host is looked up in the address with letter case ignored.
  EXPECT_EQ(UrlPath("http://WWW.Example.com/Index.html"), "/Index.html");
}

// The fraction is dropped, not rounded: 8080.9 gives 8080. A number too large for int is held at
// the largest int and does not wrap round.
TEST(UrlPartsTest, PortNumberIsCutToAnInteger) {
  EXPECT_EQ(UrlPort("http://h:8080.9/"), 8080);
  EXPECT_EQ(UrlPort("http://h:99999999999/"), 2147483647);
}

}  // namespace
}  // namespace parvane
