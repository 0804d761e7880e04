// Collecting the cookies a reply sets from its raw header text.
#include "web/reply_cookies.h"

#include <gtest/gtest.h>

namespace parvane {
namespace {

// Feeds raw header texts to CollectReplyCookies and checks its two results side by side: the
// joined text in collected and the name and data pairs in store. The rows cover header names in
// mixed letter case, lines without a semicolon or equals sign, and the byte 1A as a divider
// between lines. The two results can differ for the same line, since collected stops at the first
// semicolon while the stored data keeps what follows it.
struct CookieCase {
  const char* name;
  Text headers;
  Text collected;
  std::vector<std::pair<Text, Text>> stored;
};

// Plain pairs have the comparison and printing that EXPECT_EQ needs. The order of the store is
// kept, so the test checks that too.
std::vector<std::pair<Text, Text>> Stored(const ReplyCookies& cookies) {
  std::vector<std::pair<Text, Text>> out;
  for (const ReplyCookie& cookie : cookies.store) out.emplace_back(cookie.name, cookie.data);
  return out;
}

// Must stand above kCookieCases: both are built at program start in the order of the file, and the
// LongHeaderText row copies this text.
const Text kLongLine = "X-Filler: " + Text(3000, 'f') + "\r\n";

// A cookie line adds its part before the first semicolon, plus a semicolon, to collected. Without
// a semicolon that part is empty, so c=3 adds a bare semicolon while store still gets c and 3.
// Without an equals sign the stored name is empty and the whole rest is the data.
const CookieCase kCookieCases[] = {
    {"TwoCookies",
     "HTTP/1.1 200 OK\r\nSet-Cookie: a=1; path=/\r\nSet-Cookie: b=2; path=/\r\n\r\n",
     "a=1;b=2;",
     {{"a", "1; path=/"}, {"b", "2; path=/"}}},
    {"NoSetCookie", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n", "", {}},
    {"Empty", "", "", {}},
    {"OnlySpaces", Text(2048, ' '), "", {}},
    {"NameInAnyCase",
     "HTTP/1.1 200 OK\r\nset-cookie: A=1; Path=/\r\nSET-COOKIE: B=2\r\n",
     "A=1;;",
     {{"A", "1; Path=/"}, {"B", "2"}}},
    {"LineWithoutSemicolon", "HTTP/1.1 200 OK\r\nSet-Cookie: c=3\r\n", ";", {{"c", "3"}}},
    {"LineWithoutEquals", "Set-Cookie: lonely; secure\n", "lonely;", {{"", "lonely; secure"}}},
    {"LastLineWithoutLineEnd", "HTTP/1.1 200 OK\r\nSet-Cookie: d=4; x", "d=4;", {{"d", "4; x"}}},
    // The first 12 bytes of the line go, wherever "Set-Cookie: " stands in it.
    {"NameInsideAnotherLine", "X-Info: see Set-Cookie: z=9;\r\n", "Set-Cookie: z=9;", {{"Set-Cookie: z", "9;"}}},
    {"MarkerBetweenLines",
     "HTTP/1.1 200 OK\r\nSet-Cookie: a=1; p\r\n\x1ASet-Cookie: b=2; q\r\n",
     "a=1;b=2;",
     {{"a", "1; p"}, {"b", "2; q"}}},
    {"MarkerInsideALine", "Set-Cookie: a=1\x1A; x\r\nSet-Cookie: b=2; p\r\n", ";b=2;", {{"a", "1"}, {"b", "2; p"}}},
    {"MarkersInARow", "\x1A\x1A\x1ASet-Cookie: e=5;\r\n\x1A", "e=5;", {{"e", "5;"}}},
    {"LongHeaderText",
     "HTTP/1.1 200 OK\r\n" + kLongLine + "Set-Cookie: late=1; path=/\r\n" + kLongLine + "\r\n",
     "late=1;",
     {{"late", "1; path=/"}}},
    {"GbkValue", "Set-Cookie: n=\xD6\xD0; p\r\n", "n=\xD6\xD0;", {{"n", "\xD6\xD0; p"}}},
};

class ReplyCookiesTest : public testing::TestWithParam<CookieCase> {};

TEST_P(ReplyCookiesTest, CollectsAndStores) {
  const CookieCase& c = GetParam();
  const ReplyCookies cookies = CollectReplyCookies(c.headers);
  EXPECT_EQ(cookies.collected, c.collected);
  EXPECT_EQ(Stored(cookies), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplyCookiesTest, testing::ValuesIn(kCookieCases),
                         [](const testing::TestParamInfo<CookieCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parvane
