// The report log's append mechanics and the prize list rebuilt from the log.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "main_window_fixture.h"

namespace parvane::testing_app {
namespace {

TEST_F(MainWindowTest, AppendedTextsReadBackAsTheirExactConcatenation) {
  const std::string pieces[] = {"Cup 10 3\r\n", "partial", " line\r\n", "\xB4\xF3\xB1\xAD 5 1\r\n", "\r\n", " x"};
  std::string expected;
  for (const std::string& piece : pieces) {
    AppendToReportLog(piece);
    expected += piece;
    EXPECT_EQ(window_->ReportLogText(), expected);
  }
  EXPECT_EQ(WindowText(Control(kReportLogId)), expected);
}

TEST_F(MainWindowTest, AppendGoesToTheEndWhateverIsSelectedAndCannotBeUndone) {
  const HWND log = Control(kReportLogId);
  AppendToReportLog("abcdef\r\n");
  SendMessageA(log, EM_SETSEL, 1, 4);  // a selection in the middle is not replaced
  AppendToReportLog("tail\r\n");
  EXPECT_EQ(window_->ReportLogText(), "abcdef\r\ntail\r\n");
  EXPECT_EQ(SendMessageA(log, EM_CANUNDO, 0, 0), 0);
  SendMessageA(log, EM_SETSEL, 0, 0);
  AppendToReportLog("end");
  EXPECT_EQ(window_->ReportLogText(), "abcdef\r\ntail\r\nend");
}

TEST_F(MainWindowTest, WrappedLongLinesReadBackWithoutAddedBreaks) {
  const std::string longLine(700, 'w');  // far wider than the 416-pixel box
  AppendToReportLog(longLine);
  AppendToReportLog(" " + longLine + "\r\n");
  EXPECT_EQ(window_->ReportLogText(), longLine + " " + longLine + "\r\n");
  EXPECT_GT(SendMessageA(Control(kReportLogId), EM_GETLINECOUNT, 0, 0), 2);  // it did wrap on screen
}

TEST_F(MainWindowTest, LogKeepsGrowingPastTheEditControlDefaultLimits) {
  // 1,200 lines of 80 characters: 96,000 characters, beyond both ~30,000 and 65,535.
  std::string expected;
  for (int i = 0; i < 1200; ++i) {
    std::string line = "Prize number " + std::to_string(i) + " ";
    line.resize(78, '.');
    line += "\r\n";
    AppendToReportLog(line);
    expected += line;
  }
  EXPECT_EQ(window_->ReportLogText().size(), expected.size());
  EXPECT_EQ(window_->ReportLogText(), expected);
}

struct LogCase {
  const char* name;
  std::string log;
  Rows rows;
};

TEST_F(MainWindowTest, RebuildShowsOneRowPerLogLineWithValuesInTheirColumns) {
  const LogCase cases[] = {
      {"empty log", "", {}},
      {"one line", "Cup 10 3\r\n", {{"Cup", "10", "3"}}},
      {"same line twice", "Cup 10 3\r\nCup 10 3\r\n", {{"Cup", "10", "3"}, {"Cup", "10", "3"}}},
      {"name with a space", "Big Cup 10 3\r\n", {{"Big Cup", "10", "3"}}},
      {"name with spaces", "A Big Red Cup 7 0\r\n", {{"A Big Red Cup", "7", "0"}}},
      {"empty name", " 10 3\r\n", {{"", "10", "3"}}},
      {"empty total", "Cup  3\r\n", {{"Cup", "", "3"}}},
      {"empty remaining", "Cup 10 \r\n", {{"Cup", "10", ""}}},
      {"short lines", "Cup\r\nCup 10\r\n", {{"Cup", "", ""}, {"Cup", "10", ""}}},
      {"no final line end", "Cup 10 3", {{"Cup", "10", "3"}}},
      {"GBK names",
       "\xB4\xF3 \xB1\xAD 10 3\r\n\xD3\xEA\xC9\xA1 50 0\r\n",
       {{"\xB4\xF3 \xB1\xAD", "10", "3"}, {"\xD3\xEA\xC9\xA1", "50", "0"}}},
  };
  for (const LogCase& test : cases) {
    SCOPED_TRACE(test.name);
    SetWindowTextA(Control(kReportLogId), "");
    AppendToReportLog(test.log);
    RebuildPrizeList();
    EXPECT_EQ(ListRows(Control(kPrizeListId)), test.rows);
  }
}

TEST_F(MainWindowTest, RebuildReplacesEarlierRowsAndKeepsTheColumns) {
  const HWND list = Control(kPrizeListId);
  AppendToReportLog("Cup 10 3\r\n");
  RebuildPrizeList();
  RebuildPrizeList();
  EXPECT_EQ(ListRows(list), (Rows{{"Cup", "10", "3"}}));
  AppendToReportLog("Cup 10 3\r\n");  // a second query with the same reply
  RebuildPrizeList();
  EXPECT_EQ(ListRows(list), (Rows{{"Cup", "10", "3"}, {"Cup", "10", "3"}}));
  EXPECT_EQ(SendMessageA(reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0)), HDM_GETITEMCOUNT, 0, 0), 3);
}

// Counts the list's per-row delete notices on their way to the main window.
WNDPROC behindNoticeCounter = nullptr;
int rowDeleteNotices = 0;
LRESULT CALLBACK NoticeCounter(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(LVN_DELETEITEM)) {
    ++rowDeleteNotices;
  }
  return CallWindowProcA(behindNoticeCounter, hwnd, message, wParam, lParam);
}

TEST_F(MainWindowTest, EmptyingTheListSendsNoNoticePerRow) {
  AppendToReportLog("Cup 10 3\r\nMug 5 1\r\nPen 7 7\r\n");
  RebuildPrizeList();
  rowDeleteNotices = 0;
  behindNoticeCounter =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NoticeCounter)));
  RebuildPrizeList();
  SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(behindNoticeCounter));
  EXPECT_EQ(rowDeleteNotices, 0);
  EXPECT_EQ(ListRows(Control(kPrizeListId)), (Rows{{"Cup", "10", "3"}, {"Mug", "5", "1"}, {"Pen", "7", "7"}}));
}

// The list holds no texts: every cell it shows or gives back is asked for
// from the program's rows, so a log that was replaced shows its own rows at
// once, even at the same row count.
TEST_F(MainWindowTest, TheListAsksTheProgramsRowsForEveryCell) {
  const HWND list = Control(kPrizeListId);
  EXPECT_NE(GetWindowLongPtrW(list, GWL_STYLE) & LVS_OWNERDATA, 0);
  AppendToReportLog("Cup 10 3\r\nMug 5 1\r\n");
  RebuildPrizeList();
  EXPECT_EQ(ListRows(list), (Rows{{"Cup", "10", "3"}, {"Mug", "5", "1"}}));
  SetWindowTextA(Control(kReportLogId), "");
  AppendToReportLog("Pen 7 7\r\nBig Mug 5 0\r\n");
  RebuildPrizeList();
  EXPECT_EQ(ListRows(list), (Rows{{"Pen", "7", "7"}, {"Big Mug", "5", "0"}}));
  // A cell longer than the asker's buffer comes cut to it, ended.
  char small[4] = {'x', 'x', 'x', 'x'};
  LVITEMA cell{};
  cell.iSubItem = 0;
  cell.pszText = small;
  cell.cchTextMax = sizeof small;
  SendMessageA(list, LVM_GETITEMTEXTA, 1, reinterpret_cast<LPARAM>(&cell));
  EXPECT_EQ(std::string(small), "Big");
}

// Typing a name's first letters reaches its row: the list asks the program,
// on from where it stands and round past the end.
TEST_F(MainWindowTest, FindingANameByItsFirstLettersAsksTheProgramsRows) {
  AppendToReportLog("Cup 10 3\r\nBig Mug 5 1\r\ncupboard 7 7\r\n\xB1\xAD\xD7\xD3 1 1\r\n");  // 杯子
  RebuildPrizeList();
  const HWND list = Control(kPrizeListId);
  struct FindCase {
    const wchar_t* sought;
    UINT flags;
    int start;
    int row;
  };
  const FindCase cases[] = {
      {L"cup", LVFI_PARTIAL | LVFI_WRAP, -1, 0},
      {L"CUP", LVFI_PARTIAL | LVFI_WRAP, 1, 2},  // on from the start, letter case aside
      {L"big", LVFI_PARTIAL | LVFI_WRAP, 2, 1},  // round past the end
      {L"big", LVFI_PARTIAL, 2, -1},             // not round
      {L"cup", LVFI_STRING, -1, 0},              // the whole name
      {L"cupb", LVFI_STRING, -1, -1},
      {L"\x676F", LVFI_PARTIAL | LVFI_WRAP, -1, 3},  // 杯
      {L"pen", LVFI_PARTIAL | LVFI_WRAP, -1, -1},
  };
  for (const FindCase& test : cases) {
    LVFINDINFOW find{};
    find.flags = test.flags;
    find.psz = test.sought;
    EXPECT_EQ(SendMessageW(list, LVM_FINDITEMW, test.start, reinterpret_cast<LPARAM>(&find)), test.row)
        << "start " << test.start;
  }
}

TEST_F(MainWindowTest, RebuildHandlesTensOfThousandsOfRows) {
  std::string log;
  for (int i = 0; i < 30000; ++i) log += "Prize " + std::to_string(i) + " 100 " + std::to_string(i % 100) + "\r\n";
  AppendToReportLog(log);
  RebuildPrizeList();
  const HWND list = Control(kPrizeListId);
  ASSERT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 30000);
  EXPECT_EQ(ListCellText(list, 0, 0), "Prize 0");
  EXPECT_EQ(ListCellText(list, 29999, 0), "Prize 29999");
  EXPECT_EQ(ListCellText(list, 29999, 1), "100");
  EXPECT_EQ(ListCellText(list, 29999, 2), "99");
}

}  // namespace
}  // namespace parvane::testing_app
