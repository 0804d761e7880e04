#pragma once
// The loading window's animation: the GIF artwork copied into a global
// memory block, decoded by GDI+ from a stream over that block, with its
// frame count along the time dimension and the delay of each frame.
// It owns the block and the image until a loading window takes them over.

#include <windows.h>

#include <vector>

#include "holders/gdiplus_image_win32.h"
#include "holders/memory_blocks_win32.h"
#include "text/values.h"

namespace parvane {

// A GIF's delays are in 1/100 s; a delay below 2 is taken as 100 ms, as web
// browsers do, so a careless file cannot make the window spin.
DWORD FrameDelayMilliseconds(LONG hundredths);

class LoadingAnimation {
 public:
  // The program's own artwork (an RCDATA resource of the running program);
  // empty when the program carries none or it does not decode.
  static LoadingAnimation FromArtwork();
  // Bytes of a picture file copied into a fresh movable global block.
  static LoadingAnimation FromBytes(const Bytes& picture);
  // Decodes the picture in block through stream, a stream over that block
  // that does not free it on release. The image keeps its own reference to
  // the stream (GDI+ reads frames from it later), so the block must outlive
  // the image: dispose of the image first, then free the block.
  static LoadingAnimation FromStream(GlobalBlock block, IStream* stream);

  LoadingAnimation() = default;
  LoadingAnimation(LoadingAnimation&&) noexcept = default;
  LoadingAnimation& operator=(LoadingAnimation&& other) noexcept;
  LoadingAnimation(const LoadingAnimation&) = delete;
  LoadingAnimation& operator=(const LoadingAnimation&) = delete;
  // Members in this order so that the image goes before the block.
  ~LoadingAnimation() = default;

  explicit operator bool() const { return static_cast<bool>(image_); }
  GdiplusImage* image() const { return image_.get(); }
  HGLOBAL block() const { return block_.get(); }
  UINT width() const { return width_; }
  UINT height() const { return height_; }
  // Frames along GDI+'s time dimension; 1 for a still picture.
  UINT frameCount() const { return static_cast<UINT>(delays_.size()); }
  // The delay after each frame, in milliseconds; one entry per frame.
  const std::vector<DWORD>& frameDelays() const { return delays_; }

  // Hands the image and the block over to their next owner.
  GdiplusImage* ReleaseImage() { return image_.release(); }
  HGLOBAL ReleaseBlock() { return block_.release(); }

 private:
  GlobalBlock block_;
  GdiplusImageHandle image_;  // declared after block_: destroyed first
  UINT width_ = 0;
  UINT height_ = 0;
  std::vector<DWORD> delays_;
};

// Shows frame index (from 0) of image as its active frame along the time
// dimension; false when GDI+ refuses.
bool SelectAnimationFrame(GdiplusImage* image, UINT index);

}  // namespace parvane
