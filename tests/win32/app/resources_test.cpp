// The program's resources as the window tests carry them: the manifest (run
// as invoker, supported systems, per-monitor DPI awareness, common controls
// 6) and the version block.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include "parvane_version.h"

namespace {

std::string_view ResourceBytes(LPCSTR name, LPCSTR type) {
  const HMODULE program = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(program, name, type);
  if (!found) return {};
  const auto* data = static_cast<const char*>(LockResource(LoadResource(program, found)));
  return data ? std::string_view(data, SizeofResource(program, found)) : std::string_view{};
}

size_t Count(std::string_view text, std::string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(Manifest, RunsAsInvokerOnListedSystemsWithCommonControls6) {
  const std::string_view manifest = ResourceBytes(MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24) /* RT_MANIFEST */);
  ASSERT_FALSE(manifest.empty());
  EXPECT_NE(manifest.find(R"(level="asInvoker")"), std::string_view::npos);
  EXPECT_EQ(Count(manifest, "<supportedOS "), 5u);
  EXPECT_NE(manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), std::string_view::npos);  // Windows 10
  EXPECT_NE(manifest.find(R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"), std::string_view::npos);
}

TEST(Manifest, DeclaresPerMonitorDpiAwareness) {
  const std::string_view manifest = ResourceBytes(MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24) /* RT_MANIFEST */);
  EXPECT_NE(manifest.find(
                R"(<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>)"),
            std::string_view::npos);
  EXPECT_NE(manifest.find(R"(<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">)"
                          "PerMonitorV2, PerMonitor</dpiAwareness>"),
            std::string_view::npos);
  // Whether the system takes it shows at another scale than 96 DPI, which
  // this suite's prefix does not have: e2e_scales_tests runs the program there.
}

TEST(Manifest, CommonControls6AreTheOnesLoaded) {
  // Version 6 lives in the side-by-side store, not in the system folder.
  const HMODULE controls = GetModuleHandleA("comctl32.dll");
  ASSERT_NE(controls, nullptr);
  char path[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameA(controls, path, MAX_PATH), 0u);
  std::string lower = path;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_NE(lower.find("\\winsxs\\"), std::string::npos) << path;
  EXPECT_NE(lower.find("microsoft.windows.common-controls_6595b64144ccf1df_6."), std::string::npos) << path;
}

TEST(VersionResource, NamesTheProduct) {
  const std::string_view block = ResourceBytes(MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(16) /* RT_VERSION */);
  ASSERT_GT(block.size(), sizeof(VS_FIXEDFILEINFO));
  // The strings are UTF-16: "Parvane" with a zero byte after each letter.
  const std::string parvane("P\0a\0r\0v\0a\0n\0e\0", 14);
  const std::string productName("P\0r\0o\0d\0u\0c\0t\0N\0a\0m\0e\0", 22);
  EXPECT_NE(block.find(productName), std::string_view::npos);
  EXPECT_NE(block.find(parvane), std::string_view::npos);
  const auto* fixed = reinterpret_cast<const VS_FIXEDFILEINFO*>(block.data() + block.find("\xBD\x04\xEF\xFE"));
  ASSERT_NE(block.find("\xBD\x04\xEF\xFE"), std::string_view::npos);  // the fixed record's signature
  EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(PARVANE_VERSION_MAJOR << 16 | PARVANE_VERSION_MINOR));
  EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(PARVANE_VERSION_PATCH << 16));
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

}  // namespace
