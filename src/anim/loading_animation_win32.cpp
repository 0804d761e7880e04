// The loading animation: the artwork resource into a global block, the block
// through a stream into a GDI+ image, and the image's frames and delays
// along GDI+'s time dimension. Every GDI+ call here runs on the thread that
// owns the loading window.
#include "anim/loading_animation_win32.h"

#include <cstring>
#include <utility>

#include "anim/anim_resources.h"
#include "anim/gdiplus_flat_win32.h"
#include "anim/loading_window_win32.h"
#include "holders/bound_entry_win32.h"
#include "holders/com_holders_win32.h"

namespace parvane {

namespace {

constexpr GdiplusStatus kOk = 0;
constexpr WORD kPropertyTypeLong = 4;  // PropertyTagTypeLong: 32-bit values
constexpr DWORD kFallbackDelayMs = 100;

// GDI+'s time frame dimension, from the buffer start-up filled; nullptr
// before the loading window class has been registered.
const GUID* TimeDimension() {
  const Bytes* guid = FrameDimensionTimeGuid();
  if (!guid || guid->size() != sizeof(GUID)) return nullptr;
  return reinterpret_cast<const GUID*>(guid->data());
}

UINT FrameCountOf(GdiplusImage* image) {
  static const auto pGetFrameCount = PARVANE_BIND("gdiplus.dll", GdipImageGetFrameCount);
  const GUID* dimension = TimeDimension();
  UINT count = 0;
  if (!dimension || pGetFrameCount(image, dimension, &count) != kOk || count == 0) return 1;
  return count;
}

// One delay per frame from the image's frame-delay property; frames the
// property does not cover (or a picture without it) get the fallback.
std::vector<DWORD> FrameDelaysOf(GdiplusImage* image, UINT frames) {
  static const auto pGetItemSize = PARVANE_BIND("gdiplus.dll", GdipGetPropertyItemSize);
  static const auto pGetItem = PARVANE_BIND("gdiplus.dll", GdipGetPropertyItem);
  std::vector<DWORD> delays(frames, kFallbackDelayMs);
  UINT size = 0;
  if (pGetItemSize(image, kPropertyTagFrameDelay, &size) != kOk || size < sizeof(GdiplusPropertyItem)) {
    return delays;
  }
  // The item and the values it points to come in one buffer; LONG-aligned.
  std::vector<LONG> buffer((size + sizeof(LONG) - 1) / sizeof(LONG));
  auto* item = reinterpret_cast<GdiplusPropertyItem*>(buffer.data());
  if (pGetItem(image, kPropertyTagFrameDelay, size, item) != kOk || item->type != kPropertyTypeLong || !item->value) {
    return delays;
  }
  const UINT given = item->length / sizeof(LONG);
  for (UINT i = 0; i < frames && i < given; ++i) {
    LONG hundredths = 0;
    std::memcpy(&hundredths, static_cast<const char*>(item->value) + i * sizeof(LONG), sizeof hundredths);
    delays[i] = FrameDelayMilliseconds(hundredths);
  }
  return delays;
}

Bytes ArtworkBytes() {
  const HMODULE program = GetModuleHandleA(nullptr);
  const HRSRC resource =
      FindResourceA(program, MAKEINTRESOURCEA(PARVANE_LOADING_ANIMATION), MAKEINTRESOURCEA(10));  // RT_RCDATA
  if (!resource) return {};
  const HGLOBAL loaded = LoadResource(program, resource);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return {};
  return Bytes(static_cast<const char*>(bytes), SizeofResource(program, resource));
}

}  // namespace

DWORD FrameDelayMilliseconds(LONG hundredths) {
  return hundredths < 2 ? kFallbackDelayMs : static_cast<DWORD>(hundredths) * 10;
}

LoadingAnimation& LoadingAnimation::operator=(LoadingAnimation&& other) noexcept {
  if (this != &other) {
    // The image held so far goes before its block.
    image_ = std::move(other.image_);
    block_ = std::move(other.block_);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    delays_ = std::move(other.delays_);
  }
  return *this;
}

LoadingAnimation LoadingAnimation::FromArtwork() { return FromBytes(ArtworkBytes()); }

LoadingAnimation LoadingAnimation::FromBytes(const Bytes& picture) {
  static const auto pCreateStream = PARVANE_BIND("ole32.dll", CreateStreamOnHGlobal);
  if (picture.empty()) return {};
  GlobalBlock block = GlobalCopyOf(picture.data(), picture.size());
  if (!block) return {};
  // The stream must not free the block: the block stays owned on its own,
  // and is freed only after the image (and with it the stream) is gone.
  ComRef<IStream> stream;
  if (FAILED(pCreateStream(block.get(), FALSE, stream.Receive()))) return {};
  return FromStream(std::move(block), stream.get());
}

LoadingAnimation LoadingAnimation::FromStream(GlobalBlock block, IStream* stream) {
  static const auto pLoad = PARVANE_BIND("gdiplus.dll", GdipLoadImageFromStream);
  static const auto pWidth = PARVANE_BIND("gdiplus.dll", GdipGetImageWidth);
  static const auto pHeight = PARVANE_BIND("gdiplus.dll", GdipGetImageHeight);
  LoadingAnimation animation;
  GdiplusImage* image = nullptr;
  if (!block || !stream || pLoad(stream, &image) != kOk || !image) return {};
  animation.block_ = std::move(block);
  animation.image_.reset(image);
  pWidth(image, &animation.width_);
  pHeight(image, &animation.height_);
  animation.delays_ = FrameDelaysOf(image, FrameCountOf(image));
  return animation;
}

bool SelectAnimationFrame(GdiplusImage* image, UINT index) {
  static const auto pSelect = PARVANE_BIND("gdiplus.dll", GdipImageSelectActiveFrame);
  const GUID* dimension = TimeDimension();
  return image && dimension && pSelect(image, dimension, index) == kOk;
}

}  // namespace parvane
