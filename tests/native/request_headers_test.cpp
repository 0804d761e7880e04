// What the engine decides from a request packet: header block, user agent,
// data sent, request flags, scheme, port and proxy.
#include "web/request_headers.h"

#include <gtest/gtest.h>

#include "web/fetch_packet.h"
#include "web/request_plan.h"

namespace parvane {
namespace {

// Builds request packets and checks the plan that PlanRequest draws from them. MakeRequestPacket
// takes the address, method, proxy, extra headers, data and cookies in that order, and an empty
// optional stands for an option left out. The table covers the header block, user agent and data;
// the later tests look at flags, port and proxy, or change packet members in place first. The
// constants hold the default lines, which the block joins as caller's lines, Accept, Referer,
// Accept-Language, content lines, then cookies.
const Text kAccept =
    "Accept: image/gif, image/bmp, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
    "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*\r\n";
const Text kAddress = "http://h.example/p?q=1";
// Has to repeat kAddress, because the default Referer is the address of the request itself.
const Text kReferer = "Referer: http://h.example/p?q=1\r\n";
const Text kLanguage = "Accept-Language: zh-cn\r\n";
// Expected when the extra headers hold no User-Agent text. A caller's line takes its place with
// the blanks around the value trimmed, and a line without a line end gives an empty agent, not
// this one.
const Text kDefaultAgent =
    "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727; .NET CLR 3.0.04506.648; "
    ".NET CLR 3.5.21022)";
// Expected in front of Content-Length when a POST carries data and the caller gave no
// Content-Type.
const Text kFormType = "Content-Type: application/x-www-form-urlencoded\r\n";

// The optional members tell an option left out from one given as blank text: cookies of three
// spaces still produce a Cookie line in GetWithBlankCookies.
struct HeaderCase {
  const char* name;
  int method;  // 1 POST, else GET
  std::optional<Text> extraHeaders;
  std::optional<Bytes> postData;
  std::optional<Text> cookies;
  Text headers;
  Text agent;
  // Held as Bytes so that a zero byte counts: PostWithZeroBytes expects three bytes here and a
  // Content-Length of 3.
  Bytes data;
};

// A default line is dropped when the caller's text holds its word anywhere, in either letter case,
// even outside a header name. Accept-Language contains accept, so the default Accept goes too, and
// the value "accept all" has the same effect. RefererNo turns the default Referer off and is
// itself cut out once, leaving its line end. The small-letter refererno stays in the block, yet
// still hides the Referer because it contains that word. A Cookie line comes last and brings the
// empty line that closes the block.
const HeaderCase kHeaderCases[] = {
    {"NoOptions", 0, {}, {}, {}, kAccept + kReferer + kLanguage, kDefaultAgent, ""},
    {"CallerLine", 0, "X-Test: 1\r\n", {}, {}, "X-Test: 1\r\n" + kAccept + kReferer + kLanguage, kDefaultAgent, ""},
    {"AcceptLanguageHidesAccept",
     0,
     "Accept-Language: en\r\n",
     {},
     {},
     "Accept-Language: en\r\n" + kReferer,
     kDefaultAgent,
     ""},
    {"AcceptInAValue",
     0,
     "X-Note: accept all\r\n",
     {},
     {},
     "X-Note: accept all\r\n" + kReferer + kLanguage,
     kDefaultAgent,
     ""},
    {"RefererNoLeavesItsLineEnd", 0, "RefererNo\r\n", {}, {}, "\r\n" + kAccept + kLanguage, kDefaultAgent, ""},
    {"RefererNoRemovedOnce",
     0,
     "X: RefererNo\r\nY: RefererNo\r\n",
     {},
     {},
     "X: \r\nY: RefererNo\r\n" + kAccept + kLanguage,
     kDefaultAgent,
     ""},
    {"RefererNoOtherCaseStays", 0, "refererno\r\n", {}, {}, "refererno\r\n" + kAccept + kLanguage, kDefaultAgent, ""},
    {"CallerReferer",
     0,
     "Referer: http://r.example/\r\n",
     {},
     {},
     "Referer: http://r.example/\r\n" + kAccept + kLanguage,
     kDefaultAgent,
     ""},
    {"UserAgentLine",
     0,
     "User-Agent:  Bot/2 \r\n",
     {},
     {},
     "User-Agent:  Bot/2 \r\n" + kAccept + kReferer + kLanguage,
     "Bot/2",
     ""},
    {"UserAgentAnyCase",
     0,
     "user-agent: Bot/3\r\n",
     {},
     {},
     "user-agent: Bot/3\r\n" + kAccept + kReferer + kLanguage,
     "Bot/3",
     ""},
    {"UserAgentWithoutLineEnd",
     0,
     "X: 1\r\nUser-Agent: Bot",
     {},
     {},
     "X: 1\r\nUser-Agent: Bot" + kAccept + kReferer + kLanguage,
     "",
     ""},
    {"PostWithData",
     1,
     {},
     Bytes("a=1&b=2"),
     {},
     kAccept + kReferer + kLanguage + kFormType + "Content-Length: 7\r\n",
     kDefaultAgent,
     "a=1&b=2"},
    {"PostWithZeroBytes",
     1,
     {},
     Bytes("a\0b", 3),
     {},
     kAccept + kReferer + kLanguage + kFormType + "Content-Length: 3\r\n",
     kDefaultAgent,
     Bytes("a\0b", 3)},
    {"PostWithoutData", 1, {}, {}, {}, kAccept + kReferer + kLanguage, kDefaultAgent, ""},
    {"PostWithCallerContentType",
     1,
     "Content-Type: text/plain\r\n",
     Bytes("xy"),
     {},
     "Content-Type: text/plain\r\n" + kAccept + kReferer + kLanguage + "Content-Length: 2\r\n",
     kDefaultAgent,
     "xy"},
    {"PostWithCookies",
     1,
     {},
     Bytes("d"),
     "k=v",
     kAccept + kReferer + kLanguage + kFormType + "Content-Length: 1\r\nCookie: k=v\r\n\r\n",
     kDefaultAgent,
     "d"},
    {"GetWithCookies",
     0,
     {},
     {},
     "a=1; b=2",
     kAccept + kReferer + kLanguage + "Cookie: a=1; b=2\r\n\r\n",
     kDefaultAgent,
     ""},
    {"GetWithBlankCookies",
     0,
     {},
     {},
     "   ",
     kAccept + kReferer + kLanguage + "Cookie:    \r\n\r\n",
     kDefaultAgent,
     ""},
    {"GetSendsNoData", 0, {}, Bytes("ignored"), {}, kAccept + kReferer + kLanguage, kDefaultAgent, ""},
};

class HeaderBlockTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderBlockTest, BlockAgentAndData) {
  const HeaderCase& c = GetParam();
  const FetchPacket packet = MakeRequestPacket(kAddress, c.method, {}, c.extraHeaders, c.postData, c.cookies, {});
  const RequestPlan plan = PlanRequest(packet);
  EXPECT_TRUE(plan.send.sends);
  EXPECT_EQ(plan.send.headers, c.headers);
  EXPECT_EQ(plan.agent, c.agent);
  EXPECT_EQ(plan.send.data, c.data);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaderBlockTest, testing::ValuesIn(kHeaderCases),
                         [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// The verb is written into the finished packet because the method number can give just GET or
// POST. The comparison is exact, so get in small letters counts as another verb.
TEST(HeaderBlockTest, OtherVerbSendsNothing) {
  FetchPacket packet = MakeRequestPacket(kAddress, 0, {}, {}, {}, {}, {});
  PacketMember(packet, kPacketVerb) = "PUT";
  EXPECT_FALSE(PlanRequest(packet).send.sends);
  PacketMember(packet, kPacketVerb) = "get";
  EXPECT_FALSE(PlanRequest(packet).send.sends);
}

struct FlagCase {
  bool https;
  const char* cookies;
  bool redirects;
  uint32_t flags;
};

// Over http the flags start from 0x80004010. Cookies add 0x00080000 unless they are blank, and
// redirects switched off add 0x00200000, so both together give 0x80284010. In the two https rows
// the value is 0x00800000 whatever the other inputs say. Blank cookies leave the flag out although
// the header block still gets its Cookie line.
const FlagCase kFlagCases[] = {
    {false, "", true, 0x80004010u},    {false, "k=v", true, 0x80084010u},  {false, "  ", true, 0x80004010u},
    {false, "", false, 0x80204010u},   {false, "k=v", false, 0x80284010u}, {true, "", true, 0x00800000u},
    {true, "k=v", false, 0x00800000u},
};

class RequestFlagsTest : public testing::TestWithParam<FlagCase> {};

TEST_P(RequestFlagsTest, Flags) {
  const FlagCase& c = GetParam();
  EXPECT_EQ(RequestFlags(c.https, c.cookies, c.redirects), c.flags);
}

INSTANTIATE_TEST_SUITE_P(Cases, RequestFlagsTest, testing::ValuesIn(kFlagCases));

// With no option given, the method falls back to GET and redirects stay allowed. An address that
// ends after the port gets the path /, and its host is folded to small letters.
TEST(RequestPlanTest, PlainRequestWithoutOptions) {
  const RequestPlan plan = PlanRequest(MakeRequestPacket("http://Host.example:8080", {}, {}, {}, {}, {}, {}));
  EXPECT_FALSE(plan.https);
  EXPECT_EQ(plan.verb, "GET");
  EXPECT_EQ(plan.host, "host.example");
  EXPECT_EQ(plan.path, "/");
  EXPECT_EQ(plan.port, 8080);
  EXPECT_FALSE(plan.proxyList.has_value());
  EXPECT_EQ(plan.flags, 0x80004010u);
}

TEST(RequestPlanTest, HttpsAnywhereInTheAddressSelectsTheSecureRequest) {
  const RequestPlan plan =
      PlanRequest(MakeRequestPacket("http://127.0.0.1:8080/go?to=HTTPS://x.example/", {}, {}, {}, {}, "k=v", false));
  EXPECT_TRUE(plan.https);
  EXPECT_EQ(plan.port, 443);
  EXPECT_EQ(plan.host, "127.0.0.1");
  EXPECT_EQ(plan.flags, 0x00800000u);
  EXPECT_EQ(plan.send.headers, kAccept + "Referer: http://127.0.0.1:8080/go?to=HTTPS://x.example/\r\n" + kLanguage +
                                   "Cookie: k=v\r\n\r\n");
}

// The http= prefix stays the same for an https address, and an empty proxy text counts like one
// left out.
TEST(RequestPlanTest, ProxyIsNamedForTheHttpScheme) {
  EXPECT_EQ(PlanRequest(MakeRequestPacket(kAddress, {}, Text("127.0.0.1:3128"), {}, {}, {}, {})).proxyList,
            "http=127.0.0.1:3128");
  EXPECT_EQ(PlanRequest(MakeRequestPacket("https://s.example/", {}, Text("p:1"), {}, {}, {}, {})).proxyList,
            "http=p:1");
  EXPECT_FALSE(PlanRequest(MakeRequestPacket(kAddress, {}, Text(""), {}, {}, {}, {})).proxyList.has_value());
}

// The packet holds the choice as text, so a logical arrives as the word ToText gives it. An empty
// text switches redirects off just as the word for false does, while a packet built without the
// option allows them.
TEST(RequestPlanTest, RedirectsAreAllowedOnlyByTheTrueText) {
  FetchPacket packet = MakeRequestPacket(kAddress, {}, {}, {}, {}, {}, {});
  EXPECT_EQ(PlanRequest(packet).flags & kFlagNoAutoRedirect, 0u);
  PacketMember(packet, kPacketRedirects) = "";
  EXPECT_EQ(PlanRequest(packet).flags & kFlagNoAutoRedirect, kFlagNoAutoRedirect);
  PacketMember(packet, kPacketRedirects) = ToText(false);
  EXPECT_EQ(PlanRequest(packet).flags & kFlagNoAutoRedirect, kFlagNoAutoRedirect);
}

}  // namespace
}  // namespace parvane
