// Cutting a GBK text into whole characters and bytes that are no character.
#include "web/gbk_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace parvane {
namespace {

struct RunsCase {
  std::string_view text;
  std::vector<std::pair<std::string, bool>> runs;  // bytes, whole characters
};

// A lead byte needs a second byte from 0x40 to 0xFE other than 0x7F. In 81 30 the lead is stray
// and "0" joins the characters after it, and neighbouring stray bytes share one run. Some literals
// are split because a hex escape would swallow a following "A" or "a" as another digit.
const RunsCase kRunsCases[] = {
    {"", {}},
    {"ab\xB9\xFA", {{"ab\xB9\xFA", true}}},
    {"\x81\x30"
     "AB",
     {{"\x81", false}, {"0AB", true}}},
    {"\x87\xF8\xFF\xBC\xD2", {{"\x87\xF8", true}, {"\xFF", false}, {"\xBC\xD2", true}}},
    {"\x80\xFF"
     "a",
     {{"\x80\xFF", false}, {"a", true}}},
    {"x\x87", {{"x", true}, {"\x87", false}}},
    {"\x81\x7F\x81\x40", {{"\x81", false}, {"\x7F\x81\x40", true}}},
    {"\x81\xFF", {{"\x81\xFF", false}}},
    {"\xFE\xFE\xFE", {{"\xFE\xFE", true}, {"\xFE", false}}},
};

TEST(SplitGbkRuns, CutsWholeCharactersFromStrayBytes) {
  for (const RunsCase& c : kRunsCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    std::vector<std::pair<std::string, bool>> runs;
    // The bytes are copied into strings so that the runs can be compared with the table's pairs.
    for (const GbkRun& run : SplitGbkRuns(c.text)) runs.emplace_back(std::string(run.bytes), run.characters);
    EXPECT_EQ(runs, c.runs);
  }
}

}  // namespace
}  // namespace parvane
