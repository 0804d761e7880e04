// The live main window read back: size, place, frame, title, icon, every
// control's kind, place, style, font and colours, and the list's columns.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "app/app_resources.h"
#include "app/banner_image_win32.h"
#include "main_window_fixture.h"

namespace parvane::testing_app {
namespace {

// The GBK bytes of the face name. GetObjectA hands font names back in the process's ANSI code
// page, so comparing with lfFaceName needs that code page to be the Chinese one.
constexpr char kSimSun[] = "\xCB\xCE\xCC\xE5";  // 宋体

// Integer division drops the odd half pixel: on a 1920 x 1080 screen the window starts at (1920 -
// 628) / 2 = 646 and (1080 - 507) / 2 = 286.
TEST_F(MainWindowTest, OuterSizeIsFixedAndCentredOnTheScreen) {
  RECT outer{};
  GetWindowRect(hwnd_, &outer);
  EXPECT_EQ(outer.right - outer.left, 628);
  EXPECT_EQ(outer.bottom - outer.top, 507);
  EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - 628) / 2);
  EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - 507) / 2);
}

TEST_F(MainWindowTest, ClientAreaIsTheOuterSizeLessAFixedFrameAndCaption) {
  const auto style = static_cast<DWORD>(GetWindowLongPtrA(hwnd_, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrA(hwnd_, GWL_EXSTYLE));
  // Growing an empty rectangle by the window's own styles leaves just the frame: left and top turn
  // negative, so right - left and bottom - top are the thickness of both sides together. FALSE
  // stands for no menu bar.
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  RECT client{};
  GetClientRect(hwnd_, &client);
  EXPECT_EQ(client.right, 628 - (frame.right - frame.left));
  EXPECT_EQ(client.bottom, 507 - (frame.bottom - frame.top));
  // Rules out a frame of zero width, with which the equations above would hold for a window that
  // has no border at all.
  EXPECT_LT(client.right, 628);
}

TEST_F(MainWindowTest, HasCaptionAndSystemMenuButNoSizingMinimiseMaximiseOrMenuBar) {
  const auto style = static_cast<DWORD>(GetWindowLongPtrA(hwnd_, GWL_STYLE));
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME. A plain truth test would pass with one of
  // them set, so the masked value is compared with the whole.
  EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_FALSE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_CHILD);
  EXPECT_EQ(GetMenu(hwnd_), nullptr);
  EXPECT_EQ(GetParent(hwnd_), nullptr);
  // A window class may name a system colour in place of a brush handle, as the colour's index plus
  // one.
  EXPECT_EQ(GetClassLongPtrA(hwnd_, GCLP_HBRBACKGROUND), static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
}

TEST_F(MainWindowTest, TitleIsTheProgramMakerAndContact) {
  // The literal is split before 10000 because a \x escape takes in every hex digit that follows:
  // unsplit, the digits would join \xBA.
  EXPECT_EQ(WindowText(hwnd_),
            "  Parvane-Olmsrow www.olmsrow.example-BY:Tessik QQ\xA3\xBA"
            "10000");
}

TEST_F(MainWindowTest, IconIsThe32By32By32BitResourceAsLargeAndSmallIcon) {
  const auto big = reinterpret_cast<HICON>(SendMessageA(hwnd_, WM_GETICON, ICON_BIG, 0));
  const auto small = reinterpret_cast<HICON>(SendMessageA(hwnd_, WM_GETICON, ICON_SMALL, 0));
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(small, big);
  // GetIconInfo makes new bitmaps for the colours and the mask, which the caller has to delete.
  // The icon itself stays the window's and is not destroyed here.
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(big, &info));
  BITMAP colour{};
  ASSERT_TRUE(GetObjectA(info.hbmColor, sizeof colour, &colour));
  EXPECT_EQ(colour.bmWidth, 32);
  EXPECT_EQ(colour.bmHeight, 32);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);

  // The icon stored with the program: one 32 x 32 image with 32 bits per pixel.
  const HMODULE program = GetModuleHandleA(nullptr);
  HRSRC group = FindResourceA(program, MAKEINTRESOURCEA(PARVANE_ICON), RT_GROUP_ICON);
  ASSERT_NE(group, nullptr);
  const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(program, group)));
  ASSERT_NE(directory, nullptr);
  // The group resource opens with three WORDs: reserved, type and image count. So the count is at
  // byte 4 and the first entry at byte 6.
  const WORD count = *reinterpret_cast<const WORD*>(directory + 4);
  ASSERT_EQ(count, 1);
  const BYTE* entry = directory + 6;  // width, height, colours, reserved, planes, bit count, ...
  EXPECT_EQ(entry[0], 32);
  EXPECT_EQ(entry[1], 32);
  // Four single bytes and the WORD for planes come first in an entry, which puts the bit count at
  // byte 6.
  EXPECT_EQ(*reinterpret_cast<const WORD*>(entry + 6), 32);
}

// One row of the table below. The place is in the parent's client coordinates, as PlaceInParent
// returns it, and the text is in GBK bytes.
struct ExpectedControl {
  int id;
  const char* windowClass;
  ControlPlace place;
  const char* text;
};

TEST_F(MainWindowTest, EveryControlHasItsKindPlaceSizeAndText) {
  // Literals are split where a letter such as the C of Corvent follows an escape, since C would be
  // read as one more hex digit.
  const ExpectedControl expected[] = {
      {kPrizeListId, "SysListView32", {8, 8, 616, 384}, "\xBD\xB1\xC6\xB7\xC1\xD0\xB1\xED"},  // its name, shown nowhere
      {kSiteLabelLeftId,
       "Static",
       {8, 392, 128, 24},
       "\xA1\xFA"
       "Corvent\xB9\xD9\xB7\xBD\xCD\xF8\xD5\xBE\xA3\xBA"},
      {kSiteAddressBoxId, "Edit", {136, 392, 384, 24}, "http://www.corvent.example/?YTAG=parvane"},
      {kSiteLabelRightId, "Static", {520, 392, 104, 24}, "Corvent\xB9\xD9\xB7\xBD\xCD\xF8\xD5\xBE\xA1\xFB"},
      {kBannerPictureId, "Static", {8, 416, 616, 56}, ""},
      {kReportLogId, "Edit", {776, 224, 416, 128}, ""},
      {kQueryButtonId, "Button", {736, 192, 64, 48}, "\xB0\xB4\xC5\xA5"},
      {kQueryStatusId, "Static", {256, 444, 360, 20}, ""},  // inside the banner box, empty until a query
  };
  for (const ExpectedControl& control : expected) {
    SCOPED_TRACE(control.id);
    const HWND hwnd = Control(control.id);
    // A missing control ends the test here, as the checks below need a real handle. The trace
    // names the id that failed.
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(ClassNameOf(hwnd), control.windowClass);
    EXPECT_EQ(PlaceInParent(hwnd), control.place);
    EXPECT_EQ(WindowText(hwnd), control.text);
    // IsWindowVisible is also false for a control whose parent is hidden, so this line accepts a
    // window not yet shown. The style bit on the next line is the control's own and must be set
    // either way.
    EXPECT_TRUE(IsWindowVisible(hwnd) || !IsWindowVisible(hwnd_));
    EXPECT_TRUE(GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_VISIBLE);
    EXPECT_TRUE(IsWindowEnabled(hwnd));
  }
}

// client.right is the first column outside the client area, hence "greater or equal". The client
// area is narrower than 628, and the two controls start at 776 and 736.
TEST_F(MainWindowTest, ReportLogAndQueryButtonLieOutsideTheClientArea) {
  RECT client{};
  GetClientRect(hwnd_, &client);
  EXPECT_GE(PlaceInParent(Control(kReportLogId)).left, client.right);
  EXPECT_GE(PlaceInParent(Control(kQueryButtonId)).left, client.right);
}

// Window styles are 32 bits wide, so the cast from LONG_PTR loses nothing and gives the unsigned
// type the style masks are compared with.
DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)); }
DWORD ExStyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_EXSTYLE)); }

TEST_F(MainWindowTest, PrizeListIsAReportViewWithFullRowSelectGridLinesAndSingleSelection) {
  const HWND list = Control(kPrizeListId);
  const DWORD style = StyleOf(list);
  // The view type is a small number within the style, not a flag, so it is masked out and
  // compared.
  EXPECT_EQ(style & LVS_TYPEMASK, static_cast<DWORD>(LVS_REPORT));
  EXPECT_TRUE(style & LVS_NOSORTHEADER);
  EXPECT_TRUE(style & LVS_SINGLESEL);
  EXPECT_FALSE(style & LVS_SHOWSELALWAYS);
  EXPECT_FALSE(style & LVS_EDITLABELS);
  EXPECT_FALSE(style & LVS_NOCOLUMNHEADER);
  EXPECT_TRUE(style & WS_BORDER);
  EXPECT_FALSE(ExStyleOf(list) & WS_EX_CLIENTEDGE);
  // The whole extended style is compared, so one more bit set would fail the test as well.
  EXPECT_EQ(SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0), LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  EXPECT_EQ(SendMessageA(list, LVM_GETTEXTCOLOR, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(SendMessageA(list, LVM_GETTEXTBKCOLOR, 0, 0), RGB(255, 255, 255));
  // Differs from the text background on purpose of the check: rows are white, while the space
  // without rows is black.
  EXPECT_EQ(SendMessageA(list, LVM_GETBKCOLOR, 0, 0), RGB(0, 0, 0));
  EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0)), GetStockObject(DEFAULT_GUI_FONT));
}

TEST_F(MainWindowTest, PrizeListHasTheThreeLeftAlignedColumns) {
  const HWND list = Control(kPrizeListId);
  EXPECT_EQ(SendMessageA(reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0)), HDM_GETITEMCOUNT, 0, 0), 3);
  struct Column {
    const char* title;
    int width;
  };
  const Column expected[] = {
      {"\xC9\xCC\xC6\xB7\xC3\xFB\xB3\xC6", 400},  // 商品名称
      {"\xD7\xDC\xCA\xFD\xC1\xBF", 98},           // 总数量
      {"\xCA\xA3\xD3\xE0\xCA\xFD\xC1\xBF", 98},   // 剩余数量
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    char title[64] = {};
    LVCOLUMNA column{};
    // The mask selects which fields the list fills in. For the text it also needs the buffer and
    // its size set beforehand.
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_IMAGE;
    column.pszText = title;
    column.cchTextMax = sizeof title;
    ASSERT_TRUE(SendMessageA(list, LVM_GETCOLUMNA, i, reinterpret_cast<LPARAM>(&column)));
    EXPECT_STREQ(title, expected[i].title);
    EXPECT_EQ(column.cx, expected[i].width);
    // LVCFMT_LEFT is zero and can't be tested as a bit, only by comparing the masked alignment.
    EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_LEFT);
    EXPECT_FALSE(column.fmt & LVCFMT_IMAGE);
  }
}

// Uses EXPECT because gtest's ASSERT macros work only in functions returning void. Without a font
// the result stays zeroed, and the caller's comparisons fail too.
LOGFONTA FontOf(HWND control) {
  LOGFONTA font{};
  const auto handle = reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0));
  EXPECT_NE(handle, nullptr);
  EXPECT_EQ(GetObjectA(handle, sizeof font, &font), static_cast<int>(sizeof font));
  return font;
}

void ExpectSimSun(HWND control, int characterHeight) {
  const LOGFONTA font = FontOf(control);
  EXPECT_STREQ(font.lfFaceName, kSimSun);
  EXPECT_EQ(font.lfHeight, -characterHeight);  // negative: character height, not cell height
  EXPECT_EQ(font.lfWeight, FW_NORMAL);
  EXPECT_EQ(font.lfCharSet, GB2312_CHARSET);
  EXPECT_FALSE(font.lfItalic);
  EXPECT_FALSE(font.lfUnderline);
}

// The colours a control gets from its parent for a WM_CTLCOLOR* message.
struct ControlColours {
  COLORREF text;
  COLORREF background;
  COLORREF brush;
};

// Sends the parent the message a control sends before it paints, and reads back what the handler
// left in the device context. The odd starting colours show up in the result if the handler sets
// none. The brush remains the parent's and is not deleted.
ControlColours AskColours(HWND parent, UINT message, HWND control) {
  const HDC dc = CreateCompatibleDC(nullptr);
  SetTextColor(dc, RGB(1, 2, 3));
  SetBkColor(dc, RGB(4, 5, 6));
  const auto brush = reinterpret_cast<HBRUSH>(
      SendMessageA(parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
  LOGBRUSH look{};
  // Needed because a null brush would leave look zeroed, which reads as black, the very colour
  // some callers expect.
  EXPECT_NE(brush, nullptr);
  GetObjectA(brush, sizeof look, &look);
  const ControlColours colours{GetTextColor(dc), GetBkColor(dc), look.lbColor};
  DeleteDC(dc);
  return colours;
}

TEST_F(MainWindowTest, LabelsAreRedOnBlackSimSun16SingleLineVerticallyCentred) {
  for (int id : {kSiteLabelLeftId, kSiteLabelRightId}) {
    SCOPED_TRACE(id);
    const HWND label = Control(id);
    const DWORD style = StyleOf(label);
    EXPECT_EQ(style & SS_TYPEMASK, static_cast<DWORD>(SS_LEFT));
    EXPECT_TRUE(style & SS_CENTERIMAGE);
    // Several flags in one mask: a single one set is enough to fail.
    EXPECT_FALSE(style & (WS_BORDER | SS_SUNKEN));
    EXPECT_FALSE(ExStyleOf(label) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
    ExpectSimSun(label, 16);
    const ControlColours colours = AskColours(hwnd_, WM_CTLCOLORSTATIC, label);
    EXPECT_EQ(colours.text, RGB(255, 0, 0));
    EXPECT_EQ(colours.background, RGB(0, 0, 0));
    EXPECT_EQ(colours.brush, RGB(0, 0, 0));
  }
}

TEST_F(MainWindowTest, SiteAddressBoxIsAnEditableGreenOnBlackSimSun19Line) {
  const HWND box = Control(kSiteAddressBoxId);
  const DWORD style = StyleOf(box);
  EXPECT_TRUE(style & ES_AUTOHSCROLL);
  EXPECT_FALSE(style & (ES_MULTILINE | ES_READONLY | ES_PASSWORD));
  EXPECT_TRUE(ExStyleOf(box) & WS_EX_CLIENTEDGE);
  ExpectSimSun(box, 19);
  // An edit control asks with WM_CTLCOLOREDIT only while it is enabled and not read-only;
  // otherwise it sends WM_CTLCOLORSTATIC.
  const ControlColours colours = AskColours(hwnd_, WM_CTLCOLOREDIT, box);
  EXPECT_EQ(colours.text, RGB(0, 255, 0));
  EXPECT_EQ(colours.background, RGB(0, 0, 0));
  EXPECT_EQ(colours.brush, RGB(0, 0, 0));
}

TEST_F(MainWindowTest, ReportLogIsAWrappingMultiLineBoxWithDefaultLook) {
  const HWND log = Control(kReportLogId);
  const DWORD style = StyleOf(log);
  EXPECT_TRUE(style & ES_MULTILINE);
  EXPECT_TRUE(style & ES_AUTOVSCROLL);
  EXPECT_TRUE(style & WS_VSCROLL);
  EXPECT_TRUE(style & ES_WANTRETURN);
  // A multi-line edit without horizontal scrolling wraps its lines at the box's width, so the
  // absent flags are what makes it wrap.
  EXPECT_FALSE(style & (ES_AUTOHSCROLL | WS_HSCROLL | ES_READONLY));
  EXPECT_TRUE(ExStyleOf(log) & WS_EX_CLIENTEDGE);
  EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageA(log, WM_GETFONT, 0, 0)), GetStockObject(DEFAULT_GUI_FONT));
  const ControlColours colours = AskColours(hwnd_, WM_CTLCOLOREDIT, log);
  // Each colour is checked against the system setting and a fixed value, so the test expects a
  // desktop with black window text on white.
  EXPECT_EQ(colours.text, GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(colours.text, RGB(0, 0, 0));
  EXPECT_EQ(colours.brush, GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(colours.brush, RGB(255, 255, 255));
  EXPECT_EQ(GetWindowTextLengthA(log), 0);
}

TEST_F(MainWindowTest, QueryButtonIsAPlainPushButton) {
  const HWND button = Control(kQueryButtonId);
  // BS_PUSHBUTTON is zero, so the masked type is compared; a default push button would fail.
  EXPECT_EQ(StyleOf(button) & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON));
}

TEST_F(MainWindowTest, BannerPictureIsAThinBorderedBoxTheWindowDraws) {
  const HWND banner = Control(kBannerPictureId);
  const DWORD style = StyleOf(banner);
  // With SS_OWNERDRAW the control paints nothing itself and asks its parent to by WM_DRAWITEM.
  EXPECT_EQ(style & SS_TYPEMASK, static_cast<DWORD>(SS_OWNERDRAW));
  EXPECT_TRUE(style & WS_BORDER);
  EXPECT_FALSE(ExStyleOf(banner) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
  // Anything the picture leaves uncovered shows the system background colour.
  const ControlColours colours = AskColours(hwnd_, WM_CTLCOLORSTATIC, banner);
  EXPECT_EQ(colours.brush, GetSysColor(COLOR_BTNFACE));
}

TEST(BannerImage, ProgramCarriesThe911By79Jpeg) {
  const DecodedImage banner = LoadBannerImage();
  EXPECT_EQ(banner.width, 911);
  EXPECT_EQ(banner.height, 79);
  // Rows are stored with their padding: 2736 * 79 = 216144 bytes.
  EXPECT_EQ(banner.pixels.size(), static_cast<size_t>(banner.RowBytes()) * 79);
  EXPECT_EQ(banner.RowBytes(), 2736);  // 911 * 3 = 2733, padded to a multiple of 4
}

TEST(BannerImage, DataThatIsNotAJpegGivesAnEmptyImage) {
  const unsigned char notJpeg[] = "GIF89a, not a JPEG at all";
  // A width of 0 is how DecodeJpeg reports data it can't decode.
  EXPECT_EQ(DecodeJpeg(notJpeg, sizeof notJpeg).width, 0);
  // Starts as a JPEG does, with the start marker and an APP0 marker, but ends halfway through that
  // segment's two-byte length.
  const unsigned char cutShort[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00};
  EXPECT_EQ(DecodeJpeg(cutShort, sizeof cutShort).width, 0);
  EXPECT_TRUE(DecodeJpeg(nullptr, 0).pixels.empty());
}

}  // namespace
}  // namespace parvane::testing_app
