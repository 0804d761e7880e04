// The reference text operations: each follows its rules literally, one byte
// or one character at a time.
#include "reference_text.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace parvane::fuzz::reference {
namespace {

// The cast matters where plain char is signed: byte 0xA1 would otherwise be negative and fail a
// test such as >= 0x80. The index is not checked here, so callers keep i inside the text.
unsigned char At(std::string_view text, size_t i) { return static_cast<unsigned char>(text[i]); }

// Such a byte opens a two-byte character. The scans below step over both bytes, since the second
// may look like an ASCII letter or delimiter.
bool IsLead(unsigned char byte) { return byte >= 0x80; }

unsigned char Lower(unsigned char byte) { return byte >= 'A' && byte <= 'Z' ? byte + 32 : byte; }

// Whether the bytes at p equal sought; with ignoreCase the letters A to Z
// and a to z also match their other case, byte by byte.
bool MatchesAt(std::string_view text, size_t p, std::string_view sought, bool ignoreCase) {
  // Reads sought.size() bytes from p unchecked, so callers first make sure that p + sought.size()
  // is within the text.
  for (size_t k = 0; k < sought.size(); ++k) {
    const unsigned char a = At(text, p + k), b = At(sought, k);
    if (a == b) continue;
    if (!ignoreCase || Lower(a) != Lower(b)) return false;
  }
  return true;
}

// Turns a position counted from 1 into an index; anything below 1 means the first byte.
size_t Offset(int start) { return start < 1 ? 0 : static_cast<size_t>(start - 1); }

// A blank is a space or the full-width space, the pair 0xA1 0xA1. A lone 0xA1 at the end is not
// one.
bool BlankAt(std::string_view text, size_t i) {
  return At(text, i) == 0x20 || (At(text, i) == 0xA1 && i + 1 < text.size() && At(text, i + 1) == 0xA1);
}

}  // namespace

// Returns a position counted from 1, or -1. Only character starts are tried: seeking "A" in the
// bytes 0x81 0x41 0x41 gives 3, because the first 0x41 belongs to the pair.
int FindText(std::string_view text, std::string_view sought, int start, bool ignoreCase) {
  const size_t o = Offset(start);
  if (o >= text.size()) return -1;
  // Comes after the range test, so an empty sought gives 1 whatever the start, but -1 in an empty
  // text.
  if (sought.empty()) return 1;
  size_t p = o;
  while (p + sought.size() <= text.size()) {
    if (MatchesAt(text, p, sought, ignoreCase)) return static_cast<int>(p) + 1;
    if (IsLead(At(text, p))) {
      if (p == text.size() - 1) return -1;
      p += 2;
    } else {
      p += 1;
    }
  }
  return -1;
}

TextArray SplitText(std::string_view text, std::string_view delimiter, std::optional<int> maxCount) {
  TextArray pieces;
  const bool limited = maxCount.has_value();
  // A limit of zero or less yields no pieces at all; an absent limit yields every piece.
  int left = limited && *maxCount > 0 ? *maxCount : 0;
  if (text.empty() || (limited && left == 0)) return pieces;
  if (delimiter.empty()) return {Text(text)};
  size_t p = 0, piece = 0;
  while (p + delimiter.size() <= text.size()) {
    if (MatchesAt(text, p, delimiter, false)) {
      pieces.emplace_back(text.substr(piece, p - piece));
      p += delimiter.size();
      piece = p;
      // The rest is dropped once the limit is reached: "a,b,c" with a limit of 2 gives "a" and
      // "b".
      if (limited && --left == 0) return pieces;
    } else if (IsLead(At(text, p))) {
      if (p == text.size() - 1) break;
      p += 2;
    } else {
      p += 1;
    }
  }
  // A delimiter at the very end adds no empty last piece: "a,," gives "a" and "".
  if (piece < text.size()) pieces.emplace_back(text.substr(piece));
  return pieces;
}

Text ReplaceSubtext(std::string_view text, std::string_view find, std::string_view replacement, int start,
                    std::optional<int> count, bool caseSensitive) {
  const size_t o = Offset(start);
  if (text.empty() || find.empty() || o >= text.size() || count == 0) return Text(text);
  Text out(text.substr(0, o));
  const bool limited = count.has_value();
  int left = count.value_or(0);
  size_t p = o;
  while (p + find.size() <= text.size() && !(limited && left == 0)) {
    if (MatchesAt(text, p, find, !caseSensitive)) {
      out.append(replacement);
      // The scan goes on behind the match in the source, so replaced text is never searched again:
      // "aaa" with "aa" turned into "a" gives "aa".
      p += find.size();
      if (limited) --left;
    } else {
      const size_t width = IsLead(At(text, p)) ? 2 : 1;
      out.append(text.substr(p, width));
      p += width;
    }
  }
  // A lead byte at the end moves p one past the size, where substr would throw; hence the test.
  if (p < text.size()) out.append(text.substr(p));
  return out;
}

Text TrimBlanks(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && BlankAt(text, i)) i += At(text, i) == 0x20 ? 1 : 2;
  const size_t begin = i;
  // Start of the blank run still open. The scan goes forwards because, from the end, a second byte
  // can't be told from a character of its own. Any other character closes the run, so " a b  "
  // keeps "a b".
  size_t runStart = std::string_view::npos;
  while (i < text.size()) {
    if (BlankAt(text, i)) {
      if (runStart == std::string_view::npos) runStart = i;
      i += At(text, i) == 0x20 ? 1 : 2;
    } else {
      runStart = std::string_view::npos;
      i += IsLead(At(text, i)) ? 2 : 1;
    }
  }
  const size_t end = runStart == std::string_view::npos ? text.size() : runStart;
  return Text(text.substr(begin, end - begin));
}

Text ToLower(std::string_view text) {
  Text out(text);
  for (size_t i = 0; i < out.size();) {
    if (IsLead(At(out, i))) {
      // The second byte stays as it is, even when its value is that of a capital letter.
      i += 2;
    } else {
      out[i] = static_cast<char>(Lower(At(out, i)));
      i += 1;
    }
  }
  return out;
}

Text ReplaceAt(std::string_view text, int start, int count, std::optional<std::string_view> replacement) {
  // Wider than int, so subtracting 1 from the lowest start can't overflow. The position is then
  // held within the text, and a start past the end appends.
  long long pos = static_cast<long long>(start) - 1;
  if (pos < 0) pos = 0;
  if (pos > static_cast<long long>(text.size())) pos = static_cast<long long>(text.size());
  Text out(text);
  if (count > 0) {
    const long long removed = std::min<long long>(count, static_cast<long long>(text.size()) - pos);
    out.erase(static_cast<size_t>(pos), static_cast<size_t>(removed));
  }
  // Without a replacement the call only deletes. "abcdef" with start 2, count 3 and "X" gives
  // "aXef".
  if (replacement) out.insert(static_cast<size_t>(pos), *replacement);
  return out;
}

Text TextLeft(std::string_view text, int n) {
  if (n <= 0) return {};
  return Text(text.substr(0, std::min<size_t>(static_cast<size_t>(n), text.size())));
}

Text TextRight(std::string_view text, int n) {
  if (n <= 0) return {};
  const size_t count = std::min<size_t>(static_cast<size_t>(n), text.size());
  return Text(text.substr(text.size() - count));
}

// Counts bytes, not characters. Unlike ReplaceAt, a start below 1 or past the end gives an empty
// text.
Text TextMiddle(std::string_view text, int start, int n) {
  if (start < 1 || static_cast<size_t>(start) > text.size() || n <= 0) return {};
  Text out;
  for (size_t i = static_cast<size_t>(start) - 1; i < text.size() && out.size() < static_cast<size_t>(n); ++i) {
    out.push_back(text[i]);
  }
  return out;
}

std::optional<double> TextToNumber(std::string_view text) {
  std::string narrow;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = At(text, i);
    if (IsLead(lead) && i + 1 < text.size()) {
      const unsigned char trail = At(text, i + 1);
      // Full-width forms lie 0x80 above their ASCII byte: 0xA3 0xB1 becomes 0x31, the digit 1.
      // Pairs with no narrow form are copied whole.
      if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) narrow.push_back(static_cast<char>(trail - 0x80));
      else if (lead == 0xA1 && trail == 0xA1) narrow.push_back(' ');
      else if (lead == 0xA1 && trail == 0xAB) narrow.push_back('~');
      else if (lead == 0xA1 && (trail == 0xEE || trail == 0xEF)) narrow.push_back('*');
      else narrow.append(text.substr(i, 2));
      i += 2;
    } else {
      narrow.push_back(static_cast<char>(lead));
      i += 1;
    }
  }
  // Forms strtod reads that are not a sign, digits, a point and an exponent.
  size_t k = 0;
  while (k < narrow.size() && (narrow[k] == ' ' || (narrow[k] >= '\t' && narrow[k] <= '\r'))) ++k;
  // strtod takes a sign before the refused forms too, so it is stepped over first: "-0x10" is
  // refused like "0x10".
  if (k < narrow.size() && (narrow[k] == '+' || narrow[k] == '-')) ++k;
  if (k < narrow.size() &&
      (Lower(static_cast<unsigned char>(narrow[k])) == 'i' || Lower(static_cast<unsigned char>(narrow[k])) == 'n')) {
    return std::nullopt;
  }
  if (k + 1 < narrow.size() && narrow[k] == '0' && Lower(static_cast<unsigned char>(narrow[k + 1])) == 'x') {
    return std::nullopt;
  }
  // Gives 0 when no number can be read, and ignores whatever follows the number.
  return std::strtod(narrow.c_str(), nullptr);
}

Line ReadLine(std::string_view bytes, size_t at) {
  size_t i = at;
  size_t lastCharacter = std::string_view::npos;
  while (i < bytes.size()) {
    const unsigned char byte = At(bytes, i);
    if (byte == 0x0A || byte == 0x00 || byte == 0x1A) break;
    lastCharacter = i;
    i += IsLead(byte) ? 2 : 1;
  }
  // A lead byte as the last byte carries i one past the end; both the line's length and next rely
  // on this bound.
  if (i > bytes.size()) i = bytes.size();
  Line line;
  line.text = Text(bytes.substr(at, i - at));
  // A carriage return that is a character of its own, not a second byte.
  if (lastCharacter != std::string_view::npos && At(bytes, lastCharacter) == 0x0D) line.text.pop_back();
  // Only LF is stepped past. At a 0x00 or 0x1A next stays in front of that byte, so a caller
  // looping over lines must step over it or get the same position again.
  line.next = i < bytes.size() && At(bytes, i) == 0x0A ? i + 1 : i;
  return line;
}

}  // namespace parvane::fuzz::reference
