// The fatal error's box text and the handler seam that tests observe it by.
#include "text/fatal_error.h"

#include <gtest/gtest.h>

#include "test_support/fatal_capture.h"

namespace parvane {
namespace {

// A code of 0 and an empty message each drop their own part together with its label, so 0 with ""
// leaves the bare heading. A code of -7 with "x" gives both parts, the code first and closed by a
// blank line.
TEST(FatalErrorText, BuildsHeadingCodeAndMessage) {
  const Text heading = "\xD4\xCB\xD0\xD0\xCA\xB1\xB3\xF6\xB4\xED!\r\n\r\n";
  const Text codeLabel = "\xB4\xED\xCE\xF3\xB4\xFA\xC2\xEB\xA3\xBA";
  const Text messageLabel = "\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2\xA3\xBA";
  EXPECT_EQ(FatalErrorText(0, ""), heading);
  EXPECT_EQ(FatalErrorText(0, "m"), heading + messageLabel + "m\r\n");
  EXPECT_EQ(FatalErrorText(4, ""), heading + codeLabel + "4\r\n\r\n");
  EXPECT_EQ(FatalErrorText(-7, "x"), heading + codeLabel + "-7\r\n\r\n" + messageLabel + "x\r\n");
}

TEST(FatalError, OutOfMemoryNamesTheByteCount) {
  FatalCapture capture;
  // Run hands the raised error back as a value, so the test carries on after the call and can look
  // at both code and text.
  const FatalError error = capture.Run([] { RaiseOutOfMemory(123456); });
  EXPECT_EQ(error.code, 0);
  // 分配 123456 字节内存失败!
  EXPECT_NE(error.text.find("\xB7\xD6\xC5\xE4 123456 \xD7\xD6\xBD\xDA\xC4\xDA\xB4\xE6\xCA\xA7\xB0\xDC!"),
            std::string::npos);
}

}  // namespace
}  // namespace parvane
