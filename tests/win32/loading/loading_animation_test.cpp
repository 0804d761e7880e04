// The loading animation: the program's artwork decoded from a global block
// through a stream, its frames and delays along the time dimension, and who
// lets go of the image, the stream and the block, in which order.
// The fixture client (winsock2.h) must come before windows.h.
#include "loading_test_support.h"

#include "anim/loading_animation_win32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "holders/bound_entry_win32.h"
#include "test_support/release_watching_stream_win32.h"
#include "test_support/small_bitmap_win32.h"

namespace parvane {
namespace {

using test::SmallBitmapFile;

// assets/make-loading-artwork.sh draws six 96 x 96 frames, 12/100 s each.
constexpr UINT kArtworkFrames = 6;
constexpr UINT kArtworkSide = 96;
constexpr DWORD kArtworkDelayMs = 120;

// The artwork's bytes as the program carries them.
Bytes ArtworkBytes() {
  const HMODULE program = GetModuleHandleA(nullptr);
  const HRSRC resource = FindResourceA(program, MAKEINTRESOURCEA(201), MAKEINTRESOURCEA(10));
  if (!resource) return {};
  return Bytes(static_cast<const char*>(LockResource(LoadResource(program, resource))),
               SizeofResource(program, resource));
}

TEST(LoadingAnimation, ProgramArtworkIsAnAnimatedGifWithItsFrameDelays) {
  const Bytes artwork = ArtworkBytes();
  ASSERT_GT(artwork.size(), 6u);
  EXPECT_EQ(artwork.substr(0, 6), "GIF89a");

  const LoadingAnimation animation = LoadingAnimation::FromArtwork();
  ASSERT_TRUE(animation);
  EXPECT_EQ(animation.width(), kArtworkSide);
  EXPECT_EQ(animation.height(), kArtworkSide);
  EXPECT_EQ(animation.frameCount(), kArtworkFrames);
  // One delay per frame. Wine's GDI+ reads the first frame's delay from the
  // file and 0 for the others, which the 100 ms floor then takes.
  ASSERT_EQ(animation.frameDelays().size(), kArtworkFrames);
  EXPECT_EQ(animation.frameDelays().front(), kArtworkDelayMs);
  for (DWORD delay : animation.frameDelays()) EXPECT_TRUE(delay == kArtworkDelayMs || delay == 100) << delay;
  // The block holds the file's bytes, unchanged.
  ASSERT_NE(animation.block(), nullptr);
  ASSERT_EQ(GlobalSize(animation.block()), artwork.size());
  const void* bytes = GlobalLock(animation.block());
  EXPECT_EQ(std::memcmp(bytes, artwork.data(), artwork.size()), 0);
  GlobalUnlock(animation.block());
}

TEST(LoadingAnimation, EveryFrameCanBeSelectedAlongTheTimeDimension) {
  const LoadingAnimation animation = LoadingAnimation::FromArtwork();
  ASSERT_TRUE(animation);
  for (UINT frame : {1u, 2u, kArtworkFrames - 1, 0u}) EXPECT_TRUE(SelectAnimationFrame(animation.image(), frame));
  EXPECT_FALSE(SelectAnimationFrame(animation.image(), kArtworkFrames));
  EXPECT_FALSE(SelectAnimationFrame(nullptr, 0));
}

TEST(LoadingAnimation, StillPictureHasOneFrame) {
  const LoadingAnimation animation = LoadingAnimation::FromBytes(SmallBitmapFile());
  ASSERT_TRUE(animation);
  EXPECT_EQ(animation.width(), 2u);
  EXPECT_EQ(animation.frameCount(), 1u);
  EXPECT_EQ(animation.frameDelays().size(), 1u);
}

TEST(LoadingAnimation, BytesThatAreNoPictureGiveNoAnimation) {
  for (const Bytes& bytes : {Bytes(), Bytes("GIF89a but nothing after it"), Bytes(64, '\0')}) {
    const LoadingAnimation animation = LoadingAnimation::FromBytes(bytes);
    EXPECT_FALSE(animation) << bytes.size();
    EXPECT_EQ(animation.image(), nullptr);
    EXPECT_EQ(animation.block(), nullptr);
    EXPECT_EQ(animation.frameCount(), 0u);
  }
}

struct DelayCase {
  LONG hundredths;
  DWORD milliseconds;
};

class FrameDelays : public testing::TestWithParam<DelayCase> {};

TEST_P(FrameDelays, AreMillisecondsWithTheBrowsersFloor) {
  EXPECT_EQ(FrameDelayMilliseconds(GetParam().hundredths), GetParam().milliseconds);
}

INSTANTIATE_TEST_SUITE_P(LoadingAnimation, FrameDelays,
                         testing::Values(DelayCase{0, 100}, DelayCase{1, 100}, DelayCase{-3, 100}, DelayCase{2, 20},
                                         DelayCase{12, 120}, DelayCase{250, 2500}));

// The stream over the block does not own it: with the block handed over and
// the image disposed of (so GDI+ has let the stream go), the block is still
// there, whole, for its new owner to free.
TEST(LoadingAnimation, ReleasingTheImageLeavesTheHandedOverBlockAlone) {
  const Bytes artwork = ArtworkBytes();
  HGLOBAL block = nullptr;
  {
    LoadingAnimation animation = LoadingAnimation::FromArtwork();
    ASSERT_TRUE(animation);
    block = animation.ReleaseBlock();
    EXPECT_EQ(animation.block(), nullptr);
  }
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), artwork.size());
  EXPECT_EQ(GlobalFree(block), nullptr);
}

// ---- the order in which an animation lets go of what it owns

// The artwork in a fresh block, with a watched stream over it.
struct WatchedArtwork {
  GlobalBlock block;
  IStream* stream = nullptr;
  bool released = false;
  SIZE_T blockSizeThen = 0;
  SIZE_T size = 0;

  WatchedArtwork() {
    const Bytes artwork = ArtworkBytes();
    size = artwork.size();
    block.reset(GlobalAlloc(GMEM_MOVEABLE, size));
    std::memcpy(GlobalLock(block.get()), artwork.data(), size);
    GlobalUnlock(block.get());
    IStream* inner = nullptr;
    if (SUCCEEDED(CreateStreamOnHGlobal(block.get(), FALSE, &inner))) {
      const HGLOBAL watched = block.get();
      stream = new test::ReleaseWatchingStream(inner, [this, watched] {
        released = true;
        blockSizeThen = GlobalSize(watched);
      });
    }
  }
};

TEST(LoadingAnimation, ImageKeepsItsStreamAndGoesBeforeItsBlock) {
  WatchedArtwork artwork;
  ASSERT_NE(artwork.stream, nullptr);
  HGLOBAL block = artwork.block.get();
  {
    LoadingAnimation animation = LoadingAnimation::FromStream(std::move(artwork.block), artwork.stream);
    artwork.stream->Release();  // the test's own reference
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation.frameCount(), kArtworkFrames);
    EXPECT_FALSE(artwork.released) << "GDI+ must keep the stream while the image lives";
    // A second animation moved over this one lets go of the first image
    // before its block, too.
    animation = LoadingAnimation::FromBytes(SmallBitmapFile());
    EXPECT_TRUE(artwork.released);
    EXPECT_EQ(artwork.blockSizeThen, artwork.size) << "block freed before the image was disposed of";
  }
  EXPECT_EQ(GlobalSize(block), 0u) << "block not freed";
}

TEST(LoadingAnimation, DestroyedAnimationDisposesOfTheImageThenFreesTheBlock) {
  WatchedArtwork artwork;
  ASSERT_NE(artwork.stream, nullptr);
  HGLOBAL block = artwork.block.get();
  {
    const LoadingAnimation animation = LoadingAnimation::FromStream(std::move(artwork.block), artwork.stream);
    artwork.stream->Release();
    ASSERT_TRUE(animation);
  }
  EXPECT_TRUE(artwork.released);
  EXPECT_EQ(artwork.blockSizeThen, artwork.size);
  EXPECT_EQ(GlobalSize(block), 0u);
}

}  // namespace
}  // namespace parvane
