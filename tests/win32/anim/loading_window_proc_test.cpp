// LoadingWindowProc on real windows of the class: releasing the window's
// thread, image and memory block on destroy, in that order, and moving the
// window on a left press when "CometHitMove" allows it.

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <ostream>
#include <vector>

#include "anim/loading_window_win32.h"
#include "anim_test_support.h"
#include "test_support/release_watching_stream_win32.h"
#include "test_support/small_bitmap_win32.h"

namespace parvane {
namespace {

using test::BlockedThread;
using test::LoadingWindow;
using test::MovableBlock;
using test::ScanImage;
using test::SmallBitmapFile;

// ---- an image that reports when GDI+ lets go of its source stream

// What the other two resources looked like at the moment the image's
// stream was finally released, that is while GdipDisposeImage ran.
struct DisposeSnapshot {
  // Tells a taken snapshot from an untouched one. The default exit code 0 is also the value the
  // test expects, so the other two fields count only once this is true.
  bool released = false;
  DWORD threadExitCode = 0;
  SIZE_T blockSize = 0;
};

// The window's resources as a loading window would hold them: the image is
// decoded from a stream over the global block.
struct WindowResources {
  // The destructor's body runs before any member ends, so an image still held here is disposed of
  // while the thread, the block and the snapshot its stream's callback uses all exist.
  BlockedThread thread;
  MovableBlock block{SmallBitmapFile().size()};
  GdiplusImage* image = nullptr;
  DisposeSnapshot snapshot;

  // On failure the image stays null, which the test checks before it goes on.
  WindowResources() {
    static const auto pLoad = PARVANE_BIND("gdiplus.dll", GdipLoadImageFromStream);
    const std::string file = SmallBitmapFile();
    std::memcpy(GlobalLock(block.get()), file.data(), file.size());
    GlobalUnlock(block.get());
    IStream* inner = nullptr;
    // FALSE keeps the stream from freeing the block on its last release. Otherwise disposing of
    // the image would free it, and the block could not outlive the image.
    if (FAILED(CreateStreamOnHGlobal(block.get(), FALSE, &inner))) return;
    // The callback runs after the test has handed the block over, so it keeps the raw handle
    // instead of asking the holder at that time.
    const HGLOBAL watched = block.get();
    auto* stream = new test::ReleaseWatchingStream(inner, [this, watched] {
      snapshot.released = true;
      snapshot.threadExitCode = thread.ExitCode();
      snapshot.blockSize = GlobalSize(watched);
    });
    pLoad(stream, &image);
    stream->Release();  // the image holds its own reference from here on
  }
  ~WindowResources() {
    static const auto pDispose = PARVANE_BIND("gdiplus.dll", GdipDisposeImage);
    if (image) pDispose(image);
  }
  // The stream's callback holds this object's address, and two copies would both dispose of the
  // same image.
  WindowResources(const WindowResources&) = delete;
  WindowResources& operator=(const WindowResources&) = delete;
};

class LoadingWindowProcTest : public testing::Test {
 protected:
  // Runs once before the first test of each suite built on this fixture. The windows need the
  // class, and the images need GDI+, which the same call starts.
  static void SetUpTestSuite() { RegisterLoadingWindowClass(); }
};

// ---- destroy

TEST_F(LoadingWindowProcTest, DestroyReleasesThreadThenImageThenBlock) {
  WindowResources resources;
  ASSERT_NE(resources.image, nullptr);
  // Had GDI+ let go of the stream while loading, the snapshot would show the state before the
  // destroy and say nothing about the order.
  ASSERT_FALSE(resources.snapshot.released) << "GDI+ must keep the image's stream";
  LoadingWindow window;
  ASSERT_NE(window.get(), nullptr);

  // From here on the window procedure releases all three, so the holders give them up. The raw
  // thread and block handles are kept to check afterwards that they are dead.
  const HANDLE thread = resources.thread.HandOver();
  const HGLOBAL block = resources.block.HandOver();
  SetPropA(window.get(), "Comet_Thread", thread);
  SetPropA(window.get(), "Comet_Image", std::exchange(resources.image, nullptr));
  SetPropA(window.get(), "Comet_Stream", block);
  ASSERT_EQ(resources.thread.ExitCode(), STILL_ACTIVE);

  // DestroyWindow sends WM_DESTROY directly to the window procedure, so the releasing is finished
  // when it returns.
  ASSERT_TRUE(DestroyWindow(window.get()));

  // While the image was being disposed of, the thread had already ended
  // with exit code 0 and the block was still there.
  ASSERT_TRUE(resources.snapshot.released);
  // A thread still running at that moment would have given STILL_ACTIVE (259), and a block already
  // freed would have given size 0.
  EXPECT_EQ(resources.snapshot.threadExitCode, 0u);
  EXPECT_EQ(resources.snapshot.blockSize, SmallBitmapFile().size());
  // Afterwards all three are gone.
  EXPECT_EQ(resources.thread.ExitCode(), 0u);
  DWORD flags = 0;
  EXPECT_FALSE(GetHandleInformation(thread, &flags)) << "thread handle not closed";
  EXPECT_EQ(GlobalSize(block), 0u) << "block not freed";
}

enum class Held { Thread, Image, Block };

// One resource is handed to the window and the other two stay with their holders, which shows that
// each property is handled without needing the others.
class DestroyReleasesOnlyWhatIsSet : public LoadingWindowProcTest, public testing::WithParamInterface<Held> {};

TEST_P(DestroyReleasesOnlyWhatIsSet, LeavesTheOthersAlone) {
  BlockedThread thread;
  ScanImage image;
  MovableBlock block(64);
  ASSERT_NE(image.get(), nullptr);
  ASSERT_NE(block.get(), nullptr);
  LoadingWindow window;
  ASSERT_NE(window.get(), nullptr);

  HANDLE handedThread = nullptr;
  HGLOBAL handedBlock = nullptr;
  switch (GetParam()) {
    case Held::Thread:
      handedThread = thread.HandOver();
      SetPropA(window.get(), "Comet_Thread", handedThread);
      break;
    case Held::Image:
      SetPropA(window.get(), "Comet_Image", image.HandOver());
      break;
    case Held::Block:
      handedBlock = block.HandOver();
      SetPropA(window.get(), "Comet_Stream", handedBlock);
      break;
  }
  ASSERT_TRUE(DestroyWindow(window.get()));

  // STILL_ACTIVE here means the destroy did not end a thread the window was never given.
  EXPECT_EQ(thread.ExitCode(), GetParam() == Held::Thread ? 0u : STILL_ACTIVE);
  if (GetParam() == Held::Block) {
    EXPECT_EQ(GlobalSize(handedBlock), 0u);
  } else {
    EXPECT_EQ(GlobalSize(block.get()), 64u);
  }
  // A disposed image may not be read again, so the Image case checks only that the thread and the
  // block survived.
  if (GetParam() != Held::Image) {
    // Starts at a value other than the expected 0, so a call that never wrote the status fails the
    // check.
    GdiplusStatus status = -1;
    EXPECT_EQ(test::ImageWidth(image.get(), &status), 5u);
    EXPECT_EQ(status, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(EachResource, DestroyReleasesOnlyWhatIsSet,
                         testing::Values(Held::Thread, Held::Image, Held::Block));

// Without properties, or with properties that hold 0, destroy touches nothing.
class DestroyWithoutResources : public LoadingWindowProcTest, public testing::WithParamInterface<bool> {};

TEST_P(DestroyWithoutResources, ReleasesNothing) {
  // GetPropA returns null both for an absent property and for one set to null, so both cases must
  // end the same way.
  const bool setToZero = GetParam();
  BlockedThread thread;
  ScanImage image;
  MovableBlock block(64);
  LoadingWindow window;
  ASSERT_NE(window.get(), nullptr);
  if (setToZero) {
    for (const char* name : {"Comet_Thread", "Comet_Image", "Comet_Stream"}) {
      ASSERT_TRUE(SetPropA(window.get(), name, nullptr));
    }
  }
  ASSERT_TRUE(DestroyWindow(window.get()));

  EXPECT_EQ(thread.ExitCode(), STILL_ACTIVE);
  DWORD flags = 0;
  EXPECT_TRUE(GetHandleInformation(thread.handle(), &flags));
  GdiplusStatus status = -1;
  EXPECT_EQ(test::ImageWidth(image.get(), &status), 5u);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(GlobalSize(block.get()), 64u);
}

INSTANTIATE_TEST_SUITE_P(AbsentOrZero, DestroyWithoutResources, testing::Values(false, true));

TEST_F(LoadingWindowProcTest, DestroyKeepsThePropertiesAndPassesOnToTheDefaultProcedure) {
  BlockedThread thread;
  LoadingWindow window;
  ASSERT_NE(window.get(), nullptr);
  const HANDLE handed = thread.HandOver();
  SetPropA(window.get(), "Comet_Thread", handed);

  // Sent on its own, the message releases the thread but destroys no window.
  EXPECT_EQ(SendMessageA(window.get(), WM_DESTROY, 0, 0), 0);
  EXPECT_EQ(thread.ExitCode(), 0u);
  EXPECT_TRUE(IsWindow(window.get()));
  EXPECT_EQ(GetPropA(window.get(), "Comet_Thread"), handed);
  // The handle is closed by now but still stored. Left there, a real destroy of the window would
  // find it and release it a second time.
  RemovePropA(window.get(), "Comet_Thread");
}

TEST_F(LoadingWindowProcTest, OtherMessagesGoToTheDefaultProcedure) {
  LoadingWindow window;
  ASSERT_NE(window.get(), nullptr);
  ASSERT_TRUE(SetWindowTextA(window.get(), "Parvane loading"));
  char title[64] = {};
  // WM_GETTEXT returns the characters copied without the terminating null: 7 + 1 + 7 = 15.
  EXPECT_EQ(SendMessageA(window.get(), WM_GETTEXT, sizeof title, reinterpret_cast<LPARAM>(title)), 15);
  EXPECT_STREQ(title, "Parvane loading");
  EXPECT_EQ(LoadingWindowProc(window.get(), WM_NCHITTEST, 0, MAKELPARAM(-5000, -5000)), HTNOWHERE);
}

// ---- dragging by the client area

struct PressRecord {
  // The procedure RecordingProc replaced; each message is passed on to it after recording.
  WNDPROC original = nullptr;
  bool captionPress = false;
  WPARAM captionHitTest = 0;
  // Starts at -1 because 0 is the expected value. The null default of the capture field below
  // equals its expected value, so that one counts only together with captionPress.
  LPARAM captionPoint = -1;
  HWND captureAtCaptionPress = nullptr;
  bool moveStarted = false;
};
// Global because a window procedure gets no pointer to the test; each case resets it before
// installing RecordingProc.
PressRecord pressRecord;

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCLBUTTONDOWN) {
    pressRecord.captionPress = true;
    pressRecord.captionHitTest = wParam;
    pressRecord.captionPoint = lParam;
    pressRecord.captureAtCaptionPress = GetCapture();
  }
  if (message == WM_ENTERSIZEMOVE) {
    pressRecord.moveStarted = true;
    // Ends the platform's move loop as a button release would.
    PostMessageA(window, WM_LBUTTONUP, 0, 0);
  }
  // The value SetWindowLongPtrA returned may be a special handle instead of a function address,
  // since the class is Unicode and the query ANSI. CallWindowProcA accepts both.
  return CallWindowProcA(pressRecord.original, window, message, wParam, lParam);
}

struct HitMoveCase {
  const char* name;
  std::optional<UINT_PTR> value;  // nullopt: property absent
  bool moves;
};
void PrintTo(const HitMoveCase& c, std::ostream* out) { *out << c.name; }

class LeftPress : public LoadingWindowProcTest, public testing::WithParamInterface<HitMoveCase> {};

TEST_P(LeftPress, StartsAMoveOnlyWhenCometHitMoveIsOne) {
  LoadingWindow window;
  LoadingWindow holder;  // holds the mouse capture before the press
  ASSERT_NE(window.get(), nullptr);
  ASSERT_NE(holder.get(), nullptr);
  if (GetParam().value) SetPropA(window.get(), "CometHitMove", reinterpret_cast<HANDLE>(*GetParam().value));
  // The reset must come before the original procedure is stored, or it would wipe it out.
  pressRecord = {};
  pressRecord.original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingProc)));
  SetForegroundWindow(window.get());
  SetCapture(holder.get());

  // Returns only after a started move loop has ended, so the record is complete for the checks
  // below.
  const LRESULT result = SendMessageA(window.get(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));

  EXPECT_EQ(result, 0);
  EXPECT_EQ(pressRecord.captionPress, GetParam().moves);
  EXPECT_EQ(pressRecord.moveStarted, GetParam().moves);
  if (GetParam().moves) {
    EXPECT_EQ(pressRecord.captionHitTest, static_cast<WPARAM>(HTCAPTION));
    // The caption press carries 0, not the client point of the left press, which is 20 * 65536 +
    // 20 = 1310740.
    EXPECT_EQ(pressRecord.captionPoint, 0);
    EXPECT_EQ(pressRecord.captureAtCaptionPress, nullptr) << "capture not released before the move";
  } else {
    // Without a move the press must leave the capture where it was.
    EXPECT_EQ(GetCapture(), holder.get());
  }
  // The capture and the queue belong to the thread, so both are cleared before the next case.
  ReleaseCapture();
  MSG pending;
  while (PeekMessageA(&pending, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&pending);
}

// Two tells a test for exactly 1 from one for any nonzero value.
INSTANTIATE_TEST_SUITE_P(HitMoveValues, LeftPress,
                         testing::Values(HitMoveCase{"Absent", std::nullopt, false}, HitMoveCase{"Zero", 0, false},
                                         HitMoveCase{"One", 1, true}, HitMoveCase{"Two", 2, false}),
                         [](const testing::TestParamInfo<HitMoveCase>& info) { return info.param.name; });

}  // namespace
}  // namespace parvane
