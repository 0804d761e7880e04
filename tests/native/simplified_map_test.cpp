// The traditional-to-simplified table generated from the Unihan database,
// and its character-aware lookup over GBK texts.

#include "web/simplified_map.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace parvane {
namespace {

bool IsGbkDoubleByte(uint16_t code) {
  const unsigned lead = code >> 8, trail = code & 0xFF;
  return lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
}

TEST(SimplifiedTable, HasAPlausibleSizeAndShape) {
  const auto table = SimplifiedTable();
  // kSimplifiedVariant pairs that GBK can hold on both sides number in the
  // low thousands; far fewer means the generator read the wrong field.
  EXPECT_GT(table.size(), 2000u);
  EXPECT_LT(table.size(), 4000u);
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(IsGbkDoubleByte(table[i].traditional));
    EXPECT_TRUE(IsGbkDoubleByte(table[i].simplified));
    EXPECT_NE(table[i].traditional, table[i].simplified);
    if (i > 0) {
      EXPECT_LT(table[i - 1].traditional, table[i].traditional);
    }
  }
}

struct MapCase {
  const char* name;
  std::string given;
  std::string expected;
};
void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }

class SimplifyByTableTest : public testing::TestWithParam<MapCase> {};

TEST_P(SimplifyByTableTest, MapsAsExpected) { EXPECT_EQ(SimplifyByTable(GetParam().given), GetParam().expected); }

// GBK bytes; the characters are named in the comments.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimplifyByTableTest,
    testing::Values(MapCase{"guo", "\x87\xF8", "\xB9\xFA"},   // 國 -> 国
                    MapCase{"shuo", "\xD5\x66", "\xCB\xB5"},  // 說 -> 说
                    MapCase{"men", "\xE9\x54", "\xC3\xC5"},   // 門 -> 门
                    MapCase{"several",                        // 學習漢語 -> 学习汉语
                            "\x8C\x57\xC1\x95\x9D\x68\xD5\x5A", "\xD1\xA7\xCF\xB0\xBA\xBA\xD3\xEF"},
                    MapCase{"many_to_one",  // 發髮 -> 发发
                            "\xB0\x6C\xF3\x8C", "\xB7\xA2\xB7\xA2"},
                    MapCase{"ascii_around",  // a國b -> a国b
                            "a\x87\xF8"
                            "b",
                            "a\xB9\xFA"
                            "b"},
                    MapCase{"empty", "", ""},
                    MapCase{"simplified_unchanged",  // 中华人民共和国欢迎你
                            "\xD6\xD0\xBB\xAA\xC8\xCB\xC3\xF1\xB9\xB2\xBA\xCD\xB9\xFA\xBB\xB6\xD3\xAD\xC4\xE3",
                            "\xD6\xD0\xBB\xAA\xC8\xCB\xC3\xF1\xB9\xB2\xBA\xCD\xB9\xFA\xBB\xB6\xD3\xAD\xC4\xE3"},
                    // 皣 (B0 87) then 鳣 (F8 40): the bytes 87 F8 in between are 國 only
                    // to a reader that loses the character boundary.
                    MapCase{"boundary_not_crossed", "\xB0\x87\xF8\x40", "\xB0\x87\xF8\x40"},
                    // A single byte before the pair shifts it; the pair is still found.
                    MapCase{"after_single_byte", "\x80\x87\xF8", "\x80\xB9\xFA"},
                    MapCase{"lone_lead_byte_at_end", "\x87\xF8\x87", "\xB9\xFA\x87"}),
    [](const testing::TestParamInfo<MapCase>& info) { return std::string(info.param.name); });

TEST(SimplifyByTable, LeavesEveryAsciiByteAlone) {
  std::string ascii;
  for (int c = 1; c < 0x80; ++c) ascii.push_back(static_cast<char>(c));
  EXPECT_EQ(SimplifyByTable(ascii), ascii);
}

TEST(SimplifyByTable, MapsEveryTableEntryAndNothingElseInARun) {
  // All traditional characters of the table in one text, each followed by an
  // ASCII marker, come back as their simplified forms in the same places.
  std::string given, expected;
  for (const auto& pair : SimplifiedTable()) {
    given += {static_cast<char>(pair.traditional >> 8), static_cast<char>(pair.traditional & 0xFF), '|'};
    expected += {static_cast<char>(pair.simplified >> 8), static_cast<char>(pair.simplified & 0xFF), '|'};
  }
  EXPECT_EQ(SimplifyByTable(given), expected);
}

}  // namespace
}  // namespace parvane
