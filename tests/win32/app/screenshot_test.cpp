// The shown window as the screen has it: the banner stretched over the whole
// picture box, the query status drawn on it, and a screenshot saved into the
// build folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "test_support/pixel_canvas_win32.h"

namespace parvane::testing_app {
namespace {

// A copy of a screen area as 32-bit pixels, rows top to bottom.
struct ScreenShot {
  int width = 0;
  int height = 0;
  std::vector<DWORD> pixels;  // 0x00RRGGBB
  COLORREF At(int x, int y) const { return test::ColourOf(pixels[static_cast<size_t>(y) * width + x]); }
};

ScreenShot Capture(const RECT& area) {
  ScreenShot shot;
  shot.width = area.right - area.left;
  shot.height = area.bottom - area.top;
  const test::PixelCanvas canvas(shot.width, shot.height);
  const HDC screen = GetDC(nullptr);
  BitBlt(canvas.dc(), 0, 0, shot.width, shot.height, screen, area.left, area.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  shot.pixels = canvas.Pixels();
  return shot;
}

bool SaveBmp(const ScreenShot& shot, const std::string& path) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = shot.width;
  header.biHeight = -shot.height;
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  // Opaque pixels: viewers read the fourth byte of a 32-bit BMP as alpha.
  std::vector<DWORD> opaque = shot.pixels;
  for (DWORD& pixel : opaque) pixel |= 0xFF000000u;
  const size_t dataBytes = opaque.size() * sizeof(DWORD);
  const DWORD dataSize = static_cast<DWORD>(dataBytes);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + dataSize;
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                       std::fwrite(&header, sizeof header, 1, out) == 1 &&
                       std::fwrite(opaque.data(), dataSize, 1, out) == 1;
  return std::fclose(out) == 0 && written;
}

RECT ScreenRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// A control's client area as the screen shows it.
ScreenShot CaptureClient(HWND control) {
  RECT client{};
  GetClientRect(control, &client);
  POINT origin{0, 0};
  ClientToScreen(control, &origin);
  return Capture({origin.x, origin.y, origin.x + client.right, origin.y + client.bottom});
}

bool IsLight(COLORREF colour) { return GetRValue(colour) > 200 && GetGValue(colour) > 200 && GetBValue(colour) > 150; }

// Shows the window as start-up does and waits (bounded) until it is drawn.
void ShowAndPaint(HWND window) {
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  for (int i = 0; i < 50 && GetUpdateRect(window, nullptr, FALSE); ++i) DrainMessages();
  DrainMessages();
  GdiFlush();
}

TEST_F(MainWindowTest, BannerIsStretchedToFillThePictureBox) {
  ShowAndPaint(hwnd_);
  const ScreenShot shot = CaptureClient(Control(kBannerPictureId));
  // The artwork runs from dark red (139, 0, 0) on the left to black on the
  // right. Drawn at its own size the box would end at about a third of the
  // way to black (red near 45); stretched, the right edge is black.
  const COLORREF left = shot.At(1, shot.height - 2);
  const COLORREF right = shot.At(shot.width - 2, shot.height - 2);
  EXPECT_GT(GetRValue(left), 110) << std::hex << left;
  EXPECT_LT(GetGValue(left), 40) << std::hex << left;
  EXPECT_LT(GetRValue(right), 20) << std::hex << right;
  EXPECT_LT(GetGValue(right) + GetBValue(right), 40) << std::hex << right;
}

TEST_F(MainWindowTest, QueryStatusIsDrawnLightWithADarkEdgeOnTheArtwork) {
  ShowQueryStatus(
      "12:34:56 \xB2\xE9\xD1\xAF\xCD\xEA\xB3\xC9\xA3\xAC"
      "8 \xCF\xEE\xBD\xB1\xC6\xB7");  // 查询完成，8 项奖品
  ShowAndPaint(hwnd_);
  const HWND status = Control(kQueryStatusId);
  const ScreenShot shot = CaptureClient(status);
  int light = 0;
  int edged = 0;
  for (int y = 1; y + 1 < shot.height; ++y) {
    for (int x = 1; x + 1 < shot.width; ++x) {
      if (!IsLight(shot.At(x, y))) continue;
      ++light;
      // A light text pixel with a dark one beside it: the edge that keeps it readable.
      if (!IsLight(shot.At(x - 1, y)) || !IsLight(shot.At(x + 1, y))) ++edged;
    }
  }
  EXPECT_GT(light, 100) << "no text drawn";
  EXPECT_GT(edged, light / 3);
  // Right-aligned: the text reaches the right end of the control, and the
  // artwork shows left of it (no light pixels in the left quarter).
  int lightInLeftQuarter = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width / 4; ++x) lightInLeftQuarter += IsLight(shot.At(x, y)) ? 1 : 0;
  }
  EXPECT_EQ(lightInLeftQuarter, 0);
}

TEST_F(MainWindowTest, AStatusLongerThanItsRoomIsCondensedAndKeepsItsClockTime) {
  ShowAndPaint(hwnd_);
  const HWND status = Control(kQueryStatusId);
  // HH:MM:SS 查询完成，18 项奖品，13 项有变化，11 项不再出现: wider than the control.
  const std::string wording =
      " \xB2\xE9\xD1\xAF\xCD\xEA\xB3\xC9\xA3\xAC"
      "18 \xCF\xEE\xBD\xB1\xC6\xB7\xA3\xAC"
      "13 \xCF\xEE\xD3\xD0\xB1\xE4\xBB\xAF\xA3\xAC"
      "11 \xCF\xEE\xB2\xBB\xD4\xD9\xB3\xF6\xCF\xD6";
  std::vector<std::vector<DWORD>> shots;
  for (const char* clock : {"14:03:11", "23:58:47"}) {
    ShowQueryStatus(clock + wording);
    UpdateWindow(status);
    DrainMessages();
    shots.push_back(CaptureClient(status).pixels);
  }
  // Cut off on the left, both would show the same wording and nothing of the clock.
  EXPECT_NE(shots[0], shots[1]) << "the clock time is not in view";
}

TEST_F(MainWindowTest, ShownWindowIsSavedAsAScreenshot) {
  AppendToReportLog("\xB4\xF3\xBA\xC5\xB1\xA3\xCE\xC2\xB1\xAD 100 37\r\n");  // 大号保温杯
  AppendToReportLog("Big Cup 10 3\r\n");
  AppendToReportLog("\xD3\xEA\xC9\xA1 50 0\r\n");                   // 雨伞
  AppendToReportLog("\xC0\xB6\xD1\xC0\xB6\xFA\xBB\xFA 20 12\r\n");  // 蓝牙耳机
  RebuildPrizeList();
  ShowAndPaint(hwnd_);
  const ScreenShot shot = Capture(ScreenRectOf(hwnd_));
  ASSERT_EQ(shot.width, 628);
  ASSERT_EQ(shot.height, 507);
  // The list's black background shows below its rows.
  POINT inList{300, 300};
  MapWindowPoints(Control(kPrizeListId), nullptr, &inList, 1);
  const RECT outer = ScreenRectOf(hwnd_);
  EXPECT_EQ(shot.At(inList.x - outer.left, inList.y - outer.top), RGB(0, 0, 0));
  // The build folder is a Unix path; Wine shows the Unix root as drive Z:.
  std::string folder = PARVANE_BINARY_DIR;
  if (folder.starts_with('/')) folder = "Z:" + folder;
  EXPECT_TRUE(SaveBmp(shot, folder + "/main-window.bmp"));
}

}  // namespace
}  // namespace parvane::testing_app
