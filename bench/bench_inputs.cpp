// Building the benchmark inputs from a small fixed-seed generator, so every
// run measures the same bytes.
#include "bench_inputs.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace parvane::bench {
namespace {

// xorshift32: small, fast and the same everywhere.
class Random {
 public:
  // Xorshift turns a state of zero into zero again, so a zero seed is replaced; otherwise every
  // number drawn would be 0.
  explicit Random(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  // The three shift steps must keep their order and shift widths: changing either changes every
  // benchmark input, and times measured before and after could no longer be compared.
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // A number from low to high, both included.
  int Between(int low, int high) { return low + static_cast<int>(Next() % static_cast<uint32_t>(high - low + 1)); }

 private:
  uint32_t state_;
};

// In ASCII running text the words are lower-case letters and the separators are blanks, commas and
// line ends, so the colon and the digits of this needle cannot arise there.
constexpr char kAsciiNeedle[] = "remaining:4711";
constexpr char kGbkNeedle[] = "\xCA\xA3\xD3\xE0\xCA\xFD\xC1\xBF";  // 剩余数量
constexpr char kFullWidthComma[] = "\xA3\xAC";

// Each letter takes one draw from the generator passed by reference, so a change in count shifts
// all that is drawn afterwards.
void AppendLetters(Random& random, Text& out, int count) {
  for (int i = 0; i < count; ++i) out.push_back(static_cast<char>('a' + random.Between(0, 25)));
}

void AppendDigits(Random& random, Text& out, int count) {
  for (int i = 0; i < count; ++i) out.push_back(static_cast<char>('0' + random.Between(0, 9)));
}

// Characters of the first level of GB2312: lead B0 to D7, trail A1 to FE.
void AppendHanzi(Random& random, Text& out, int count) {
  // The lead and the trail byte are drawn in separate statements, which fixes the order of the two
  // draws. Each pass adds two bytes, so count is in characters, not bytes.
  for (int i = 0; i < count; ++i) {
    out.push_back(static_cast<char>(random.Between(0xB0, 0xD7)));
    out.push_back(static_cast<char>(random.Between(0xA1, 0xFE)));
  }
}

// One word of the script: letters for ASCII; hanzi, now and then digits, for GBK.
void AppendWord(Random& random, Text& out, Script script) {
  // A word is at most 12 bytes long: nine letters, six two-byte hanzi or four digits.
  // MakeRunningText relies on this bound, so longer words need a wider margin there.
  if (script == Script::kAscii) {
    AppendLetters(random, out, random.Between(2, 9));
  } else if (random.Between(0, 9) < 7) {
    // Draws 0 to 6 of 0 to 9 lead here, so about seven GBK words in ten are hanzi.
    AppendHanzi(random, out, random.Between(1, 6));
  } else {
    AppendDigits(random, out, random.Between(1, 4));
  }
}

// Running text of about size bytes, cut to exactly size with one-byte filler
// so that it ends on a whole character.
Text MakeRunningText(Script script, size_t size, uint32_t seed) {
  Random random(seed);
  Text out;
  out.reserve(size + 16);
  size_t lineStart = 0;
  // The margin of 16 covers the longest word, 12 bytes, and the longest separator, 2 bytes. A pass
  // that begins at size - 17 therefore ends at size - 3 at most, and the subtraction after the
  // loop cannot wrap. With a size of 16 or less the loop is not entered and the text is filler
  // only.
  while (out.size() + 16 < size) {
    AppendWord(random, out, script);
    // Length is checked only after a whole word, so a line may run past 72 bytes but is not broken
    // inside a character. The line end takes the place of the separator.
    if (out.size() - lineStart > 72) {
      out += "\r\n";
      lineStart = out.size();
    } else if (script == Script::kGbk && random.Between(0, 7) == 0) {
      out += kFullWidthComma;
    } else {
      out += random.Between(0, 9) == 0 ? ", " : " ";
    }
  }
  out.append(size - out.size(), script == Script::kAscii ? 'a' : '0');
  return out;
}

using Key = std::tuple<int, int, size_t>;  // what, variant, size

// The build function runs only when the key is new. It finishes before emplace starts, so it may
// itself call Cached on the same map, as TextWithNeedle does through PlainText. The returned
// reference stays valid while other entries are added, because a std::map does not move its
// elements.
template <typename Value, typename Build>
const Value& Cached(std::map<Key, Value>& cache, Key key, Build build) {
  auto found = cache.find(key);
  if (found == cache.end()) found = cache.emplace(key, build()).first;
  return found->second;
}

// The last argument gives each kind of input its own random sequence for the same script and size.
// The callers use 1 to 8; a new kind should take a number not yet in use. The product is cut to
// its low 32 bits, so the width of size_t does not change the seed.
uint32_t Seed(Script script, size_t size, uint32_t what) {
  return static_cast<uint32_t>(size * 2654435761u) ^ (script == Script::kAscii ? 0x1234567u : 0x7654321u) ^ what;
}

Text MakeReportLog(Script script, size_t size, bool quoted) {
  Random random(Seed(script, size, quoted ? 3 : 2));
  Text out;
  out.reserve(size + 64);
  // Size is tested only between lines, so the last line is complete and the text may run over. The
  // longest line is 40 bytes (a quoted name of 26, two numbers of four digits, blanks and CR LF),
  // so the excess is at most 39 bytes and fits the reserve.
  while (out.size() < size) {
    if (quoted) out += '"';
    if (script == Script::kAscii) {
      for (int words = random.Between(1, 3); words > 0; --words) {
        AppendLetters(random, out, random.Between(3, 8));
        if (words > 1) out += ' ';
      }
    } else {
      AppendHanzi(random, out, random.Between(2, 8));
    }
    if (quoted) out += '"';
    out += ' ';
    AppendDigits(random, out, random.Between(1, 4));
    out += ' ';
    AppendDigits(random, out, random.Between(1, 4));
    out += "\r\n";
  }
  return out;
}

Text MakeHeaderText(Script script, size_t size) {
  Random random(Seed(script, size, 4));
  Text out = "HTTP/1.1 200 OK\r\n";
  out.reserve(size + 128);
  for (int line = 1; out.size() < size; ++line) {
    out += line % 5 == 0 ? "Set-Cookie: " : "X-Field-" + std::to_string(line % 97) + ": ";
    // The value ends with the first whole word that reaches this mark, so it can be some bytes
    // longer than the number drawn.
    const size_t valueEnd = out.size() + static_cast<size_t>(random.Between(10, 60));
    while (out.size() < valueEnd) {
      AppendWord(random, out, script);
      out += ' ';
    }
    out += "\r\n";
  }
  // The empty line closes the header block, as in an HTTP response.
  out += "\r\n";
  return out;
}

// All kinds of text share this map, so the first number of the key must differ for each: 1 to 5
// for the plain kinds, 10 to 12 for the texts with a needle.
std::map<Key, Text> texts;
std::map<Key, FetchPacket> packets;

}  // namespace

const char* ScriptName(Script script) { return script == Script::kAscii ? "ascii" : "gbk"; }

// The view points into constant arrays and stays valid for the whole run. Its length is counted up
// to the closing zero: 14 bytes for ASCII, 8 for GBK.
std::string_view Needle(Script script) { return script == Script::kAscii ? kAsciiNeedle : kGbkNeedle; }

const char* HitName(Hit hit) { return hit == Hit::kEarly ? "early" : hit == Hit::kLate ? "late" : "absent"; }

const Text& PlainText(Script script, size_t size) {
  return Cached(texts, Key{1, static_cast<int>(script), size},
                [&] { return MakeRunningText(script, size, Seed(script, size, 1)); });
}

const Text& TextWithNeedle(Script script, Hit hit, size_t size) {
  return Cached(texts, Key{10 + static_cast<int>(hit), static_cast<int>(script), size}, [&] {
    const std::string_view needle = Needle(script);
    // The absent case is stored as a copy under its own key, holding the same bytes as PlainText.
    if (hit == Hit::kAbsent) return PlainText(script, size);
    // For 1024 bytes of ASCII, the early needle starts at offset 64 and the late one at 1024 - 14
    // - 32 = 978, which leaves 32 bytes after it. The size must be at least the needle's length
    // plus 32, or the late offset wraps round.
    const size_t at = hit == Hit::kEarly ? size / 16 : size - needle.size() - 32;
    // Whole characters on both sides keep the needle on a character start.
    return JoinTexts(MakeRunningText(script, at, Seed(script, size, 5)), needle,
                     MakeRunningText(script, size - at - needle.size(), Seed(script, size, 6)));
  });
}

const Text& ReportLog(Script script, size_t size) {
  return Cached(texts, Key{2, static_cast<int>(script), size}, [&] { return MakeReportLog(script, size, false); });
}

const Text& QuotedLog(Script script, size_t size) {
  return Cached(texts, Key{3, static_cast<int>(script), size}, [&] { return MakeReportLog(script, size, true); });
}

const Text& PaddedText(Script script, size_t size) {
  return Cached(texts, Key{4, static_cast<int>(script), size}, [&] {
    // The GBK blanks take three bytes at each end, which are the six bytes held back from the
    // running text; the ASCII blanks take four in total. The running text begins with a word and
    // ends with filler, so trimming stops at its edges. Sizes here must be at least 6.
    const char* blanks = script == Script::kAscii ? "  " : "\xA1\xA1 ";
    const char* closing = script == Script::kAscii ? "  " : " \xA1\xA1";
    return JoinTexts(std::string_view(blanks), MakeRunningText(script, size - 6, Seed(script, size, 7)),
                     std::string_view(closing));
  });
}

const Text& HeaderText(Script script, size_t size) {
  return Cached(texts, Key{5, static_cast<int>(script), size}, [&] { return MakeHeaderText(script, size); });
}

const FetchPacket& Packet(size_t size) {
  return Cached(packets, Key{6, 0, size}, [&] {
    const Text headers = MakeHeaderText(Script::kAscii, 300);
    // The headers keep roughly the same length at any size, so the body takes up the growth. When
    // size does not exceed the headers and the allowance of 64, the body is still one byte long.
    const size_t rest = headers.size() + 64;
    const Bytes body = MakeRunningText(Script::kGbk, size > rest ? size - rest : 1, Seed(Script::kGbk, size, 8));
    return FetchPacket{body, "a=1;b=2;", "", "", "", headers, Text(kTrueText)};
  });
}

}  // namespace parvane::bench
