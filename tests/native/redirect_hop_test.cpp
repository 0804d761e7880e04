// The next request of a redirect followed by hand.
#include "web/redirect_hop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace parvane {
namespace {

// Builds one POST request and checks what becomes of it when a redirect is followed. NextHop
// derives the next plan from the current one, a status and a target; HopChain keeps the current
// hop and counts the redirects up to a limit. UsableTarget decides beforehand whether a target can
// make a request at all, and IsFollowedRedirect whether a status is one to follow. PostPlan
// returns a fresh plan each time, so no case sees another's changes.
RequestPlan PostPlan() {
  RequestPlan plan;
  plan.verb = "POST";
  plan.host = "127.0.0.1";
  plan.port = 8080;
  plan.path = "/form?a=1";
  // kFlagSecure is left out, so the HTTPS case can show that NextHop adds it.
  plan.flags = kFlagReload | kFlagNeedFile | kFlagIgnoreRedirectToHttps;
  plan.send.sends = true;
  // The lower-case content-length shows that header names are matched without regard to case. The
  // block ends with an empty line, and the new Host line is expected after it.
  plan.send.headers = "Accept: */*\r\nContent-Type: x\r\ncontent-length: 3\r\nCookie: c=1\r\n\r\n";
  plan.send.data = "a=1";
  return plan;
}

struct HopCase {
  const char* name;
  int status;
  RedirectTarget target;
  const char* verb;
  const char* headers;
  uint32_t flags;
};

// The Host line names the port only where it is not the scheme's own: 8080 and 81 are written, 80
// for HTTP and 443 for HTTPS are not.
const HopCase kHopCases[] = {
    {"302 makes a POST a GET",
     302,
     {false, "127.0.0.1", 8080, "/next"},
     "GET",
     "Accept: */*\r\nCookie: c=1\r\n\r\nHost: 127.0.0.1:8080\r\n",
     kFlagReload | kFlagNeedFile | kFlagIgnoreRedirectToHttps},
    {"303 as well",
     303,
     {false, "other", 80, "/"},
     "GET",
     "Accept: */*\r\nCookie: c=1\r\n\r\nHost: other\r\n",
     kFlagReload | kFlagNeedFile | kFlagIgnoreRedirectToHttps},
    {"307 keeps the verb",
     307,
     {false, "other", 81, "/"},
     "POST",
     "Accept: */*\r\nCookie: c=1\r\n\r\nHost: other:81\r\n",
     kFlagReload | kFlagNeedFile | kFlagIgnoreRedirectToHttps},
    {"to HTTPS",
     301,
     {true, "secure", 443, "/s"},
     "GET",
     "Accept: */*\r\nCookie: c=1\r\n\r\nHost: secure\r\n",
     kFlagReload | kFlagNeedFile | kFlagIgnoreRedirectToHttps | kFlagSecure},
};

TEST(NextHop, ChangesWhatWinInetChangesWhenItFollows) {
  for (const HopCase& c : kHopCases) {
    SCOPED_TRACE(c.name);
    const RequestPlan next = NextHop(PostPlan(), c.status, c.target);
    EXPECT_EQ(next.verb, c.verb);
    EXPECT_EQ(next.send.headers, c.headers);
    // The data goes even on a 307 that keeps POST, which is why the Content-Type and
    // Content-Length lines have to go with it.
    EXPECT_EQ(next.send.data, "");
    EXPECT_TRUE(next.send.sends);
    EXPECT_EQ(next.flags, c.flags);
    EXPECT_EQ((next.host == c.target.host && next.port == c.target.port && next.path == c.target.path &&
               next.https == c.target.https),
              true);
  }
}

// Each hop starts from the one before, so NextHop must take out the Host line it added last time;
// otherwise "Host: a" would still stand before "Host: b:444". Going back to HTTP must also clear
// kFlagSecure.
TEST(NextHop, ALaterHopNamesOnlyTheNewHostLast) {
  RequestPlan hop = PostPlan();
  hop = NextHop(hop, 302, {false, "a", 80, "/1"});
  hop = NextHop(hop, 302, {true, "b", 444, "/2"});
  EXPECT_EQ(hop.send.headers, "Accept: */*\r\nCookie: c=1\r\n\r\nHost: b:444\r\n");
  hop = NextHop(hop, 302, {false, "c", 80, "/3"});
  EXPECT_EQ(hop.flags & kFlagSecure, 0u);
  EXPECT_EQ(HopAddress(hop), "http://c:80/3");
}

TEST(NextHop, TheHostLineIsALineOfItsOwnAfterABlockWithoutALastLineEnd) {
  RequestPlan hop = PostPlan();
  hop.send.headers = "Accept: a\r\nAccept-Language: c";
  EXPECT_EQ(NextHop(hop, 302, {false, "b", 80, "/"}).send.headers, "Accept: a\r\nAccept-Language: c\r\nHost: b\r\n");
  // Nothing is left of this block once its only line is dropped, so no line end may be put before
  // Host.
  hop.send.headers = "Content-Length: 3";
  EXPECT_EQ(NextHop(hop, 302, {false, "b", 80, "/"}).send.headers, "Host: b\r\n");
}

// A missing path becomes "/" and port 0 becomes 80 or 443 by scheme. Control bytes are refused,
// since a line end would break the request's lines apart. Bytes above ASCII must pass, so a
// comparison has to treat them as unsigned: as a signed char, 0xB9 is negative and would look like
// a control byte.
TEST(UsableTarget, AsksOnlyForAHostAndPathARequestCanBeMadeOf) {
  const struct {
    const char* name;
    RedirectTarget cracked;
    std::optional<RedirectTarget> usable;
  } cases[] = {
      {"as it is", {false, "a.example", 8080, "/p?q=1"}, RedirectTarget{false, "a.example", 8080, "/p?q=1"}},
      {"no path: the root", {true, "a", 443, ""}, RedirectTarget{true, "a", 443, "/"}},
      {"no port: the scheme's own", {false, "a", 0, "/"}, RedirectTarget{false, "a", 80, "/"}},
      {"no port, HTTPS", {true, "a", 0, "/"}, RedirectTarget{true, "a", 443, "/"}},
      {"bytes above ASCII pass",
       {false, "\xB9\xFA", 80, "/\xD6\xD0"},
       RedirectTarget{false, "\xB9\xFA", 80, "/\xD6\xD0"}},
      {"no host", {false, "", 80, "/"}, std::nullopt},
      {"a line end in the host", {false, "a\r\nX-Injected: 1", 80, "/"}, std::nullopt},
      {"a space in the host", {false, "a b", 80, "/"}, std::nullopt},
      {"a tab in the host", {false, "a\tb", 80, "/"}, std::nullopt},
      {"a line end in the path", {false, "a", 80, "/x HTTP/1.1\r\nX: 1"}, std::nullopt},
      {"a lone CR in the path", {false, "a", 80, "/x\ry"}, std::nullopt},
      {"DEL in the path", {false, "a", 80, "/\x7F"}, std::nullopt},
      {"a zero byte in the path", {false, "a", 80, std::string("/\0x", 3)}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<RedirectTarget> usable = UsableTarget(c.cracked);
    // Stops here on a mismatch, so the comparisons below never read an empty optional.
    ASSERT_EQ(usable.has_value(), c.usable.has_value());
    if (!usable) continue;
    EXPECT_EQ(usable->https, c.usable->https);
    EXPECT_EQ(usable->host, c.usable->host);
    EXPECT_EQ(usable->port, c.usable->port);
    EXPECT_EQ(usable->path, c.usable->path);
  }
}

// "h1", "h2", ...: appended, since GCC 12 warns wrongly (-Wrestrict) on
// "h" + std::to_string(i).
std::string NumberedHost(int i) {
  std::string host = "h";
  host += std::to_string(i);
  return host;
}

TEST(HopChain, FollowsTenRedirectsAndNotTheEleventh) {
  HopChain chain(PostPlan());
  for (int i = 1; i <= kMaxRedirectHops; ++i) {
    ASSERT_TRUE(chain.Follow(302, {false, NumberedHost(i), 80, "/"})) << i;
    EXPECT_EQ(chain.redirects(), i);
    EXPECT_EQ(chain.hop().host, NumberedHost(i));
  }
  // A refused redirect must leave the chain as it was: still ten redirects, still at h10.
  EXPECT_FALSE(chain.Follow(302, {false, "eleven", 80, "/"}));
  EXPECT_EQ(chain.redirects(), kMaxRedirectHops);
  EXPECT_EQ(chain.hop().host, "h10");
}

// Being a 3xx status is not enough: 300, 304, 305 and 308 are not followed, although 308 is close
// to 307 in meaning.
TEST(IsFollowedRedirect, TheStatusesWinInetFollows) {
  for (int status : {301, 302, 303, 307}) EXPECT_TRUE(IsFollowedRedirect(status)) << status;
  for (int status : {0, 200, 300, 304, 305, 308, 404}) EXPECT_FALSE(IsFollowedRedirect(status)) << status;
}

}  // namespace
}  // namespace parvane
