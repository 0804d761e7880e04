// Fuzz target: the own text-between matcher against a plain reference that
// reads the pattern ExtractBetween builds and tries it at every character,
// with the lazy group taking one character more at a time. Input: the left
// marker, the right marker, each ended by a zero byte, then the subject
// (zero bytes left out).
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "match/between_matcher.h"
#include "match/regex_escape.h"
#include "text/values.h"

namespace {

using namespace parvane;

// ---- characters: a GBK double-byte character, or any other single byte

unsigned char At(std::string_view text, size_t i) { return static_cast<unsigned char>(text[i]); }

std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (size_t i = 0; i < text.size();) {
    const bool lead = At(text, i) >= 0x81 && At(text, i) <= 0xFE;
    const bool trail =
        i + 1 < text.size() && At(text, i + 1) >= 0x40 && At(text, i + 1) <= 0xFE && At(text, i + 1) != 0x7F;
    const size_t width = lead && trail ? 2 : 1;
    characters.push_back(text.substr(i, width));
    i += width;
  }
  return characters;
}

bool IsWholeCharacter(std::string_view c) { return c.size() == 2 || At(c, 0) < 0x80; }

bool IsLineBreak(std::string_view c) { return c == "\n" || c == "\r"; }

// Letters match in either case: the ASCII letters and the double-byte
// letters that GBK holds in both cases, as runs of lower-case characters
// and where their upper-case forms begin.
struct CaseRun {
  unsigned char lead, lowFirst, lowLast, upFirst;
};
constexpr CaseRun kCaseRuns[] = {
    {0xA3, 0xE1, 0xFA, 0xC1},  // full-width Latin
    {0xA6, 0xC1, 0xD8, 0xA1},  // Greek
    {0xA7, 0xD1, 0xF1, 0xA1},  // Cyrillic
    {0xA2, 0xA1, 0xAA, 0xF1},  // Roman numerals
};

Text Upper(std::string_view c) {
  Text upper(c);
  if (upper.size() == 1 && upper[0] >= 'a' && upper[0] <= 'z') upper[0] = static_cast<char>(upper[0] - 32);
  if (upper.size() != 2) return upper;
  for (const CaseRun& run : kCaseRuns) {
    const unsigned char trail = At(c, 1);
    if (At(c, 0) == run.lead && trail >= run.lowFirst && trail <= run.lowLast) {
      upper[1] = static_cast<char>(run.upFirst + (trail - run.lowFirst));
    }
  }
  return upper;
}

// ---- the pattern: escaped left marker, "(.*?)", escaped right marker

enum class Kind { kLiteral, kAny, kLineStart, kLineEnd, kLazyGroup };
struct Item {
  Kind kind;
  Text character;  // a literal's upper-case form
};

// nullopt for what the matcher leaves out: "|", a backslash before anything
// but the nine escaped characters, one of the nine without a backslash
// outside the group (a quantifier, a class or a group of its own), or a byte
// that is no GBK character.
std::optional<std::vector<Item>> ReadPattern(std::string_view pattern) {
  const std::vector<std::string_view> characters = Characters(pattern);
  std::vector<Item> items;
  for (size_t k = 0; k < characters.size(); ++k) {
    const std::string_view c = characters[k];
    if (!IsWholeCharacter(c) || c == "|") return std::nullopt;
    if (c == "\\") {
      if (k + 1 == characters.size() || characters[k + 1].size() != 1 ||
          Text("?*+[](){}").find(characters[k + 1]) == Text::npos) {
        return std::nullopt;
      }
      items.push_back({Kind::kLiteral, Upper(characters[++k])});
    } else if (c == "(" && k + 4 < characters.size() && characters[k + 1] == "." && characters[k + 2] == "*" &&
               characters[k + 3] == "?" && characters[k + 4] == ")") {
      items.push_back({Kind::kLazyGroup, {}});
      k += 4;
    } else if (c.size() == 1 && Text("?*+[](){}").find(c) != Text::npos) {
      return std::nullopt;
    } else if (c == ".") {
      items.push_back({Kind::kAny, {}});
    } else if (c == "^") {
      items.push_back({Kind::kLineStart, {}});
    } else if (c == "$") {
      items.push_back({Kind::kLineEnd, {}});
    } else {
      items.push_back({Kind::kLiteral, Upper(c)});
    }
  }
  return items;
}

struct Found {
  size_t end;                   // character index after the match
  size_t groupBegin, groupEnd;  // the lazy group's characters
};

class Reference {
 public:
  Reference(std::string_view subject, std::vector<Item> items) : s_(Characters(subject)), items_(std::move(items)) {
    for (std::string_view c : s_) upper_.push_back(Upper(c));
  }

  // The values of every match, the search going on after each match, one
  // character further after a match that took none.
  TextArray Values() const {
    TextArray values;
    for (size_t from = 0; from <= s_.size();) {
      std::optional<Found> found;
      size_t start = from;
      while (start <= s_.size() && !(found = MatchFrom(0, start, {}))) ++start;
      if (!found) break;
      Text value;
      for (size_t k = found->groupBegin; k < found->groupEnd; ++k) value += s_[k];
      values.push_back(value);
      from = found->end == start ? found->end + 1 : found->end;
    }
    return values;
  }

 private:
  bool LineStart(size_t at) const { return at == 0 || IsLineBreak(s_[at - 1]); }
  bool LineEnd(size_t at) const { return at == s_.size() || IsLineBreak(s_[at]); }

  std::optional<Found> MatchFrom(size_t item, size_t at, Found found) const {
    if (item == items_.size()) return Found{at, found.groupBegin, found.groupEnd};
    const Item& it = items_[item];
    switch (it.kind) {
      case Kind::kLiteral:
        if (at == s_.size() || upper_[at] != it.character) return std::nullopt;
        return MatchFrom(item + 1, at + 1, found);
      case Kind::kAny:
        if (LineEnd(at)) return std::nullopt;
        return MatchFrom(item + 1, at + 1, found);
      case Kind::kLineStart:
        return LineStart(at) ? MatchFrom(item + 1, at, found) : std::nullopt;
      case Kind::kLineEnd:
        return LineEnd(at) ? MatchFrom(item + 1, at, found) : std::nullopt;
      case Kind::kLazyGroup:
        // Fewest characters first; none of them a line break.
        for (size_t end = at;; ++end) {
          if (auto rest = MatchFrom(item + 1, end, Found{0, at, end})) return rest;
          if (LineEnd(end)) return std::nullopt;
        }
    }
    return std::nullopt;
  }

  std::vector<std::string_view> s_;
  std::vector<Text> upper_;  // each character of s_ in upper case
  std::vector<Item> items_;
};

std::optional<TextArray> ReferenceValues(std::string_view subject, std::string_view left, std::string_view right) {
  std::optional<std::vector<Item>> items =
      ReadPattern(JoinTexts(EscapeRegexText(left), "(.*?)", EscapeRegexText(right)));
  if (!items) return std::nullopt;
  return Reference(subject, std::move(*items)).Values();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const Text left = input.NextText();
  const Text right = input.NextText();
  const Bytes rest = input.Rest();
  const Text subject = fuzz::TextOf(reinterpret_cast<const uint8_t*>(rest.data()), rest.size());

  const std::optional<TextArray> got = MatchBetween(subject, left, right);
  const std::optional<TextArray> wanted = ReferenceValues(subject, left, right);
  fuzz::ExpectEqual(got.has_value(), wanted.has_value(), "markers the matcher takes");
  if (got && wanted) fuzz::ExpectEqual(*got, *wanted, "values between the markers");
  return 0;
}
