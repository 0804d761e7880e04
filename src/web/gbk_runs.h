#pragma once
// A GBK text cut into runs of whole characters and runs of bytes that are no
// GBK character (0x80, 0xFF, a lead byte without a valid second byte after
// it), so that a conversion can hand the platform only whole characters and
// let every other byte through as it is.

#include <string_view>
#include <vector>

namespace parvane {

struct GbkRun {
  std::string_view bytes;
  bool characters;  // whole GBK characters (ASCII included); else stray bytes
};

// The runs in order; together they are the text. Neighbouring runs differ in
// kind.
std::vector<GbkRun> SplitGbkRuns(std::string_view text);

}  // namespace parvane
