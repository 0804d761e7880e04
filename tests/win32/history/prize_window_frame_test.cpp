// What both prize windows (the overview and a prize's history) have alike:
// the summary line ended by the time of its figures and by a later failed
// query, raised to screen readers; a sizing border and a maximise box, a
// minimum size at which the summary still fits its band, the parts laid out
// from whatever client size the window gets, and the place the user gave a
// window kept when it opens again.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "history/prize_history_window_win32.h"
#include "history/prize_overview_window_win32.h"
#include "history/prize_window_layout.h"
#include "list/menu_definition.h"
#include "native/pixel_rect_print.h"
#include "prize_windows_fixture.h"

namespace parvane::testing_app {
namespace {

// 查询失败：无法连接服务器, 查询失败：服务器返回 (code), 查询失败：服务器 60 秒未答复
const std::string kNoReplyWords =
    "\xB2\xE9\xD1\xAF\xCA\xA7\xB0\xDC\xA3\xBA\xCE\xDE\xB7\xA8\xC1\xAC\xBD\xD3\xB7\xFE\xCE\xF1\xC6\xF7";
const std::string kServerReturnedWords =
    "\xB2\xE9\xD1\xAF\xCA\xA7\xB0\xDC\xA3\xBA\xB7\xFE\xCE\xF1\xC6\xF7\xB7\xB5\xBB\xD8 ";
const std::string kTimedOutWords =
    "\xB2\xE9\xD1\xAF\xCA\xA7\xB0\xDC\xA3\xBA\xB7\xFE\xCE\xF1\xC6\xF7 60 \xC3\xEB\xCE\xB4\xB4\xF0\xB8\xB4";

using enum QueryOutcomeKind;

// A kind of prize window and its controls.
struct Kind {
  const char* name;
  const char* windowClass;
  const PrizeLayoutShape& layout;
  int summaryId;
  int chartId;  // 0: none
  int listId;
};
const Kind kOverview{"overview", "ParvanePrizeOverview", kOverviewLayout, kOverviewSummaryId, 0, kOverviewListId};
const Kind kHistory{"history",         "ParvanePrizeHistory", kHistoryLayout,
                    kHistorySummaryId, kHistoryChartId,       kHistoryListId};

PixelRect PlaceOf(HWND window) {
  RECT place{};
  GetWindowRect(window, &place);
  return {place.left, place.top, place.right, place.bottom};
}

PixelSize ClientSizeOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

// What the window's frame adds around its client area.
PixelSize FrameOf(HWND window) {
  const PixelRect place = PlaceOf(window);
  const PixelSize client = ClientSizeOf(window);
  return {place.width() - client.width, place.height() - client.height};
}

// A control's place in its parent's client area.
PixelRect ControlPlaceOf(HWND window, int id) {
  const ControlPlace place = PlaceInParent(GetDlgItem(window, id));
  return {place.left, place.top, place.left + place.width, place.top + place.height};
}

std::string WindowTextOf(HWND window, int id) { return WindowText(GetDlgItem(window, id)); }

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// How far the list's columns reach past its client area's right edge (0:
// they end there).
int ColumnsPastTheRightEdge(HWND list) {
  RECT client{};
  GetClientRect(list, &client);
  int total = 0;
  for (int column = 0; column < Header_GetItemCount(ListView_GetHeader(list)); ++column) {
    total += ListView_GetColumnWidth(list, column);
  }
  return total - client.right;
}

// The height the control's text takes, wrapped at its width as a static
// control wraps it, in the control's font.
int WrappedTextHeight(HWND control) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  RECT client{};
  GetClientRect(control, &client);
  const HDC dc = GetDC(control);
  const HGDIOBJ before = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
  RECT need{0, 0, client.right, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &need,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  SelectObject(dc, before);
  ReleaseDC(control, dc);
  return need.bottom;
}

class PrizeWindowFrameTest : public PrizeWindowsTest {
 protected:
  // Two queries a minute apart in which Cup falls by one: both windows'
  // summaries say its pace and when it runs out.
  void SetUp() override {
    PrizeWindowsTest::SetUp();
    Query("Cup 10 5\r\nMug 5 1\r\n", At(14, 0, 0));
    Query("Cup 10 4\r\nMug 5 1\r\n", At(14, 1, 0));
  }

  // Opens the window of kind (the overview by its menu command, Cup's
  // history by a double-click on its row) and finds it.
  HWND Open(const Kind& kind) {
    if (&kind == &kOverview) {
      PostMessageW(hwnd_, WM_COMMAND, MAKEWPARAM(kPrizeOverviewMenuItemId, 0), 0);
      DrainMessages();
    } else {
      DoubleClickRow(list_, 0);
    }
    const std::vector<HWND> open = OwnedWindowsOf(hwnd_, kind.windowClass);
    return open.size() == 1 ? open[0] : nullptr;
  }

  // Gives the window the client size, as a drag of its border does.
  static void SizeClient(HWND window, PixelSize client) {
    const PixelSize frame = FrameOf(window);
    SetWindowPos(window, nullptr, 0, 0, client.width + frame.width, client.height + frame.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    DrainMessages();
  }
};

TEST_F(PrizeWindowFrameTest, SummaryLinesEndWithTheirFiguresTimeAndALaterFailureUntilAQueryListsAgain) {
  const HWND overview = Open(kOverview);
  const HWND history = Open(kHistory);
  ASSERT_TRUE(overview && history);
  EXPECT_TRUE(EndsWith(WindowTextOf(overview, kOverviewSummaryId), kAsOf + "14:01:00"));
  EXPECT_TRUE(EndsWith(WindowTextOf(history, kHistorySummaryId), kAsOf + "14:01:00"));

  const struct {
    const char* what;
    const char* lines;  // none: the query failed as kind and status say
    QueryOutcomeKind kind;
    const char* status;
    int64_t atMs;
    std::string ending;
  } steps[] = {
      {"no reply", "", kNoReply, "", At(14, 5, 40), kAsOf + "14:01:00" + kNoteBefore + "14:05:40 " + kNoReplyWords},
      {"a server error after it", "", kServerStatus, "503", At(14, 6, 0),
       kAsOf + "14:01:00" + kNoteBefore + "14:06:00 " + kServerReturnedWords + "503"},
      {"listed again", "Cup 10 3\r\nMug 5 1\r\n", kPrizes, "", At(14, 7, 0), kAsOf + "14:07:00"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const LiveRegionListener listener;
    ASSERT_TRUE(listener.listening());
    if (*step.lines) {
      Query(step.lines, step.atMs);
    } else {
      EndQuery({step.atMs, {step.kind, 0, step.status}});
    }
    for (const auto& [window, id] :
         {std::pair<HWND, int>{overview, kOverviewSummaryId}, {history, kHistorySummaryId}}) {
      const std::string summary = WindowTextOf(window, id);
      EXPECT_TRUE(EndsWith(summary, step.ending)) << summary;
      EXPECT_EQ(summary.find(kAsOf), summary.rfind(kAsOf)) << "one time: " << summary;
      const LiveRegionEvent raised{GetDlgItem(window, id), OBJID_CLIENT, CHILDID_SELF, summary};
      EXPECT_NE(std::find(listener.events().begin(), listener.events().end(), raised), listener.events().end())
          << "the new summary raised to screen readers: " << summary;
    }
  }
}

TEST_F(PrizeWindowFrameTest, HasASizingBorderAndAMaximiseBoxAndAMinimumSizeAtWhichTheSummaryFits) {
  for (const Kind* kind : {&kOverview, &kHistory}) {
    SCOPED_TRACE(kind->name);
    const HWND window = Open(*kind);
    ASSERT_NE(window, nullptr);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_NE(style & WS_THICKFRAME, 0);
    EXPECT_NE(style & WS_MAXIMIZEBOX, 0);
    EXPECT_EQ(style & WS_MINIMIZEBOX, 0) << "an owned window goes with its owner";

    // The longest note a query leaves, after the longest figures (a pace
    // and a run-out time).
    EndQuery({At(14, 5, 40), {kTimedOut, 0, ""}});
    SizeClient(window, {100, 100});
    const PixelSize frame = FrameOf(window);
    for (const int dpi : {96, 144}) {
      SCOPED_TRACE(dpi);
      const PixelSize least = MinimumClientSize(kind->layout, dpi);
      MINMAXINFO info{};
      SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
      EXPECT_EQ(info.ptMinTrackSize.x, least.width + frame.width);
      EXPECT_EQ(info.ptMinTrackSize.y, least.height + frame.height);
      EXPECT_EQ(ClientSizeOf(window), least) << "no smaller than the minimum";
      const HWND summary = GetDlgItem(window, kind->summaryId);
      EXPECT_TRUE(EndsWith(WindowText(summary), kTimedOutWords));
      EXPECT_LE(WrappedTextHeight(summary), ControlPlaceOf(window, kind->summaryId).height())
          << "every line of the summary shows: " << WindowText(summary);
      if (dpi == 96) {
        // Moved to a screen of 144 DPI, the system suggests the client area
        // half as large again; the window then keeps to that scale's minimum.
        const PixelRect place = PlaceOf(window);
        RECT suggested{place.left, place.top, place.left + frame.width + least.width * 3 / 2,
                       place.top + frame.height + least.height * 3 / 2};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
        SizeClient(window, {100, 100});
      }
    }
  }
}

TEST_F(PrizeWindowFrameTest, TheListAndTheChartTakeTheRoomTheWindowGets) {
  for (const Kind* kind : {&kOverview, &kHistory}) {
    SCOPED_TRACE(kind->name);
    const HWND window = Open(*kind);
    ASSERT_NE(window, nullptr);
    const HWND list = GetDlgItem(window, kind->listId);
    const struct {
      const char* what;
      PixelSize client;  // {0, 0}: maximised
      bool dragged;      // by the user's drag of the border, which ends afterwards
      bool filled;       // the columns end at the list's right edge; else the last keeps its least width
    } sizes[] = {
        {"wider and taller", {900, 640}, false, true},
        {"maximised", {0, 0}, false, true},
        {"narrower and shorter", {500, 300}, false, kind == &kHistory},
        {"dragged wider", {760, 480}, true, true},
        {"the default again", kind->layout.client, false, true},
    };
    for (const auto& size : sizes) {
      SCOPED_TRACE(size.what);
      if (size.client.width == 0) {
        ShowWindow(window, SW_MAXIMIZE);
        DrainMessages();
        const PixelRect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        EXPECT_GT(ClientSizeOf(window).width, screen.width() * 9 / 10);
      } else if (size.dragged) {
        // The list follows the drag at once, its columns when it ends.
        SendMessageW(window, WM_ENTERSIZEMOVE, 0, 0);
        SizeClient(window, size.client);
        EXPECT_EQ(ControlPlaceOf(window, kind->listId), LayOutPrizeWindow(kind->layout, size.client, 96).list);
        EXPECT_LT(ColumnsPastTheRightEdge(list), 0) << "the columns wait for the drag's end";
        SendMessageW(window, WM_EXITSIZEMOVE, 0, 0);
      } else {
        ShowWindow(window, SW_RESTORE);
        SizeClient(window, size.client);
        EXPECT_EQ(ClientSizeOf(window), size.client);
      }
      const PrizeWindowLayout layout = LayOutPrizeWindow(kind->layout, ClientSizeOf(window), 96);
      EXPECT_EQ(ControlPlaceOf(window, kind->summaryId), layout.summary);
      EXPECT_EQ(ControlPlaceOf(window, kind->listId), layout.list);
      if (kind->chartId) {
        EXPECT_EQ(ControlPlaceOf(window, kind->chartId), layout.chart);
      }
      if (size.filled) {
        EXPECT_EQ(ColumnsPastTheRightEdge(list), 0);
      } else {
        EXPECT_GT(ColumnsPastTheRightEdge(list), 0) << "scrolled across";
      }
    }
  }
}

// A window the user moved or resized (or maximised) opens there again in
// the same run, the overview after a close and a prize's history after its
// window was destroyed, wholly on the screen; one the user left where the
// program put it opens beside the main window where that is now.
TEST_F(PrizeWindowFrameTest, AWindowOpensAgainWhereTheUserLeftItWhollyOnTheScreen) {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const struct {
    const char* what;
    const Kind& kind;
    PixelRect moved;
    bool maximised;
    PixelRect reopened;
  } cases[] = {
      {"the overview moved and resized", kOverview, {100, 120, 860, 620}, false, {100, 120, 860, 620}},
      {"a history moved and resized", kHistory, {60, 40, 560, 560}, false, {60, 40, 560, 560}},
      {"a history maximised", kHistory, {60, 40, 560, 560}, true, {60, 40, 560, 560}},
      {"the overview moved past the screen's right edge",
       kOverview,
       {work.right - 300, 120, work.right + 460, 620},
       false,
       {work.right - 760, 120, work.right, 620}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetWindowPos(hwnd_, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    HWND window = Open(c.kind);
    ASSERT_NE(window, nullptr);
    SetWindowPos(window, nullptr, c.moved.left, c.moved.top, c.moved.width(), c.moved.height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (c.maximised) ShowWindow(window, SW_MAXIMIZE);
    PostMessageW(window, WM_CLOSE, 0, 0);
    DrainMessages();
    ASSERT_FALSE(IsWindowVisible(window));
    SetWindowPos(hwnd_, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

    window = Open(c.kind);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(IsZoomed(window) != FALSE, c.maximised);
    ShowWindow(window, SW_RESTORE);
    EXPECT_EQ(PlaceOf(window), c.reopened);
    EXPECT_EQ(ControlPlaceOf(window, c.kind.listId), LayOutPrizeWindow(c.kind.layout, ClientSizeOf(window), 96).list);
    PostMessageW(window, WM_CLOSE, 0, 0);
    DrainMessages();
  }

  // Another prize's history was never moved: beside the main window.
  DoubleClickRow(list_, 1);  // Mug
  const std::vector<HWND> open = OwnedWindowsOf(hwnd_, kHistory.windowClass);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(PlaceOf(open[0]).top, PlaceOf(hwnd_).top);
  EXPECT_EQ(ClientSizeOf(open[0]), kHistoryLayout.client);
}

}  // namespace
}  // namespace parvane::testing_app
