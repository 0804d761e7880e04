// The report log's round trip under whatever code page the machine runs:
// every GBK text appended comes back byte for byte. ctest runs these cases
// under code page 936 with the rest of the suite and once more under 1252
// (PARVANE_EXPECTED_CODE_PAGE says which the run is meant to have).
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "main_window_fixture.h"
#include "test_support/code_page_of_the_run_win32.h"

namespace parvane::testing_app {
namespace {

TEST(CodePageOfTheRun, IsTheOneTheRunAskedFor) { EXPECT_EQ(GetACP(), CodePageTheRunAskedFor()); }

struct GbkCase {
  const char* what;
  std::string text;
};

class ReportLogRoundTrip : public MainWindowTest, public ::testing::WithParamInterface<GbkCase> {};

TEST_P(ReportLogRoundTrip, AppendedTextComesBackByteForByte) {
  const std::string& text = GetParam().text;
  AppendToReportLog(text);
  EXPECT_EQ(window_->ReportLogText(), text);
  AppendToReportLog("\r\n" + text);
  EXPECT_EQ(window_->ReportLogText(), text + "\r\n" + text);
}

INSTANTIATE_TEST_SUITE_P(
    GbkTexts, ReportLogRoundTrip,
    ::testing::Values(
        // GBK/1, symbols: 、。【】…　 (A1A1, the full-width space, among them)
        GbkCase{"symbols", "\xA1\xA2\xA1\xA3\xA1\xBE\xA1\xBF\xA1\xAD\xA1\xA1"},
        // GBK/1, numbered and full-width forms: ①Ⅻ！￥ｚ
        GbkCase{"forms", "\xA2\xD9\xA2\xFB\xA3\xA1\xA3\xA4\xA3\xFA"},
        // GBK/2, first and last hanzi of the area and one between: 啊齄奖
        GbkCase{"gb2312 hanzi", "\xB0\xA1\xF7\xFE\xBD\xB1"},
        // GBK/3, lead 0x81 to 0xA0 with trail bytes 0x40, 0x5C, 0x7E, 0x80, 0xFE
        GbkCase{"gbk/3", "\x81\x40\x81\x5C\x95\x7E\x9A\x80\xA0\xFE"},
        // GBK/4, lead 0xAA to 0xFE with trail bytes 0x40 to 0xA0
        GbkCase{"gbk/4", "\xAA\x40\xC8\x5C\xE0\x7C\xFE\x4F\xFE\xA0"},
        // GBK/5, lead 0xA8 to 0xA9 with trail bytes 0x40 to 0xA0: 〞〡‐﹫〇 (not the spacing
        // accents: under 1252 Wine 8 crashes while shaping them in the edit control's font)
        GbkCase{"gbk/5", "\xA8\x95\xA9\x40\xA9\x5C\xA9\x88\xA9\x96"},
        // Two-byte Greek, Cyrillic, pinyin and box drawing: αЖāū─
        GbkCase{"letters", "\xA6\xC1\xA7\xA8\xA8\xA1\xA8\xB5\xA9\xA4"},
        GbkCase{"ascii", "say \"hi\" and 'bye'  then\ttab \\ back|bar ~ @ [x] {y}"},
        GbkCase{"mixed", "\xD6\xC7\xC4\xDC\xCA\xD6\xB1\xED 50 31\r\nKindle \xD4\xC4\xB6\xC1\xC6\xF7 20 7\r\n"}),
    [](const ::testing::TestParamInfo<GbkCase>& info) {
      std::string name;
      for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
}  // namespace parvane::testing_app
