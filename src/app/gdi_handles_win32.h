#pragma once
// Owning wrappers for the window's fonts, brush, icon and popup menu: each
// releases its handle in one place, cannot be copied and can be moved.

#include <windows.h>

#include <utility>

namespace parvane {

template <typename Handle, BOOL(WINAPI* Release)(Handle)>
class OwnedHandle {
 public:
  OwnedHandle() = default;
  explicit OwnedHandle(Handle handle) : handle_(handle) {}
  ~OwnedHandle() { reset(); }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  OwnedHandle(OwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  OwnedHandle& operator=(OwnedHandle&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  void reset(Handle handle = nullptr) {
    if (handle_) Release(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = nullptr;
};

namespace detail {
template <typename Handle>
BOOL WINAPI DeleteTypedGdiObject(Handle object) {
  return DeleteObject(object);
}
}  // namespace detail

using FontHandle = OwnedHandle<HFONT, detail::DeleteTypedGdiObject<HFONT>>;
using BrushHandle = OwnedHandle<HBRUSH, detail::DeleteTypedGdiObject<HBRUSH>>;
using IconHandle = OwnedHandle<HICON, DestroyIcon>;
using MenuHandle = OwnedHandle<HMENU, DestroyMenu>;

}  // namespace parvane
