#pragma once
// Owning wrappers for the windows' fonts, brushes, pens, bitmaps, memory
// device contexts, icon, popup menu and shortcut-key table: each releases
// its handle in one place, cannot be copied and can be moved.

#include <windows.h>

#include "holders/owned_handle_win32.h"

namespace parvane {

namespace detail {
template <typename Handle>
BOOL WINAPI DeleteTypedGdiObject(Handle object) {
  return DeleteObject(object);
}
}  // namespace detail

using FontHandle = OwnedHandle<HFONT, detail::DeleteTypedGdiObject<HFONT>>;
using BrushHandle = OwnedHandle<HBRUSH, detail::DeleteTypedGdiObject<HBRUSH>>;
using PenHandle = OwnedHandle<HPEN, detail::DeleteTypedGdiObject<HPEN>>;
using BitmapHandle = OwnedHandle<HBITMAP, detail::DeleteTypedGdiObject<HBITMAP>>;
using MemoryDcHandle = OwnedHandle<HDC, DeleteDC>;
using IconHandle = OwnedHandle<HICON, DestroyIcon>;
using MenuHandle = OwnedHandle<HMENU, DestroyMenu>;
using AcceleratorHandle = OwnedHandle<HACCEL, DestroyAcceleratorTable>;

}  // namespace parvane
