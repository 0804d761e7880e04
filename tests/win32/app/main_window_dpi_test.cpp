// The main window at other display scales: sent WM_DPICHANGED, as the system
// sends it when the window moves to a screen of another scale, it takes the
// suggested rectangle and lays every control, font and column out at the new
// DPI, keeping the list's rows and selection; back at 96 DPI every figure is
// the one it started with.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cmath>

#include "main_window_fixture.h"

namespace parvane::testing_app {
namespace {

// A 96-DPI figure at dpi, rounded to the nearest pixel.
int At(int pixels, int dpi) { return static_cast<int>(std::lround(pixels * dpi / 96.0)); }

// Within a pixel of rounding.
void ExpectNear(const ControlPlace& seen, const ControlPlace& at96, int dpi) {
  const int right = at96.left + at96.width;
  const int bottom = at96.top + at96.height;
  EXPECT_NEAR(seen.left, At(at96.left, dpi), 1);
  EXPECT_NEAR(seen.top, At(at96.top, dpi), 1);
  EXPECT_NEAR(seen.left + seen.width, At(right, dpi), 1);
  EXPECT_NEAR(seen.top + seen.height, At(bottom, dpi), 1);
}

int FontHeightOf(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font.lfHeight;
}

int ColumnWidth(HWND list, int column) { return static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0)); }

int SelectedRow(HWND list) {
  return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

TEST_F(MainWindowTest, DpiChangeTakesTheSuggestedRectangleAndLaysOutAtTheNewScaleKeepingRowsAndSelection) {
  const struct {
    int id;
    ControlPlace at96;
  } controls[] = {
      {kPrizeListId, {8, 8, 616, 384}},         {kSiteLabelLeftId, {8, 392, 128, 24}},
      {kSiteAddressBoxId, {136, 392, 384, 24}}, {kSiteLabelRightId, {520, 392, 104, 24}},
      {kBannerPictureId, {8, 416, 616, 56}},    {kReportLogId, {776, 224, 416, 128}},
      {kQueryButtonId, {736, 192, 64, 48}},     {kQueryStatusId, {256, 444, 360, 20}},
  };
  const HWND list = Control(kPrizeListId);
  AppendToReportLog("Cup 10 3\r\nBig Cup 10 3\r\n\xD3\xEA\xC9\xA1 50 0\r\n");  // 雨伞
  RebuildPrizeList();
  LVITEMW select{};
  select.stateMask = select.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&select));
  const Rows rows = ListRows(list);
  ASSERT_EQ(rows.size(), 3u);
  const int guiFontAt96 = FontHeightOf(list);  // the stock font, at the test screen's 96 DPI
  ASSERT_LT(guiFontAt96, 0);

  for (const int dpi : {144, 120, 192, 96}) {
    SCOPED_TRACE(dpi);
    // Somewhere else than the centre, so taking it is seen.
    const RECT suggested{40 + dpi, 30 + dpi / 2, 40 + dpi + At(628, dpi), 30 + dpi / 2 + At(507, dpi)};
    SendMessageW(hwnd_, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    DrainMessages();

    RECT outer{};
    GetWindowRect(hwnd_, &outer);
    EXPECT_TRUE(EqualRect(&outer, &suggested))
        << outer.left << "," << outer.top << " " << outer.right - outer.left << "x" << outer.bottom - outer.top;
    for (const auto& control : controls) {
      SCOPED_TRACE(control.id);
      ExpectNear(PlaceInParent(Control(control.id)), control.at96, dpi);
    }
    EXPECT_NEAR(ColumnWidth(list, 0), At(400, dpi), 1);
    EXPECT_NEAR(ColumnWidth(list, 1), At(98, dpi), 1);
    EXPECT_NEAR(ColumnWidth(list, 2), At(98, dpi), 1);

    // Character heights: 16 for the labels and the status, 19 for the
    // address; the list, the log and the button have the GUI font at scale.
    EXPECT_NEAR(FontHeightOf(Control(kSiteLabelLeftId)), -At(16, dpi), 1);
    EXPECT_NEAR(FontHeightOf(Control(kSiteLabelRightId)), -At(16, dpi), 1);
    EXPECT_NEAR(FontHeightOf(Control(kQueryStatusId)), -At(16, dpi), 1);
    EXPECT_NEAR(FontHeightOf(Control(kSiteAddressBoxId)), -At(19, dpi), 1);
    for (const int id : {kPrizeListId, kReportLogId, kQueryButtonId}) {
      EXPECT_NEAR(FontHeightOf(Control(id)), -At(-guiFontAt96, dpi), 1) << id;
    }

    EXPECT_EQ(ListRows(list), rows);
    EXPECT_EQ(SelectedRow(list), 1);
  }
  // Back at 96 DPI: the list's font is the stock one again, as at start.
  EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)), GetStockObject(DEFAULT_GUI_FONT));
}

}  // namespace
}  // namespace parvane::testing_app
