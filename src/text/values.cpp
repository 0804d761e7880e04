// The text, byte-string and array operations of the value layer. A search
// finds matches of the bytes and keeps the first that begins a character
// (never a second byte of a double-byte character, lead byte 0x80 or above);
// other scans step over a double-byte character as one unit. Results are
// built by appending runs of bytes.
#include "text/values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "text/fatal_error.h"
#include "text/gbk_characters.h"
#include "text/texts.h"

namespace parvane {

const char kTrueText[] = "\xD5\xE6";   // 真
const char kFalseText[] = "\xBC\xD9";  // 假

namespace {

constexpr size_t kNone = std::string_view::npos;

unsigned char ByteAt(std::string_view text, size_t i) { return static_cast<unsigned char>(text[i]); }

bool IsLeadByte(unsigned char byte) { return byte >= 0x80; }

// The width of the character that begins at i: two bytes for a lead byte
// that has a byte after it, else one.
size_t CharWidth(std::string_view text, size_t i) { return IsLeadByte(ByteAt(text, i)) && i + 1 < text.size() ? 2 : 1; }

bool IsAsciiLetter(unsigned char byte) { return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'); }
unsigned char AsciiLower(unsigned char byte) { return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte; }
unsigned char AsciiUpper(unsigned char byte) { return byte >= 'a' && byte <= 'z' ? byte - ('a' - 'A') : byte; }

// Bytes equal, or with ignoreCase the ASCII letters of either case; this is
// applied byte by byte, second bytes of double-byte characters included.
bool BytesMatch(const char* a, std::string_view sought, bool ignoreCase) {
  if (!ignoreCase) return std::memcmp(a, sought.data(), sought.size()) == 0;
  for (size_t i = 0; i < sought.size(); ++i) {
    if (AsciiLower(static_cast<unsigned char>(a[i])) != AsciiLower(static_cast<unsigned char>(sought[i]))) return false;
  }
  return true;
}

// A byte-level search for one sought text (not empty), made once and run
// from several starting points. A sought text of up to three bytes, or a
// very long one, is found by looking for its first byte with memchr. Others
// are found Horspool's way over pairs of bytes: the pair under the end of
// the window tells how far the window may move, and where that pair occurs
// nowhere in sought (the common case) it moves by the length of sought less
// one, in a tight loop whose next step does not wait for the bytes it read.
// With ignoreCase the ASCII letters are folded on both sides.
class ByteSearch {
 public:
  ByteSearch(std::string_view sought, bool ignoreCase) : sought_(sought), ignoreCase_(ignoreCase) {
    const size_t m = sought.size();
    byPairs_ = m >= 4 && m <= 256;
    if (!byPairs_) return;
    // pairEnd_[h]: the last index i (1 to m - 2) where the pair of bytes of
    // sought ending at i hashes to h, or 0; endShift_: how far the window
    // moves when the end pair matched but sought did not.
    std::memset(pairEnd_, 0, sizeof pairEnd_);
    for (size_t i = 1; i + 1 < m; ++i) pairEnd_[SoughtPair(i)] = static_cast<uint8_t>(i);
    endShift_ = m - 1 - pairEnd_[SoughtPair(m - 1)];
    pairEnd_[SoughtPair(m - 1)] = static_cast<uint8_t>(m - 1);
  }

  // The first position at or after from where the bytes of the text match
  // sought, or kNone.
  size_t Next(std::string_view text, size_t from) const {
    if (sought_.size() > text.size() || from > text.size() - sought_.size()) return kNone;
    if (!byPairs_) return NextByFirstByte(text, from);
    return ignoreCase_ ? NextByPairs<true>(text, from) : NextByPairs<false>(text, from);
  }

 private:
  template <bool kFold>
  static unsigned char Fold(unsigned char byte) {
    return kFold ? AsciiLower(byte) : byte;
  }
  // A pair of bytes as one byte; the second byte follows from the hash and
  // the first, so a pair that hashes like sought's end pair and whose first
  // byte matches is the end pair.
  template <bool kFold>
  static uint8_t PairHash(unsigned char first, unsigned char second) {
    return static_cast<uint8_t>(Fold<kFold>(second) - (Fold<kFold>(first) << 3));
  }
  uint8_t SoughtPair(size_t i) const {
    return ignoreCase_ ? PairHash<true>(ByteAt(sought_, i - 1), ByteAt(sought_, i))
                       : PairHash<false>(ByteAt(sought_, i - 1), ByteAt(sought_, i));
  }

  size_t NextByFirstByte(std::string_view text, size_t from) const {
    const size_t last = text.size() - sought_.size();  // the last window
    const unsigned char first = ByteAt(sought_, 0);
    for (size_t at = from; at <= last; ++at) {
      if (!ignoreCase_ || !IsAsciiLetter(first)) {
        const void* hit = std::memchr(text.data() + at, first, last - at + 1);
        if (!hit) return kNone;
        at = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
      } else if (AsciiLower(ByteAt(text, at)) != AsciiLower(first)) {
        continue;
      }
      // The first byte has matched; a one-byte sought text needs no more.
      if (sought_.size() == 1 || BytesMatch(text.data() + at, sought_, ignoreCase_)) return at;
    }
    return kNone;
  }

  template <bool kFold>
  size_t NextByPairs(std::string_view text, size_t from) const {
    const size_t reach = sought_.size() - 1;  // from the window's first byte to its last
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    // end: the text position under the last byte of sought.
    for (size_t end = from + reach; end < text.size();) {
      const uint8_t at = pairEnd_[PairHash<kFold>(bytes[end - 1], bytes[end])];
      if (at == 0) {
        end += reach;
      } else if (at < reach) {
        end += reach - at;
      } else {
        if (BytesMatch(text.data() + end - reach, sought_, kFold)) return end - reach;
        end += endShift_;
      }
    }
    return kNone;
  }

  std::string_view sought_;
  bool ignoreCase_;
  bool byPairs_ = false;
  size_t endShift_ = 0;
  uint8_t pairEnd_[256];
};

// Whether byte at begins a character when the characters are stepped from
// the character start `from`: the byte after a byte below 0x80 always begins
// one, so what counts is whether an even number of lead bytes stand right
// before it.
bool IsCharacterStart(std::string_view text, size_t from, size_t at) {
  size_t run = at;
  while (run > from && IsLeadByte(ByteAt(text, run - 1))) --run;
  return (at - run) % 2 == 0;
}

// The position of the first match of sought at a character start reached by
// stepping from the character start `from`, or kNone. Byte-level matches on
// a second byte are passed over; the byte after one begins a character.
// Each byte before the result is looked back over at most once, so apart
// from the matching itself the scan is linear.
size_t FindFrom(std::string_view text, const ByteSearch& search, size_t from) {
  for (size_t start = from;;) {
    const size_t hit = search.Next(text, start);
    if (hit == kNone || IsCharacterStart(text, start, hit)) return hit;
    start = hit + 1;
  }
}

size_t OffsetOf(int start) { return start < 1 ? 0 : static_cast<size_t>(start) - 1; }

bool IsBlankAt(std::string_view text, size_t i) {
  return ByteAt(text, i) == 0x20 || (ByteAt(text, i) == 0xA1 && i + 1 < text.size() && ByteAt(text, i + 1) == 0xA1);
}

// One character as a number for the case-blind comparison, ordered as its
// bytes are: the first byte above the second, and a character of one byte (a
// lone lead byte at the end of the text too) before every two-byte character
// with the same first byte. ASCII letters and the letters of the double-byte
// area are folded to upper case first.
unsigned FoldedChar(std::string_view text, size_t i, size_t width) {
  if (width == 1) return static_cast<unsigned>(AsciiUpper(ByteAt(text, i))) << 9;
  const unsigned lead = ByteAt(text, i), trail = ByteAt(text, i + 1);
  const unsigned folded = UpperGbkTrail(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
  return (lead << 9) | (folded + 1);
}

int Sign(long long difference) { return difference < 0 ? -1 : difference > 0 ? 1 : 0; }

// Full-width digits, signs and letters and a few symbols as their one-byte
// forms, so that a number written in full-width characters reads as one.
Text NarrowFullWidth(std::string_view text) {
  Text out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t width = CharWidth(text, i);
    if (width == 2) {
      const unsigned char lead = ByteAt(text, i), trail = ByteAt(text, i + 1);
      char narrow = 0;
      if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) narrow = static_cast<char>(trail - 0x80);
      if (lead == 0xA1 && trail == 0xA1) narrow = ' ';
      if (lead == 0xA1 && trail == 0xAB) narrow = '~';
      if (lead == 0xA1 && (trail == 0xEE || trail == 0xEF)) narrow = '*';
      if (narrow) {
        out.push_back(narrow);
        i += 2;
        continue;
      }
    }
    out.append(text.substr(i, width));
    i += width;
  }
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The number at the start of text as strtod reads it in the C locale
// (decimal forms only), or 0 when there is none.
double ReadLeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t mantissa = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  const size_t integerEnd = i;
  size_t fractionBegin = i;
  if (i < text.size() && text[i] == '.') {
    fractionBegin = ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
  }
  if (integerEnd == mantissa && i == fractionBegin) return 0;  // no digit at all
  size_t end = i;
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    bool negativeExponent = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
    if (j < text.size() && IsDigit(text[j])) {
      for (; j < text.size() && IsDigit(text[j]); ++j) {
        if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
      }
      if (negativeExponent) exponent = -exponent;
      end = j;
    }
  }
  double value = 0;
  const auto [ptr, ec] = std::from_chars(text.data() + mantissa, text.data() + end, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: infinity or 0, by the decimal
    // order of the first significant digit.
    const std::string_view integer = text.substr(mantissa, integerEnd - mantissa);
    const std::string_view fraction = text.substr(fractionBegin, i - fractionBegin);
    const size_t firstInteger = integer.find_first_not_of('0');
    const long long order = firstInteger != kNone ? static_cast<long long>(integer.size() - firstInteger) - 1
                                                  : -static_cast<long long>(fraction.find_first_not_of('0')) - 1;
    value = order + exponent > 0 ? HUGE_VAL : 0.0;
  } else if (ec != std::errc() || ptr != text.data() + end) {
    value = 0;
  }
  return negative ? -value : value;
}

}  // namespace

// ---- texts

int TextLength(std::string_view text) { return static_cast<int>(text.size()); }

bool TextEquals(std::string_view a, std::string_view b) { return a == b; }

int CompareText(std::string_view a, std::string_view b, bool caseSensitive) {
  if (caseSensitive) return Sign(a.compare(b));
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const size_t widthA = CharWidth(a, i), widthB = CharWidth(b, j);
    const unsigned ca = FoldedChar(a, i, widthA), cb = FoldedChar(b, j, widthB);
    if (ca != cb) return ca < cb ? -1 : 1;
    i += widthA;
    j += widthB;
  }
  return Sign(static_cast<long long>(a.size() - i) - static_cast<long long>(b.size() - j));
}

Text TextLeft(std::string_view text, int n) {
  if (n <= 0) return {};
  return Text(text.substr(0, static_cast<size_t>(n)));
}

Text TextRight(std::string_view text, int n) {
  if (n <= 0) return {};
  const size_t count = std::min(static_cast<size_t>(n), text.size());
  return Text(text.substr(text.size() - count));
}

Text TextMiddle(std::string_view text, int start, int n) {
  if (start < 1 || static_cast<size_t>(start) > text.size() || n <= 0) return {};
  return Text(text.substr(static_cast<size_t>(start) - 1, static_cast<size_t>(n)));
}

int FindText(std::string_view text, std::string_view sought, int start, bool ignoreCase) {
  const size_t offset = OffsetOf(start);
  if (offset >= text.size()) return -1;
  if (sought.empty()) return 1;
  const size_t hit = FindFrom(text, ByteSearch(sought, ignoreCase), offset);
  return hit == kNone ? -1 : static_cast<int>(hit) + 1;
}

Text ToLower(std::string_view text) {
  Text out(text);
  for (size_t i = 0; i < out.size(); i += CharWidth(out, i)) {
    out[i] = static_cast<char>(AsciiLower(ByteAt(out, i)));
  }
  return out;
}

// Only the tail of space and A1 bytes can hold the trailing blanks, so the
// characters are stepped from the first character start in that tail
// instead of from the front: the text between is copied, never scanned.
Text TrimBlanks(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size() && IsBlankAt(text, begin)) begin += ByteAt(text, begin) == 0x20 ? 1 : 2;
  size_t tail = text.size();
  while (tail > begin && (ByteAt(text, tail - 1) == 0x20 || ByteAt(text, tail - 1) == 0xA1)) --tail;
  size_t end = text.size();
  if (tail < text.size()) {
    // The character before the tail is no blank: its last byte is neither
    // 0x20 nor A1, or it is a double-byte character whose lead byte stands
    // right before the tail and is not A1.
    size_t i = IsCharacterStart(text, begin, tail) ? tail : tail + 1;
    size_t blankRun = kNone;  // where the current run of blanks begins
    while (i < text.size()) {
      if (IsBlankAt(text, i)) {
        if (blankRun == kNone) blankRun = i;
        i += ByteAt(text, i) == 0x20 ? 1 : 2;
      } else {
        blankRun = kNone;
        i += CharWidth(text, i);
      }
    }
    if (blankRun != kNone) end = blankRun;
  }
  return Text(text.substr(begin, end - begin));
}

Text ReplaceAt(std::string_view text, int start, int count, std::optional<std::string_view> replacement) {
  const size_t pos = std::min(OffsetOf(start), text.size());
  const size_t removed = count > 0 ? std::min(static_cast<size_t>(count), text.size() - pos) : 0;
  Text out;
  out.reserve(text.size() - removed + (replacement ? replacement->size() : 0));
  out.append(text.substr(0, pos));
  if (replacement) out.append(*replacement);
  out.append(text.substr(pos + removed));
  return out;
}

Text ReplaceSubtext(std::string_view text, std::string_view find, std::string_view replacement, int start,
                    std::optional<int> count, bool caseSensitive) {
  const size_t offset = OffsetOf(start);
  if (text.empty() || find.empty() || offset >= text.size() || count == 0) return Text(text);
  Text out;
  out.reserve(text.size());
  // A negative count never counts down to 0, so it replaces every occurrence.
  int left = count.value_or(-1);
  const ByteSearch search(find, !caseSensitive);
  size_t copied = 0, from = offset;
  while (left != 0) {
    const size_t hit = FindFrom(text, search, from);
    if (hit == kNone) break;
    out.append(text.substr(copied, hit - copied));
    out.append(replacement);
    copied = from = hit + find.size();
    if (left > 0) --left;
  }
  out.append(text.substr(copied));
  return out;
}

TextArray SplitText(std::string_view text, std::string_view delimiter, std::optional<int> maxCount) {
  TextArray pieces;
  const bool limited = maxCount.has_value();
  int left = limited ? std::max(*maxCount, 0) : 0;
  if (text.empty() || (limited && left == 0)) return pieces;
  if (delimiter.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  const ByteSearch search(delimiter, false);
  size_t piece = 0;
  while (true) {
    const size_t hit = FindFrom(text, search, piece);
    if (hit == kNone) break;
    pieces.emplace_back(text.substr(piece, hit - piece));
    piece = hit + delimiter.size();
    if (limited && --left == 0) return pieces;
  }
  if (piece < text.size()) pieces.emplace_back(text.substr(piece));
  return pieces;
}

double TextToNumber(std::string_view text) { return ReadLeadingNumber(NarrowFullWidth(text)); }

Text ToText(int value) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return Text(digits, result.ptr);
}

Text ToText(std::string_view bytes) { return Text(bytes.substr(0, bytes.find('\0'))); }

Bytes TextToBytes(std::string_view text) { return Bytes(text); }

Text BlankText(int n) { return n < 1 ? Text() : Text(static_cast<size_t>(n), ' '); }

// ---- byte strings

int BytesLength(std::string_view bytes) { return static_cast<int>(bytes.size()); }

bool BytesEqual(std::string_view a, std::string_view b) { return a == b; }

Bytes BytesLeft(std::string_view bytes, int n) {
  if (n <= 0) return {};
  return Bytes(bytes.substr(0, static_cast<size_t>(n)));
}

Bytes BlankBytes(int n) { return n <= 0 ? Bytes() : Bytes(static_cast<size_t>(n), '\0'); }

// ---- arrays

void RaiseMemberIndexError(int index, int count) {
  (void)count;
  if (index < 1) RaiseFatalError(4, texts::kIndexBelowOne);
  RaiseFatalError(1, texts::kIndexAboveCount);
}

}  // namespace parvane
