// After a query the prize list shows the newest query's rows: scrolled so
// that they are in view when the query added rows, left where it was when it
// added none, the selected and focused row kept; the rows the newest query
// changed or added are drawn on light yellow, found by comparing with the
// query before. Each query here is what the prize query does with a reply:
// its report lines appended to the log, then the list rebuilt.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "list/prize_changes.h"
#include "main_window_fixture.h"
#include "test_support/pixel_canvas_win32.h"

namespace parvane::testing_app {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kYellow = RGB(255, 240, 150);

// A query whose reply gave these report lines (none: a failed query).
std::optional<PrizeChanges> Query(const std::string& lines) {
  if (!lines.empty()) AppendToReportLog(lines);
  return RebuildPrizeList();
}

// count lines of prizes "Prize <i> 100 <remaining>", i from 0.
std::string PrizeLines(int count, int remaining) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "Prize " + std::to_string(i) + " 100 " + std::to_string(remaining) + "\r\n";
  return lines;
}

// The list's rows as they are painted, read from a picture the list draws of
// itself (WM_PRINTCLIENT, which goes through the same custom draw as the
// screen): each row's background, taken right of its name in the first column.
class PaintedList {
 public:
  explicit PaintedList(HWND list) : list_(list), client_(ClientOf(list)), canvas_(client_.right, client_.bottom) {
    SendMessageW(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas_.dc()), PRF_CLIENT | PRF_ERASEBKGND);
    pixels_ = canvas_.Pixels();
  }

  // The background of a row in view, or black (the list's own background)
  // for a row out of view.
  COLORREF RowBackground(int row) const {
    RECT bounds{};
    bounds.left = LVIR_BOUNDS;
    if (!SendMessageW(list_, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds))) return RGB(0, 0, 0);
    const int x = ListView_GetColumnWidth(list_, 0) - 8;
    const int y = (bounds.top + bounds.bottom) / 2;
    if (y < 0 || y >= client_.bottom) return RGB(0, 0, 0);
    return test::ColourOf(pixels_[static_cast<size_t>(y) * client_.right + x]);
  }

 private:
  static RECT ClientOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
  }

  HWND list_;
  RECT client_;
  test::PixelCanvas canvas_;
  std::vector<DWORD> pixels_;
};

// What the window answers the list's custom draw for a row: the colours the
// list then draws its text and background with.
struct RowColours {
  COLORREF text, background;
  bool operator==(const RowColours&) const = default;
};
RowColours AnsweredColours(HWND window, HWND list, int row) {
  NMLVCUSTOMDRAW draw{};
  draw.nmcd.hdr.hwndFrom = list;
  draw.nmcd.hdr.idFrom = kPrizeListId;
  draw.nmcd.hdr.code = static_cast<UINT>(NM_CUSTOMDRAW);
  draw.nmcd.dwDrawStage = CDDS_PREPAINT;
  const LRESULT prepaint = SendMessageW(window, WM_NOTIFY, kPrizeListId, reinterpret_cast<LPARAM>(&draw));
  draw.clrText = ListView_GetTextColor(list);
  draw.clrTextBk = ListView_GetTextBkColor(list);
  if (!(prepaint & CDRF_NOTIFYITEMDRAW)) return {draw.clrText, draw.clrTextBk};
  draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
  draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
  SendMessageW(window, WM_NOTIFY, kPrizeListId, reinterpret_cast<LPARAM>(&draw));
  return {draw.clrText, draw.clrTextBk};
}

// The rows, from 0, that the window has drawn on yellow; every other row must be white.
std::vector<int> MarkedRows(HWND window, HWND list) {
  std::vector<int> marked;
  const int count = ListView_GetItemCount(list);
  for (int row = 0; row < count; ++row) {
    const RowColours colours = AnsweredColours(window, list, row);
    EXPECT_EQ(colours.text, kRed) << "row " << row;
    if (colours.background == kYellow) {
      marked.push_back(row);
    } else {
      EXPECT_EQ(colours.background, kWhite) << "row " << row;
    }
  }
  return marked;
}

TEST_F(MainWindowTest, TheNewestQuerysChangedAndNewRowsAreMarkedAgainstTheQueryBefore) {
  const HWND list = Control(kPrizeListId);
  // The first query: nothing to compare with, nothing marked.
  EXPECT_EQ(Query("Cup 10 3\r\nBig Cup 20 5\r\nPen 7 7\r\n"), std::nullopt);
  EXPECT_EQ(MarkedRows(hwnd_, list), std::vector<int>{});

  // Big Cup's remaining changed, Pen is gone, Hat is new.
  EXPECT_EQ(Query("Cup 10 3\r\nBig Cup 20 4\r\nHat 2 2\r\n"), (PrizeChanges{{1, 2}, 1}));
  EXPECT_EQ(MarkedRows(hwnd_, list), (std::vector<int>{4, 5}));

  // A failed query adds nothing: no comparison, the marks stay.
  EXPECT_EQ(Query(""), std::nullopt);
  EXPECT_EQ(MarkedRows(hwnd_, list), (std::vector<int>{4, 5}));

  // The same reply again: compared with the query before, nothing changed.
  EXPECT_EQ(Query("Cup 10 3\r\nBig Cup 20 4\r\nHat 2 2\r\n"), PrizeChanges{});
  EXPECT_EQ(MarkedRows(hwnd_, list), std::vector<int>{});

  // And the marks are what the list paints: yellow behind the marked rows.
  EXPECT_EQ(Query("Cup 11 3\r\nBig Cup 20 4\r\nHat 2 2\r\n"), (PrizeChanges{{0}, 0}));
  const PaintedList painted(list);
  for (int row = 0; row < 12; ++row) {
    EXPECT_EQ(painted.RowBackground(row), row == 9 ? kYellow : kWhite) << "row " << row;
  }
}

// Whether the whole row lies in the list's view, below its column headers.
bool RowInView(HWND list, int row) {
  RECT bounds{}, client{}, header{};
  ListView_GetItemRect(list, row, &bounds, LVIR_BOUNDS);
  GetClientRect(list, &client);
  GetWindowRect(ListView_GetHeader(list), &header);
  return bounds.top >= header.bottom - header.top && bounds.bottom <= client.bottom;
}

TEST_F(MainWindowTest, AQueryThatAddedRowsScrollsItsRowsIntoViewAtEveryScale) {
  const HWND list = Control(kPrizeListId);
  for (const int dpi : {96, 144}) {
    SCOPED_TRACE(dpi);
    const RECT place{0, 0, MulDiv(628, dpi, 96), MulDiv(507, dpi, 96)};
    SendMessageW(hwnd_, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&place));
    SetWindowTextA(Control(kReportLogId), "");
    Query("");
    const int perPage = ListView_GetCountPerPage(list);
    ASSERT_GT(perPage, 5);

    // Rows from the newest query's first on fill the view: that row on top.
    Query(PrizeLines(perPage + 4, 9));
    EXPECT_EQ(ListView_GetTopIndex(list), 0);
    Query(PrizeLines(perPage + 4, 8));
    EXPECT_EQ(ListView_GetTopIndex(list), perPage + 4);
    // They do not fill it: the list scrolled to its end, the last row in view.
    Query(PrizeLines(3, 7));
    const int count = ListView_GetItemCount(list);
    EXPECT_EQ(count, 2 * (perPage + 4) + 3);
    EXPECT_EQ(ListView_GetTopIndex(list), count - perPage);
    EXPECT_TRUE(RowInView(list, count - 1));
    EXPECT_TRUE(RowInView(list, count - 3));
    EXPECT_FALSE(RowInView(list, count - 1 - perPage));
  }
}

TEST_F(MainWindowTest, AQueryThatAddedNoRowsKeepsTheScrollSelectionAndFocus) {
  const HWND list = Control(kPrizeListId);
  Query(PrizeLines(60, 9));
  Query(PrizeLines(60, 8));
  ASSERT_EQ(ListView_GetTopIndex(list), 60);
  // The user scrolls back up and picks a row.
  ListView_Scroll(
      list, 0, -50 * [&] {
        RECT bounds{};
        ListView_GetItemRect(list, 0, &bounds, LVIR_BOUNDS);
        return static_cast<int>(bounds.bottom - bounds.top);
      }());
  ASSERT_EQ(ListView_GetTopIndex(list), 10);
  ListView_SetItemState(list, 14, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  SetFocus(list);

  Query("");  // failed: the view stays as the user left it
  EXPECT_EQ(ListView_GetTopIndex(list), 10);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 14);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 14);
  EXPECT_EQ(ListView_GetSelectedCount(list), 1u);
  EXPECT_EQ(GetFocus(), list);

  Query(PrizeLines(60, 7));  // added rows: they come into view, the selection stays
  EXPECT_EQ(ListView_GetTopIndex(list), 120);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 14);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 14);
  EXPECT_EQ(ListView_GetSelectedCount(list), 1u);
  EXPECT_EQ(GetFocus(), list);
}

}  // namespace
}  // namespace parvane::testing_app
