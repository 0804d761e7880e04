// Report lines built from the three extracted lists.
#include "query/report_lines.h"

#include <gtest/gtest.h>

#include "query/service_address.h"

namespace parvane {
namespace {

// Checks the report lines made from three parallel lists, and the two fixed ends of the service
// address. A row gives names, remaining quantities and totals in the order of the arguments, but a
// line prints the total before the remaining quantity. The number of names decides the number of
// lines: surplus quantities are ignored and lacking ones print as empty text.
struct LinesCase {
  const char* what;
  TextArray names, remaining, totals;
  TextArray lines;
};

TEST(ReportLines, OneLinePerNameWithQuotesRemoved) {
  const LinesCase cases[] = {
      {"one prize (names keep their closing quote)", {"Cup\""}, {"3"}, {"10"}, {"Cup 10 3\r\n"}},
      {"a name with a space", {"Big Cup\""}, {"3"}, {"10"}, {"Big Cup 10 3\r\n"}},
      {"an empty name", {"\""}, {"3"}, {"10"}, {" 10 3\r\n"}},
      {"an empty total", {"Cup\""}, {"3"}, {""}, {"Cup  3\r\n"}},
      {"an empty remaining quantity", {"Cup\""}, {""}, {"10"}, {"Cup 10 \r\n"}},
      {"an inner double quote", {"Cup \"Gold\"\""}, {"3"}, {"10"}, {"Cup Gold 10 3\r\n"}},
      {"extra quantities are not used", {"A\""}, {"1", "2"}, {"5", "6", "7"}, {"A 5 1\r\n"}},
      {"shorter remaining list gives the empty text", {"A\"", "B\""}, {"1"}, {"5", "6"}, {"A 5 1\r\n", "B 6 \r\n"}},
      {"shorter total list gives the empty text", {"A\"", "B\""}, {"1", "2"}, {}, {"A  1\r\n", "B  2\r\n"}},
      {"no names, no lines", {}, {"1"}, {"5"}, {}},
      {"GBK name", {"\xB1\xAD\xD7\xD3\""}, {"3"}, {"10"}, {"\xB1\xAD\xD7\xD3 10 3\r\n"}},
  };
  for (const LinesCase& c : cases) {
    // The text in what names the failing row, since the whole table runs in one test and EXPECT_EQ
    // lets the later rows go on.
    EXPECT_EQ(ReportLines(c.names, c.remaining, c.totals), c.lines) << c.what;
  }
}

TEST(ServiceAddress, IsTheFixedQueryOnTheBuildsHost) {
  const Text address = ServiceAddress();
  EXPECT_EQ(address.rfind("http://", 0), 0u);
  const std::string path = "/cola/lotteryquery?component_id=1690,1680,1681,1682,1686,1688,1689,1690&callback";
  // This has to stop the test when it fails: for a shorter address the unsigned subtraction below
  // would wrap round and substr would throw.
  ASSERT_GE(address.size(), path.size());
  EXPECT_EQ(address.substr(address.size() - path.size()), path);
}

}  // namespace
}  // namespace parvane
