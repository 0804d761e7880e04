#pragma once
// The cookies a reply sets, read from its raw header text.

#include <vector>

#include "text/values.h"

namespace parvane {

struct ReplyCookie {
  Text name;  // before the first "=" (empty without one)
  Text data;  // after it to the end of the line, attributes included
};

struct ReplyCookies {
  Text collected;                  // "name=value;" per Set-Cookie line, in order
  std::vector<ReplyCookie> store;  // what goes into the platform's cookie store
};

// Reads the header text line by line through a memory file. A byte 0x1A,
// which ends a line without being consumed, is stepped past, so the reading
// always ends and Set-Cookie lines behind it still count.
ReplyCookies CollectReplyCookies(const Text& rawHeaders);

}  // namespace parvane
