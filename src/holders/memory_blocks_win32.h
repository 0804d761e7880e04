#pragma once
// Owning holders for global and local memory blocks (GlobalAlloc and
// LocalAlloc), each freed when its holder goes unless handed on with
// release(), and a movable global block filled with a copy of some bytes
// (for the clipboard and for a stream over the memory).

#include <windows.h>

#include <cstddef>

#include "holders/owned_handle_win32.h"

namespace parvane {

namespace detail {
inline BOOL WINAPI FreeGlobalBlock(HGLOBAL block) { return GlobalFree(block) == nullptr; }
inline BOOL WINAPI FreeLocalBlock(HLOCAL block) { return LocalFree(block) == nullptr; }
}  // namespace detail

using GlobalBlock = OwnedHandle<HGLOBAL, detail::FreeGlobalBlock>;
using LocalBlock = OwnedHandle<HLOCAL, detail::FreeLocalBlock>;

// A fresh movable global block holding a copy of size bytes; empty when the
// block cannot be allocated or locked.
GlobalBlock GlobalCopyOf(const void* bytes, size_t size);

}  // namespace parvane
