#pragma once
// The ceiling on a reply's body: the worker reads no body past it, so that no
// reply, however long it goes on, can take the program's memory. What
// FetchPage returns in place of such a body.

#include <cstddef>

#include "text/values.h"

namespace parvane {

// 128 MiB: a prize-draw reply fits tens of thousands of times over, and the
// 32-bit program still holds the copies a query makes of a body this long
// (docs/reliability.md tells the figure and why).
inline constexpr size_t kReplyBodyCeiling = size_t{128} << 20;
inline constexpr size_t kReplyBodyCeilingMiB = kReplyBodyCeiling >> 20;

// Whether a body that holds `held` bytes stays within `ceiling` once `more`
// bytes are added to it (exactly at the ceiling it does).
constexpr bool StaysWithinCeiling(size_t held, size_t more, size_t ceiling = kReplyBodyCeiling) {
  return more <= ceiling && held <= ceiling - more;
}

// The page FetchPage returns when the body passed the ceiling:
// "网页超过 128 MB，已停止接收。" (the figure is the ceiling in MiB).
Text TooLargeMessage();

}  // namespace parvane
