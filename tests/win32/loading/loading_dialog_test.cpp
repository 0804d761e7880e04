// The loading dialog on its own: where it stands, what it says, the four
// properties it hands its resources to, its frames advancing on the window's
// thread, and everything released when it goes, however it goes.
// The fixture client (winsock2.h) must come before windows.h.
#include "loading_test_support.h"

#include "anim/loading_dialog_win32.h"
#include "holders/bound_entry_win32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "test_support/release_watching_stream_win32.h"

namespace parvane {
namespace {

using loadingtest::ClientPixels;
using loadingtest::Duplicate;
using loadingtest::Ended;
using loadingtest::PaintedPixels;
using loadingtest::PumpUntil;

// 正在载入奖品列表…
const std::string kLoadingLine = "\xD5\xFD\xD4\xDA\xD4\xD8\xC8\xEB\xBD\xB1\xC6\xB7\xC1\xD0\xB1\xED\xA1\xAD";

std::string WindowText(HWND window) {
  std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// What the window's properties held, and watchers that outlive the window.
struct Held {
  HANDLE thread = nullptr;  // the window's own handle value
  HANDLE threadWatch = nullptr;
  HANDLE image = nullptr;
  HGLOBAL block = nullptr;
  HANDLE hitMove = nullptr;

  explicit Held(HWND window)
      : thread(GetPropA(window, "Comet_Thread")),
        threadWatch(thread ? Duplicate(thread) : nullptr),
        image(GetPropA(window, "Comet_Image")),
        block(GetPropA(window, "Comet_Stream")),
        hitMove(GetPropA(window, "CometHitMove")) {}
  ~Held() {
    if (threadWatch) CloseHandle(threadWatch);
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
};

// The thread has ended and its handle is closed, and the block is freed.
void ExpectReleased(const Held& held) {
  ASSERT_NE(held.threadWatch, nullptr);
  EXPECT_TRUE(Ended(held.threadWatch)) << "animation thread still running";
  DWORD flags = 0;
  EXPECT_FALSE(GetHandleInformation(held.thread, &flags)) << "thread handle not closed";
  EXPECT_EQ(GlobalSize(held.block), 0u) << "block not freed";
}

TEST(LoadingDialog, StandsCentredAndHandsItsResourcesToTheFourProperties) {
  const auto dialog = LoadingDialog::Open(LoadingAnimation::FromArtwork());
  ASSERT_NE(dialog, nullptr);
  const HWND window = dialog->hwnd();
  ASSERT_TRUE(IsWindow(window));
  EXPECT_EQ(loadingtest::FindLoadingWindow(), window);
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(WindowText(window), kLoadingLine);
  EXPECT_EQ(GetParent(window), nullptr);

  RECT outer{};
  GetWindowRect(window, &outer);
  EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2);
  EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2);
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, LoadingDialog::kClientWidth);
  EXPECT_EQ(client.bottom, LoadingDialog::kClientHeight);

  const Held held(window);
  ASSERT_NE(held.thread, nullptr);
  EXPECT_FALSE(Ended(held.threadWatch));
  EXPECT_NE(GetThreadId(held.thread), GetCurrentThreadId());
  ASSERT_NE(held.image, nullptr);
  static const auto pGetImageWidth = PARVANE_BIND("gdiplus.dll", GdipGetImageWidth);
  UINT width = 0;
  EXPECT_EQ(pGetImageWidth(held.image, &width), 0);
  EXPECT_EQ(width, 96u);
  ASSERT_NE(held.block, nullptr);
  EXPECT_GT(GlobalSize(held.block), 0u);
  EXPECT_EQ(held.hitMove, reinterpret_cast<HANDLE>(1));
}

TEST(LoadingDialog, FramesAdvanceAndThePictureChangesWhileMessagesAreDispatched) {
  const auto dialog = LoadingDialog::Open(LoadingAnimation::FromArtwork());
  ASSERT_NE(dialog, nullptr);
  const HWND window = dialog->hwnd();
  ASSERT_TRUE(PumpUntil([&] { return !GetUpdateRect(window, nullptr, FALSE); }));
  const std::vector<DWORD> first = ClientPixels(window);
  EXPECT_GT(PaintedPixels(first), 96u * 96u / 2) << "no picture drawn";
  const UINT firstFrame = dialog->frame();
  // Without dispatching, nothing moves: the thread only asks, the window advances.
  EXPECT_EQ(dialog->frame(), firstFrame);
  ASSERT_TRUE(PumpUntil([&] { return dialog->frame() != firstFrame; }));
  ASSERT_TRUE(PumpUntil([&] { return ClientPixels(window) != first; })) << "the picture never changed";
  // It keeps going round: every one of the six frames comes up.
  std::vector<bool> seen(6, false);
  ASSERT_TRUE(PumpUntil([&] {
    seen[dialog->frame()] = true;
    return std::find(seen.begin(), seen.end(), false) == seen.end();
  }));
}

TEST(LoadingDialog, ClosedDialogReleasesEverythingAndIsNotDestroyedTwice) {
  auto dialog = LoadingDialog::Open(LoadingAnimation::FromArtwork());
  ASSERT_NE(dialog, nullptr);
  const HWND window = dialog->hwnd();
  const Held held(window);
  ASSERT_NE(held.thread, nullptr);
  ASSERT_NE(held.block, nullptr);

  // What the user does with Alt+F4.
  SendMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(dialog->hwnd(), nullptr);
  ExpectReleased(held);
  EXPECT_EQ(loadingtest::FindLoadingWindow(), nullptr);
  dialog.reset();
  EXPECT_FALSE(loadingtest::TakeQuit()) << "closing the dialog asked the program to end";
}

TEST(LoadingDialog, DestroyedDialogEndsItsThreadAndReleasesImageAndBlock) {
  auto dialog = LoadingDialog::Open(LoadingAnimation::FromArtwork());
  ASSERT_NE(dialog, nullptr);
  const HWND window = dialog->hwnd();
  const Held held(window);
  // A frame or two first, so the thread is in its stride.
  const UINT firstFrame = dialog->frame();
  ASSERT_TRUE(PumpUntil([&] { return dialog->frame() != firstFrame; }));
  dialog.reset();
  EXPECT_FALSE(IsWindow(window));
  ExpectReleased(held);
  // The thread was asked to end and ended by itself (exit code 0 either way;
  // see the wait in StopAnimationThread), and no advance reaches a dead window.
  ProcessEvents();
}

TEST(LoadingDialog, ImageOfTheDialogIsDisposedOfWhenTheWindowGoes) {
  // The image's stream is let go by GDI+ only when the image is disposed of.
  struct Watch {
    bool released = false;
    SIZE_T blockSizeThen = 0;
  };

  // The artwork's bytes, taken from a decoded animation's block.
  const LoadingAnimation source = LoadingAnimation::FromArtwork();
  ASSERT_TRUE(source);
  const SIZE_T size = GlobalSize(source.block());
  GlobalBlock block(GlobalAlloc(GMEM_MOVEABLE, size));
  std::memcpy(GlobalLock(block.get()), GlobalLock(source.block()), size);
  GlobalUnlock(source.block());
  GlobalUnlock(block.get());
  IStream* inner = nullptr;
  ASSERT_TRUE(SUCCEEDED(CreateStreamOnHGlobal(block.get(), FALSE, &inner)));
  Watch watch;
  const HGLOBAL watched = block.get();
  auto* stream = new test::ReleaseWatchingStream(inner, [&watch, watched] {
    watch.released = true;
    watch.blockSizeThen = GlobalSize(watched);
  });
  LoadingAnimation animation = LoadingAnimation::FromStream(std::move(block), stream);
  stream->Release();
  ASSERT_TRUE(animation);
  const GdiplusImage* image = animation.image();

  auto dialog = LoadingDialog::Open(std::move(animation));
  ASSERT_NE(dialog, nullptr);
  const Held held(dialog->hwnd());
  EXPECT_EQ(held.image, image);
  EXPECT_FALSE(watch.released);
  dialog.reset();
  EXPECT_TRUE(watch.released) << "image not disposed of";
  EXPECT_EQ(watch.blockSizeThen, size) << "block freed before the image";
  ExpectReleased(held);
}

TEST(LoadingDialog, WithoutAPictureShowsTheLineAloneAndHoldsNoResources) {
  auto dialog = LoadingDialog::Open(LoadingAnimation());
  ASSERT_NE(dialog, nullptr);
  const HWND window = dialog->hwnd();
  ASSERT_TRUE(PumpUntil([&] { return !GetUpdateRect(window, nullptr, FALSE); }));
  EXPECT_EQ(GetPropA(window, "Comet_Thread"), nullptr);
  EXPECT_EQ(GetPropA(window, "Comet_Image"), nullptr);
  EXPECT_EQ(GetPropA(window, "Comet_Stream"), nullptr);
  EXPECT_EQ(GetPropA(window, "CometHitMove"), reinterpret_cast<HANDLE>(1));
  const size_t painted = PaintedPixels(ClientPixels(window));
  EXPECT_GT(painted, 50u) << "the line is not drawn";
  EXPECT_LT(painted, 96u * 96u / 2) << "a picture where there is none";
}

// The move loop begins with WM_ENTERSIZEMOVE; a button release ends it.
struct MoveWatch {
  static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_ENTERSIZEMOVE) {
      entered = true;
      PostMessageA(sent->hwnd, WM_LBUTTONUP, 0, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static inline bool entered = false;
};

TEST(LoadingDialog, LeftPressInTheClientAreaStartsAMove) {
  const auto dialog = LoadingDialog::Open(LoadingAnimation::FromArtwork());
  ASSERT_NE(dialog, nullptr);
  const HWND window = dialog->hwnd();
  MoveWatch::entered = false;
  const HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, &MoveWatch::Proc, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  SetForegroundWindow(window);
  SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  UnhookWindowsHookEx(hook);
  EXPECT_TRUE(MoveWatch::entered);
  ReleaseCapture();
  ProcessEvents();
}

}  // namespace
}  // namespace parvane
