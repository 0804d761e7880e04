// The program's own texts are GBK bytes, which the platform reads correctly
// only when the ANSI code page is 936; the Windows build checks that here.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace parvane {
namespace {

#ifdef _WIN32
TEST(CodePage, AnsiCodePageIsGbk) { EXPECT_EQ(GetACP(), 936u); }
#endif

}  // namespace
}  // namespace parvane
