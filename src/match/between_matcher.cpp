// The own matcher for the text-between pattern: both markers turned into
// fixed runs of tokens, then one pass over the subject.
#include "match/between_matcher.h"

#include <vector>

#include "text/gbk_characters.h"

namespace parvane {
namespace {

enum class TokenKind { kAscii, kDoubleByte, kAnyCharacter, kLineStart, kLineEnd };

// A character is kept with its letter in one case (ASCII letters lower, the
// double-byte area's letters upper), so that a letter matches either case.
struct Token {
  TokenKind kind;
  char first = 0;
  char second = 0;
};

using Tokens = std::vector<Token>;

bool IsLineBreak(char byte) { return byte == '\n' || byte == '\r'; }

char AsciiLower(char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + ('a' - 'A')) : byte; }

char UpperTrail(char lead, char trail) {
  return static_cast<char>(UpperGbkTrail(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)));
}

// The marker as tokens, or nullopt where it holds "|", a backslash or a byte
// that begins no character.
std::optional<Tokens> ParseMarker(std::string_view marker) {
  Tokens tokens;
  for (size_t i = 0; i < marker.size();) {
    const size_t width = GbkCharacterLength(marker, i);
    if (width == 0) return std::nullopt;
    if (width == 1 && (marker[i] == '|' || marker[i] == '\\')) return std::nullopt;
    if (width == 1 && marker[i] == '.') {
      tokens.push_back({TokenKind::kAnyCharacter});
    } else if (width == 1 && marker[i] == '^') {
      tokens.push_back({TokenKind::kLineStart});
    } else if (width == 1 && marker[i] == '$') {
      tokens.push_back({TokenKind::kLineEnd});
    } else if (width == 1) {
      tokens.push_back({TokenKind::kAscii, AsciiLower(marker[i])});
    } else {
      tokens.push_back({TokenKind::kDoubleByte, marker[i], UpperTrail(marker[i], marker[i + 1])});
    }
    i += width;
  }
  return tokens;
}

// The subject stepped character by character; a byte that begins no
// character is one of its own.
class Subject {
 public:
  explicit Subject(std::string_view text) : text_(text) {}

  size_t size() const { return text_.size(); }
  size_t Width(size_t at) const {
    const size_t width = GbkCharacterLength(text_, at);
    return width == 0 ? 1 : width;
  }
  // Whether a line ends at `at`: the subject's end or a line break there.
  bool LineEndsAt(size_t at) const { return at == text_.size() || IsLineBreak(text_[at]); }
  // A line break is one byte and never the second byte of a character, so
  // the byte before a character start tells whether a line starts there.
  bool LineStartsAt(size_t at) const { return at == 0 || IsLineBreak(text_[at - 1]); }

  // Where the tokens, tried at the character start `at`, end; nullopt when
  // they do not match there.
  std::optional<size_t> MatchEnd(const Tokens& tokens, size_t at) const {
    for (const Token& token : tokens) {
      switch (token.kind) {
        case TokenKind::kLineStart:
          if (!LineStartsAt(at)) return std::nullopt;
          break;
        case TokenKind::kLineEnd:
          if (!LineEndsAt(at)) return std::nullopt;
          break;
        case TokenKind::kAnyCharacter:
          if (LineEndsAt(at)) return std::nullopt;
          at += Width(at);
          break;
        // An ASCII byte always is a character of its own, and a lead byte
        // with a valid second byte always is a double-byte character.
        case TokenKind::kAscii:
          if (at == text_.size() || AsciiLower(text_[at]) != token.first) return std::nullopt;
          ++at;
          break;
        case TokenKind::kDoubleByte:
          if (text_.size() - at < 2 || text_[at] != token.first ||
              UpperTrail(text_[at], text_[at + 1]) != token.second) {
            return std::nullopt;
          }
          at += 2;
          break;
      }
    }
    return at;
  }

  std::string_view Bytes(size_t from, size_t to) const { return text_.substr(from, to - from); }

 private:
  std::string_view text_;
};

}  // namespace

std::optional<TextArray> MatchBetween(std::string_view subjectText, std::string_view leftMarker,
                                      std::string_view rightMarker) {
  const std::optional<Tokens> left = ParseMarker(leftMarker);
  const std::optional<Tokens> right = ParseMarker(rightMarker);
  if (!left || !right) return std::nullopt;
  const Subject subject(subjectText);
  TextArray values;
  // The right marker matches nowhere from the end of an earlier left marker
  // up to and including searchedUpTo, a line's end: a left marker that ends
  // in that stretch has no value. Left markers are tried from left to right
  // and all have the same number of characters, so each ends after the
  // earlier ones and only the last stretch searched in vain matters.
  std::optional<size_t> searchedUpTo;
  size_t at = 0;
  while (true) {
    size_t next = at == subject.size() ? at + 1 : at + subject.Width(at);
    const std::optional<size_t> valueStart = subject.MatchEnd(*left, at);
    if (valueStart && !(searchedUpTo && *valueStart <= *searchedUpTo)) {
      // The lazy group: the first place on the line where the right marker follows.
      for (size_t valueEnd = *valueStart;; valueEnd += subject.Width(valueEnd)) {
        if (const std::optional<size_t> matchEnd = subject.MatchEnd(*right, valueEnd)) {
          AppendMember(values, Text(subject.Bytes(*valueStart, valueEnd)));
          // A match that took no character moves the search on by one.
          if (*matchEnd != at) next = *matchEnd;
          break;
        }
        if (subject.LineEndsAt(valueEnd)) {
          searchedUpTo = valueEnd;
          break;
        }
      }
    }
    if (next > subject.size()) break;
    at = next;
  }
  return values;
}

}  // namespace parvane
