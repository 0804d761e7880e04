#pragma once
// The loading window's animation: the GIF artwork copied into a global
// memory block, decoded by GDI+ from a stream over that block, with its
// frame count along the time dimension and the delay of each frame.
// It owns the block and the image until a loading window takes them over.

#include <windows.h>

#include <utility>
#include <vector>

#include "anim/gdiplus_flat_win32.h"
#include "text/values.h"

namespace parvane {

// A global memory block, freed when it goes out of scope.
class GlobalBlock {
 public:
  GlobalBlock() = default;
  explicit GlobalBlock(HGLOBAL block) : block_(block) {}
  ~GlobalBlock() { reset(); }
  GlobalBlock(const GlobalBlock&) = delete;
  GlobalBlock& operator=(const GlobalBlock&) = delete;
  GlobalBlock(GlobalBlock&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  GlobalBlock& operator=(GlobalBlock&& other) noexcept {
    if (this != &other) reset(std::exchange(other.block_, nullptr));
    return *this;
  }

  HGLOBAL get() const { return block_; }
  explicit operator bool() const { return block_ != nullptr; }
  HGLOBAL release() { return std::exchange(block_, nullptr); }
  void reset(HGLOBAL block = nullptr) {
    if (block_) GlobalFree(block_);
    block_ = block;
  }

 private:
  HGLOBAL block_ = nullptr;
};

// A GDI+ image, disposed of when it goes out of scope.
class GdiplusImageHandle {
 public:
  GdiplusImageHandle() = default;
  explicit GdiplusImageHandle(GdiplusImage* image) : image_(image) {}
  ~GdiplusImageHandle() { reset(); }
  GdiplusImageHandle(const GdiplusImageHandle&) = delete;
  GdiplusImageHandle& operator=(const GdiplusImageHandle&) = delete;
  GdiplusImageHandle(GdiplusImageHandle&& other) noexcept : image_(std::exchange(other.image_, nullptr)) {}
  GdiplusImageHandle& operator=(GdiplusImageHandle&& other) noexcept {
    if (this != &other) reset(std::exchange(other.image_, nullptr));
    return *this;
  }

  GdiplusImage* get() const { return image_; }
  explicit operator bool() const { return image_ != nullptr; }
  GdiplusImage* release() { return std::exchange(image_, nullptr); }
  void reset(GdiplusImage* image = nullptr);

 private:
  GdiplusImage* image_ = nullptr;
};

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
