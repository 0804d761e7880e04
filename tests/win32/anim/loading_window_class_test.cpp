// Registration of "CometLoadDialog", the GDI+ start and the time frame
// dimension identifier buffer, and the exit callback that releases it.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "anim/loading_window_win32.h"
#include "anim_test_support.h"

namespace parvane {
namespace {

// {6AEDBD6D-3FB5-418A-83A6-7F45229DC872}, first three groups little-endian.
const std::string kTimeDimensionBytes("\x6D\xBD\xED\x6A\xB5\x3F\x8A\x41\x83\xA6\x7F\x45\x22\x9D\xC8\x72", 16);

// The class's window procedure as registered. The class is a Unicode one, so
// the wide query gives the procedure itself (the ANSI query would give a
// stand-in that converts the messages).
WNDPROC RegisteredProcedure() {
  WNDCLASSEXW info{};
  info.cbSize = sizeof info;
  if (!GetClassInfoExW(GetModuleHandleW(nullptr), L"CometLoadDialog", &info)) return nullptr;
  return info.lpfnWndProc;
}

TEST(RegisterLoadingWindowClass, RegistersTheClassForTheModuleWithTheRecordValues) {
  RegisterLoadingWindowClass();

  WNDCLASSEXA info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "CometLoadDialog", &info));
  EXPECT_EQ(info.style, 3u);
  EXPECT_EQ(RegisteredProcedure(), &LoadingWindowProc);
  EXPECT_EQ(info.cbClsExtra, 0);
  EXPECT_EQ(info.cbWndExtra, 0);
  EXPECT_EQ(info.hInstance, GetModuleHandleA(nullptr));
  EXPECT_EQ(info.hIcon, nullptr);
  EXPECT_EQ(info.hIconSm, nullptr);
  EXPECT_EQ(info.hCursor, LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
  EXPECT_NE(info.hCursor, nullptr);
  EXPECT_EQ(reinterpret_cast<UINT_PTR>(info.hbrBackground), 16u);
  EXPECT_EQ(info.lpszMenuName, nullptr);
  EXPECT_STREQ(info.lpszClassName, "CometLoadDialog");
}

TEST(RegisterLoadingWindowClass, FillsTheTimeFrameDimensionIdentifier) {
  RegisterLoadingWindowClass();
  const Bytes* guid = FrameDimensionTimeGuid();
  ASSERT_NE(guid, nullptr);
  EXPECT_EQ(*guid, kTimeDimensionBytes);
}

TEST(RegisterLoadingWindowClass, StartsGdiplusAndKeepsTheToken) {
  RegisterLoadingWindowClass();
  EXPECT_NE(GdiplusToken(), 0u);
  // GDI+ is usable afterwards: an image can be made and read.
  test::ScanImage image;
  ASSERT_NE(image.get(), nullptr);
  GdiplusStatus status = -1;
  EXPECT_EQ(test::ImageWidth(image.get(), &status), 5u);
  EXPECT_EQ(status, 0);
}

TEST(RegisterLoadingWindowClass, ASecondCallReplacesTheBufferWithAFreshValidOne) {
  RegisterLoadingWindowClass();
  RegisterLoadingWindowClass();
  const Bytes* guid = FrameDimensionTimeGuid();
  ASSERT_NE(guid, nullptr);
  EXPECT_EQ(*guid, kTimeDimensionBytes);

  WNDCLASSEXA info{};
  info.cbSize = sizeof info;
  EXPECT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "CometLoadDialog", &info));
  EXPECT_EQ(RegisteredProcedure(), &LoadingWindowProc);
}

TEST(ReleaseFrameDimensionGuid, ReleasesTheBufferAndToleratesASecondCall) {
  RegisterLoadingWindowClass();
  ASSERT_NE(FrameDimensionTimeGuid(), nullptr);
  ReleaseFrameDimensionGuid();
  EXPECT_EQ(FrameDimensionTimeGuid(), nullptr);
  ReleaseFrameDimensionGuid();
  EXPECT_EQ(FrameDimensionTimeGuid(), nullptr);

  // The class and GDI+ are not undone by the exit callback.
  WNDCLASSEXA info{};
  info.cbSize = sizeof info;
  EXPECT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "CometLoadDialog", &info));

  RegisterLoadingWindowClass();
  ASSERT_NE(FrameDimensionTimeGuid(), nullptr);
  EXPECT_EQ(*FrameDimensionTimeGuid(), kTimeDimensionBytes);
}

}  // namespace
}  // namespace parvane
