// What our skin library does to real windows: the pixels of caption, frame,
// caption buttons and background before and after attaching, windows made
// later, activation, taking the look off, and that the windows still work.
#include <gtest/gtest.h>

#include "skin/skin_data_win32.h"
#include "skin_test_support.h"

namespace parvane {
namespace {

using test::LoadedSkinLibrary;
using test::PumpUntil;
using test::SkinColours;
using test::TestWindow;
using test::WindowPixel;

// The tests show real windows, attach skin colours and read single pixels back to learn who
// painted each part. ProbeOf picks a point on the caption, the frame and the client area, and
// ShowsLook waits until all three have the expected colours or the timeout passes, because
// painting follows from messages and is not finished when a call returns. The caption colour
// depends on activation, so the tests find out which window is active before they wait. Where the
// system's own look matters, its pixels are noted before attaching, once the client area has been
// painted.
constexpr DWORD kPaintTimeoutMs = 3000;

// Where to look in a window: a caption point clear of icon, title and
// buttons, a frame point, a client point.
struct Probe {
  POINT caption, frame, client;
};

// The points are in window coordinates, as WindowPixel takes them. client.left is the thickness of
// the left border, so half of it falls inside the frame: a border of 8 pixels gives x = 4.
Probe ProbeOf(HWND hwnd) {
  const test::WindowParts parts = test::MeasureWindow(hwnd);
  return {{parts.width / 2, parts.captionMiddleY},
          {parts.client.left / 2, parts.frameMiddleY},
          {(parts.client.left + parts.client.right) / 2, (parts.client.top + parts.client.bottom) / 2}};
}

COLORREF At(HWND hwnd, POINT p) { return WindowPixel(hwnd, p.x, p.y); }

// Waits until the window shows the look's caption (active or not), frame and face.
bool ShowsLook(HWND hwnd, const SkinColours& c, bool active) {
  // The points are measured once, before waiting. The window may move meanwhile, but a change of
  // size would leave them in the wrong places.
  const Probe p = ProbeOf(hwnd);
  return PumpUntil(
      [&] {
        return At(hwnd, p.caption) == (active ? c.captionActive : c.captionInactive) && At(hwnd, p.frame) == c.border &&
               At(hwnd, p.client) == c.face;
      },
      kPaintTimeoutMs);
}

// GoogleTest makes a new fixture object for each test, so each starts with a freshly loaded
// library and no look. A test's windows are locals of its body and are destroyed before library_
// detaches and unloads. If SetUp fails its assertion, the body is not run.
class SkinLookTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(library_.module(), nullptr); }
  LoadedSkinLibrary library_;
  const SkinColours colours_ = test::DistinctColours();
};

TEST_F(SkinLookTest, AttachingRepaintsCaptionFrameAndBackground) {
  TestWindow window;
  ASSERT_NE(window.hwnd(), nullptr);
  const Probe p = ProbeOf(window.hwnd());
  // Without this wait the pixels noted below could come from a window that is not painted yet.
  ASSERT_TRUE(PumpUntil([&] { return At(window.hwnd(), p.client) == GetSysColor(COLOR_BTNFACE); }, kPaintTimeoutMs));
  const COLORREF captionBefore = At(window.hwnd(), p.caption);
  RECT clientBefore;
  GetClientRect(window.hwnd(), &clientBefore);
  // If the system's caption already had one of the skin's colours, finding that colour later would
  // prove nothing.
  ASSERT_NE(captionBefore, colours_.captionActive);
  ASSERT_NE(captionBefore, colours_.captionInactive);

  ASSERT_EQ(library_.AttachColours(colours_), 1);
  const bool active = GetActiveWindow() == window.hwnd();
  EXPECT_TRUE(ShowsLook(window.hwnd(), colours_, active))
      << std::hex << At(window.hwnd(), p.caption) << " " << At(window.hwnd(), p.frame) << " "
      << At(window.hwnd(), p.client);
  // The look leaves the window's geometry alone.
  RECT clientAfter;
  GetClientRect(window.hwnd(), &clientAfter);
  EXPECT_TRUE(EqualRect(&clientBefore, &clientAfter));
}

TEST_F(SkinLookTest, CaptionButtonsAreDrawnWhereTheSystemHitTestsThem) {
  TestWindow window;
  ASSERT_NE(window.hwnd(), nullptr);
  ASSERT_EQ(library_.AttachColours(colours_), 1);
  const test::WindowParts parts = test::MeasureWindow(window.hwnd());
  ASSERT_TRUE(ShowsLook(window.hwnd(), colours_, GetActiveWindow() == window.hwnd()));
  int buttonPixels = 0, glyphPixels = 0, captionHits = 0;
  // Walks one row through the middle of the caption and sorts each pixel by what the hit test says
  // about the same spot.
  for (int x = parts.client.left; x < parts.client.right; ++x) {
    const LRESULT hit = test::HitTest(window.hwnd(), x, parts.captionMiddleY);
    const COLORREF pixel = WindowPixel(window.hwnd(), x, parts.captionMiddleY);
    if (hit == HTCLOSE || hit == HTMINBUTTON || hit == HTMAXBUTTON) {
      // A comparison adds 1 or 0. Button pixels of neither colour, such as an edge, are tolerated;
      // it is enough that some of each colour turn up.
      buttonPixels += pixel == colours_.button;
      glyphPixels += pixel == colours_.buttonGlyph;
    } else if (hit == HTCAPTION) {
      ++captionHits;
      // The reverse check: a button painted beside the place where clicks reach it would show
      // here.
      EXPECT_NE(pixel, colours_.button) << "button colour at caption x=" << x;
    }
  }
  // Had no point counted as caption, the check inside the loop would never have run and the test
  // would prove less than it seems to.
  EXPECT_GT(captionHits, 0);
  EXPECT_GT(buttonPixels, 0);
  EXPECT_GT(glyphPixels, 0);
}

TEST_F(SkinLookTest, TheCarriedSkinGivesItsOwnColours) {
  TestWindow window;
  ASSERT_NE(window.hwnd(), nullptr);
  // The expected colours come from the same bytes that are written to the file, so another carried
  // skin needs no change here as long as it is version 1 with exactly nine colours.
  const auto carried = test::DecodeSkinFile(SkinFileData());
  ASSERT_TRUE(carried.has_value());
  const Text path = library_.folder() / "skinh.she";
  ASSERT_TRUE(test::WriteTestFile(path, SkinFileData()));
  ASSERT_EQ(library_.AttachEx(path.c_str()), 1);
  EXPECT_TRUE(ShowsLook(window.hwnd(), *carried, GetActiveWindow() == window.hwnd()));
}

TEST_F(SkinLookTest, WindowsCreatedLaterAreDressedToo) {
  // No window of the test exists yet, so the look has to reach the next one by noticing that it is
  // created.
  ASSERT_EQ(library_.AttachColours(colours_), 1);
  TestWindow later(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, nullptr, 420, 80);
  ASSERT_NE(later.hwnd(), nullptr);
  EXPECT_TRUE(ShowsLook(later.hwnd(), colours_, GetActiveWindow() == later.hwnd()));
}

TEST_F(SkinLookTest, TheCaptionFollowsActivation) {
  ASSERT_EQ(library_.AttachColours(colours_), 1);
  TestWindow first(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, nullptr, 40, 40);
  TestWindow second(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, nullptr, 420, 40);
  ASSERT_NE(first.hwnd(), nullptr);
  ASSERT_NE(second.hwnd(), nullptr);

  // ShowsLook is told here which state to expect, so each activation is awaited first. A thread
  // has one active window at a time, hence the other must show the inactive colour. Over both
  // halves, first goes from inactive to active and second the other way.
  SetActiveWindow(second.hwnd());
  ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == second.hwnd(); }, kPaintTimeoutMs));
  EXPECT_TRUE(ShowsLook(second.hwnd(), colours_, true));
  EXPECT_TRUE(ShowsLook(first.hwnd(), colours_, false));

  SetActiveWindow(first.hwnd());
  ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == first.hwnd(); }, kPaintTimeoutMs));
  EXPECT_TRUE(ShowsLook(first.hwnd(), colours_, true));
  EXPECT_TRUE(ShowsLook(second.hwnd(), colours_, false));
}

TEST_F(SkinLookTest, ANewTitleKeepsTheLook) {
  TestWindow window;
  ASSERT_EQ(library_.AttachColours(colours_), 1);
  const bool active = GetActiveWindow() == window.hwnd();
  ASSERT_TRUE(ShowsLook(window.hwnd(), colours_, active));
  // The default handling of WM_SETTEXT redraws the caption, which could put the system's caption
  // back over the look.
  SetWindowTextA(window.hwnd(), "A longer title for the caption");
  EXPECT_TRUE(ShowsLook(window.hwnd(), colours_, active));
}

TEST_F(SkinLookTest, AttachingAgainSwapsTheColours) {
  TestWindow window;
  ASSERT_EQ(library_.AttachColours(colours_), 1);
  const bool active = GetActiveWindow() == window.hwnd();
  ASSERT_TRUE(ShowsLook(window.hwnd(), colours_, active));
  // There is no Detach in between: the thread that owns the look may replace it, while another
  // thread would be refused.
  ASSERT_EQ(library_.AttachColours(test::OtherDistinctColours(), "other.she"), 1);
  EXPECT_TRUE(ShowsLook(window.hwnd(), test::OtherDistinctColours(), active));
}

TEST_F(SkinLookTest, DetachingRestoresTheSystemLook) {
  TestWindow window;
  const Probe p = ProbeOf(window.hwnd());
  ASSERT_TRUE(PumpUntil([&] { return At(window.hwnd(), p.client) == GetSysColor(COLOR_BTNFACE); }, kPaintTimeoutMs));
  const COLORREF captionBefore = At(window.hwnd(), p.caption);
  const COLORREF frameBefore = At(window.hwnd(), p.frame);
  ASSERT_EQ(library_.AttachColours(colours_), 1);
  ASSERT_TRUE(ShowsLook(window.hwnd(), colours_, GetActiveWindow() == window.hwnd()));

  EXPECT_EQ(library_.Detach(), 1);
  // The old pixels were taken in the window's activation state at that time, so the comparison
  // holds as long as activation does not change before the look comes off.
  EXPECT_TRUE(PumpUntil(
      [&] {
        return At(window.hwnd(), p.caption) == captionBefore && At(window.hwnd(), p.frame) == frameBefore &&
               At(window.hwnd(), p.client) == GetSysColor(COLOR_BTNFACE);
      },
      kPaintTimeoutMs));
  // No longer watching for new windows either.
  TestWindow later(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, nullptr, 420, 80);
  const Probe q = ProbeOf(later.hwnd());
  EXPECT_TRUE(PumpUntil([&] { return At(later.hwnd(), q.client) == GetSysColor(COLOR_BTNFACE); }, kPaintTimeoutMs));
  EXPECT_NE(At(later.hwnd(), q.caption), colours_.captionActive);
  EXPECT_NE(At(later.hwnd(), q.caption), colours_.captionInactive);
}

// A window procedure another module puts in front of ours after dressing.
WNDPROC behindCounting = nullptr;
// Both variables are global because a window procedure receives no pointer to the test. The test
// resets the count and sets behindCounting before it lets messages through.
int countedMessages = 0;
LRESULT CALLBACK CountingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ++countedMessages;
  // CallWindowProcA is needed instead of a direct call, because what SetWindowLongPtrA returned
  // may be a special handle and not the address of a function.
  return CallWindowProcA(behindCounting, hwnd, message, wParam, lParam);
}

TEST_F(SkinLookTest, AProcedurePutInFrontLaterKeepsWorkingAfterDetaching) {
  // The window is a local, so it is gone before the fixture unloads the library, whose procedure
  // is still in the window's chain at the end of the test.
  TestWindow window;
  const Probe p = ProbeOf(window.hwnd());
  ASSERT_TRUE(PumpUntil([&] { return At(window.hwnd(), p.client) == GetSysColor(COLOR_BTNFACE); }, kPaintTimeoutMs));
  const COLORREF captionBefore = At(window.hwnd(), p.caption);
  ASSERT_EQ(library_.AttachColours(colours_), 1);
  ASSERT_TRUE(ShowsLook(window.hwnd(), colours_, GetActiveWindow() == window.hwnd()));
  countedMessages = 0;
  // The call returns the procedure that was in front until now. The window belongs to this thread
  // and nothing is dispatched in between, so behindCounting is set before CountingProc is first
  // called.
  behindCounting = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingProc)));
  ASSERT_NE(behindCounting, nullptr);

  // Ours stays behind the counting procedure, passing messages on, and the
  // system draws the frame again.
  EXPECT_EQ(library_.Detach(), 1);
  EXPECT_TRUE(PumpUntil([&] { return At(window.hwnd(), p.caption) == captionBefore; }, kPaintTimeoutMs));
  // Setting and reading the title sends WM_SETTEXT and WM_GETTEXT down the whole chain. The text
  // comes back only if each procedure still passes messages on to the next.
  SetWindowTextA(window.hwnd(), "Still answering");
  char title[32] = {};
  GetWindowTextA(window.hwnd(), title, sizeof title);
  EXPECT_STREQ(title, "Still answering");
  EXPECT_GT(countedMessages, 0);

  // Attaching again dresses it again, through the same chain.
  ASSERT_EQ(library_.AttachColours(colours_), 1);
  EXPECT_TRUE(ShowsLook(window.hwnd(), colours_, GetActiveWindow() == window.hwnd()));
}

TEST_F(SkinLookTest, AUnicodeWindowKeepsTextOutsideTheCodePage) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"SkinLookUnicodeWindow";
  // Registering the class with the wide function is what makes its windows Unicode, so the wide
  // variants are used from here on.
  RegisterClassW(&windowClass);
  ASSERT_EQ(library_.AttachColours(colours_), 1);
  const HWND hwnd = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 60, 300,
                                    360, 160, nullptr, nullptr, instance, nullptr);
  ASSERT_NE(hwnd, nullptr);
  // Replacing the window procedure through an ANSI call would turn this false, and the system
  // would then convert texts through the code page and lose characters.
  EXPECT_TRUE(IsWindowUnicode(hwnd));
  EXPECT_TRUE(ShowsLook(hwnd, colours_, GetActiveWindow() == hwnd));
  // Thai KO KAI and a hanzi: the first has no form in code page 936.
  const wchar_t text[] = L"\u0E01\u4E2D";
  SetWindowTextW(hwnd, text);
  wchar_t back[8] = {};
  GetWindowTextW(hwnd, back, 8);
  EXPECT_STREQ(back, text);
  // This window is no TestWindow, so nothing else destroys it before the library is unloaded.
  DestroyWindow(hwnd);
}

TEST_F(SkinLookTest, LabelsTakeTheFaceUnlessTheWindowChoseAColour) {
  TestWindow window;
  HWND plain = window.AddControl("STATIC", "", 0, RECT{10, 10, 110, 40});
  HWND chosen = window.AddControl("STATIC", "", 0, RECT{10, 60, 110, 90});
  const COLORREF own = RGB(33, 66, 99);
  // The answer is set up before attaching, so the look meets a window that already has a colour of
  // its own for this label.
  window.AnswerStaticColour(chosen, own);
  ASSERT_EQ(library_.AttachColours(colours_), 1);
  // Both labels are 100 by 30 pixels (110 - 10 and 40 - 10), so (50, 15) is the middle. They have
  // no text that could cover this point.
  const auto pixelOf = [](HWND control) {
    HDC dc = GetDC(control);
    const COLORREF pixel = GetPixel(dc, 50, 15);
    ReleaseDC(control, dc);
    return pixel;
  };
  // A static asks its parent for a colour when it paints, so both are made to paint again with the
  // look on.
  InvalidateRect(plain, nullptr, TRUE);
  InvalidateRect(chosen, nullptr, TRUE);
  EXPECT_TRUE(PumpUntil([&] { return pixelOf(plain) == colours_.face && pixelOf(chosen) == own; }, kPaintTimeoutMs))
      << std::hex << pixelOf(plain) << " " << pixelOf(chosen);
}

TEST_F(SkinLookTest, AMenuBarStaysTheSystems) {
  HMENU menu = CreateMenu();
  AppendMenuA(menu, MF_STRING, 1, "File");
  // A menu assigned to a window is destroyed together with it, so the test does not free it.
  TestWindow window(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, menu);
  ASSERT_NE(window.hwnd(), nullptr);
  ASSERT_EQ(library_.AttachColours(colours_), 1);
  ASSERT_TRUE(ShowsLook(window.hwnd(), colours_, GetActiveWindow() == window.hwnd()));
  const test::WindowParts parts = test::MeasureWindow(window.hwnd());
  // Right of the only item, one row above the client area: the bar's background.
  const COLORREF bar = WindowPixel(window.hwnd(), parts.client.right - 5, parts.client.top - 3);
  // Windows fills the bar with COLOR_MENUBAR when flat menus are on and with COLOR_MENU otherwise,
  // so either is right.
  EXPECT_TRUE(bar == GetSysColor(COLOR_MENU) || bar == GetSysColor(COLOR_MENUBAR)) << std::hex << bar;
}

TEST_F(SkinLookTest, DressedWindowsStillMoveCloseAndServeTheirControls) {
  TestWindow window;
  HWND button = window.AddControl("BUTTON", "OK", BS_PUSHBUTTON, RECT{10, 10, 90, 40});
  ASSERT_EQ(library_.AttachColours(colours_), 1);
  ASSERT_TRUE(ShowsLook(window.hwnd(), colours_, GetActiveWindow() == window.hwnd()));
  const test::WindowParts parts = test::MeasureWindow(window.hwnd());

  EXPECT_EQ(test::HitTest(window.hwnd(), parts.width / 2, parts.captionMiddleY), HTCAPTION);
  // The click makes the button send WM_COMMAND to its parent. Exactly one must be counted, so a
  // message that was lost or delivered twice would show.
  SendMessageA(button, BM_CLICK, 0, 0);
  EXPECT_EQ(window.commands(), 1);

  // SWP_NOSIZE makes the two zeros for width and height count for nothing.
  ASSERT_TRUE(SetWindowPos(window.hwnd(), nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
  RECT moved;
  GetWindowRect(window.hwnd(), &moved);
  EXPECT_EQ(moved.left, 200);
  EXPECT_EQ(moved.top, 150);
  EXPECT_TRUE(ShowsLook(window.hwnd(), colours_, GetActiveWindow() == window.hwnd()));

  // DefWindowProc turns SC_CLOSE into WM_CLOSE, and that into DestroyWindow. TestWindow::Proc
  // clears hwnd_ at WM_NCDESTROY, which ends the wait and keeps the destructor from destroying the
  // window again.
  PostMessageA(window.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(PumpUntil([&] { return window.destroyed(); }, kPaintTimeoutMs));
}

}  // namespace
}  // namespace parvane
