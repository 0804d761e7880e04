// A global memory block filled with a copy of some bytes.
#include "holders/memory_blocks_win32.h"

#include <cstring>

namespace parvane {

GlobalBlock GlobalCopyOf(const void* bytes, size_t size) {
  GlobalBlock block(GlobalAlloc(GMEM_MOVEABLE, size));
  if (!block) return {};
  void* at = GlobalLock(block.get());
  if (!at) return {};
  std::memcpy(at, bytes, size);
  GlobalUnlock(block.get());
  return block;
}

}  // namespace parvane
