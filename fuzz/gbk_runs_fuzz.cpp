// Fuzz target: the GBK layer of the reply conversions that runs without the
// platform: the cut into whole characters and stray bytes (SplitGbkRuns) and
// the traditional-to-simplified table (SimplifyByTable). Input: any bytes,
// handed over as an exact-size heap copy, so a lead byte at the very end
// that is read past is caught. Checked: the runs are the text, byte for
// byte and in place; their kinds alternate; a run of characters is whole
// characters from its first byte to its last, a stray run holds no byte that
// begins one. The table lookup keeps the length, copies every byte that
// begins no double-byte character, and maps each double-byte character by
// the table. Mapping the character runs one by one, as the conversion does
// where the platform does not simplify, gives the same as mapping the whole
// text.
#include <map>

#include "fuzz_support.h"
#include "web/gbk_runs.h"
#include "web/simplified_map.h"

namespace {

using namespace parvane;
using fuzz::Expect;
using fuzz::ExpectEqual;

unsigned char At(std::string_view text, size_t i) { return static_cast<unsigned char>(text[i]); }

// The length of the GBK character at i: lead 81 to FE, second byte 40 to FE
// but 7F; 0 where none begins.
size_t CharacterAt(std::string_view text, size_t i) {
  if (At(text, i) < 0x80) return 1;
  if (At(text, i) < 0x81 || At(text, i) > 0xFE || i + 1 >= text.size()) return 0;
  const unsigned char trail = At(text, i + 1);
  return trail >= 0x40 && trail <= 0xFE && trail != 0x7F ? 2 : 0;
}

void CheckRuns(std::string_view text) {
  const std::vector<GbkRun> runs = SplitGbkRuns(text);
  size_t at = 0;
  for (size_t r = 0; r < runs.size(); ++r) {
    const GbkRun& run = runs[r];
    Expect(!run.bytes.empty(), "a run holds bytes");
    Expect(run.bytes.data() == text.data() + at, "a run is the text where the one before ended");
    Expect(at + run.bytes.size() <= text.size(), "a run ends inside the text");
    if (r > 0) Expect(run.characters != runs[r - 1].characters, "neighbouring runs differ in kind");
    const size_t end = at + run.bytes.size();
    while (at < end) {
      const size_t length = CharacterAt(text, at);
      if (run.characters) {
        Expect(length != 0 && at + length <= end, "a run of characters holds whole characters");
        at += length;
      } else {
        Expect(length == 0, "a stray run holds no character start");
        at += 1;
      }
    }
  }
  ExpectEqual(static_cast<long long>(at), static_cast<long long>(text.size()), "the runs are the whole text");
}

const std::map<uint16_t, uint16_t>& TableByCode() {
  static const std::map<uint16_t, uint16_t> table = [] {
    std::map<uint16_t, uint16_t> byCode;
    for (const SimplifiedPair& pair : SimplifiedTable()) byCode.emplace(pair.traditional, pair.simplified);
    return byCode;
  }();
  return table;
}

Text ReferenceSimplified(std::string_view text) {
  Text out;
  for (size_t i = 0; i < text.size();) {
    if (At(text, i) < 0x81 || At(text, i) > 0xFE || i + 1 == text.size()) {
      out.push_back(text[i++]);
      continue;
    }
    uint16_t code = static_cast<uint16_t>(At(text, i) << 8 | At(text, i + 1));
    const auto found = TableByCode().find(code);
    if (found != TableByCode().end()) code = found->second;
    out.push_back(static_cast<char>(code >> 8));
    out.push_back(static_cast<char>(code & 0xFF));
    i += 2;
  }
  return out;
}

void CheckSimplified(std::string_view text) {
  const Text whole = SimplifyByTable(text);
  ExpectEqual(whole, ReferenceSimplified(text), "SimplifyByTable");
  Text byRuns;
  for (const GbkRun& run : SplitGbkRuns(text)) byRuns += run.characters ? SimplifyByTable(run.bytes) : Text(run.bytes);
  ExpectEqual(byRuns, whole, "the character runs mapped one by one");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::ExactCopy text(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckRuns(text.view());
  CheckSimplified(text.view());
  return 0;
}
