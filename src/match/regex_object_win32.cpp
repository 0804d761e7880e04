// The regular-expression object over the platform's "VBScript.RegExp".

// The value layer comes before <windows.h>, whose <commdlg.h> defines FindText
// as a macro for its find dialog; the macro goes again below.
#include "text/values.h"

#include "match/regex_object_win32.h"

#include <utility>

#include "match/automation_win32.h"
#include "match/character_offset.h"
#include "match/match_texts.h"

#undef FindText

namespace parvane {
namespace {

// Only the user-interface thread makes these objects; tests swap the ProgID
// through ScopedRegexProgId.
const wchar_t* regexProgId = texts::kRegExpProgId;

Variant IndexFromOne(int index) { return Variant::Number(static_cast<double>(index) - 1.0); }

}  // namespace

RegexObject::RegexObject() = default;

RegexObject::~RegexObject() {
  // Both references go before apartment_ uninitialises COM.
  engine_.Reset();
  matches_.Reset();
  subject_.clear();
}

bool RegexObject::Search(const Text& pattern, const Text& subject, bool caseSensitive, bool multiline, bool global) {
  engine_.Reset();
  engine_ = CreateAutomationObject(regexProgId);
  ComRef<IDispatch> found;
  // Without an object every call would fail; the texts are not converted
  // for nothing (a whole reply, when the caller then searches it itself).
  if (engine_) {
    PutProperty(engine_.get(), texts::kIgnoreCase, Variant::Logical(!caseSensitive));
    PutProperty(engine_.get(), texts::kMultiline, Variant::Logical(multiline));
    // The platform object has no such member: the write fails and is
    // ignored, so "." keeps away from line breaks.
    PutProperty(engine_.get(), texts::kSingleline, Variant::Logical(true));
    PutProperty(engine_.get(), texts::kGlobal, Variant::Logical(global));
    PutProperty(engine_.get(), texts::kPattern, TextArgument(pattern));
    found = VariantObject(CallMethod(engine_.get(), texts::kExecute, {TextArgument(subject)}));
  }
  matches_ = std::move(found);
  subject_ = subject;
  return static_cast<bool>(matches_);
}

Text RegexObject::GetPattern() const {
  if (!engine_) return {};
  return VariantText(GetProperty(engine_.get(), texts::kPattern));
}

Text RegexObject::ReplaceMatches(const Text& replacement) const {
  return VariantText(CallMethod(engine_.get(), texts::kReplace, {TextArgument(subject_), TextArgument(replacement)}));
}

int RegexObject::MatchCount() const {
  return TruncateToInteger(VariantNumber(GetProperty(matches_.get(), texts::kCount)));
}

ComRef<IDispatch> RegexObject::Match(int matchIndex) const {
  return VariantObject(GetProperty(matches_.get(), texts::kItem, {IndexFromOne(matchIndex)}));
}

Text RegexObject::MatchText(int matchIndex, int* position) const {
  const ComRef<IDispatch> match = Match(matchIndex);
  const Variant raw = GetProperty(match.get(), texts::kValue);
  Text value = VariantText(raw);
  if (position) *position = PositionOf(match.get(), raw, value);
  return value;
}

Text RegexObject::SubmatchText(int matchIndex, int submatchIndex, int* position) const {
  const ComRef<IDispatch> match = Match(matchIndex);
  const ComRef<IDispatch> submatches = VariantObject(GetProperty(match.get(), texts::kSubMatches));
  // A group that took part in no match comes back empty and reads as the empty text.
  const Variant raw = GetProperty(submatches.get(), texts::kItem, {IndexFromOne(submatchIndex)});
  Text value = VariantText(raw);
  if (position) *position = PositionOf(match.get(), raw, value);
  return value;
}

int RegexObject::SubmatchCount() const {
  const ComRef<IDispatch> first = VariantObject(GetProperty(matches_.get(), texts::kItem, {Variant::Integer(0)}));
  const ComRef<IDispatch> submatches = VariantObject(GetProperty(first.get(), texts::kSubMatches));
  return TruncateToInteger(VariantNumber(GetProperty(submatches.get(), texts::kCount)));
}

// "FirstIndex" counts wide characters from 0; the search for the value starts
// at the byte where that character begins in the stored subject, with letter
// case ignored when the engine ignores it. No match, or no value (an index
// out of range, a group that took part in no match), has no position.
int RegexObject::PositionOf(IDispatch* match, const Variant& raw, const Text& value) const {
  if (!match || raw.get().vt == VT_EMPTY) return -1;
  const int firstIndex = TruncateToInteger(VariantNumber(GetProperty(match, texts::kFirstIndex)));
  const bool ignoreCase = VariantLogical(GetProperty(engine_.get(), texts::kIgnoreCase));
  const int matchStart = CharacterByteOffset(subject_, firstIndex);
  // The empty text "occurs" where the match starts; FindText would answer 1.
  if (value.empty()) return matchStart;
  const int found = FindText(subject_, value, matchStart + 1, ignoreCase);
  return found > 0 ? found - 1 : -1;
}

ScopedRegexProgId::ScopedRegexProgId(const wchar_t* progId) : previous_(std::exchange(regexProgId, progId)) {}

ScopedRegexProgId::~ScopedRegexProgId() { regexProgId = previous_; }

}  // namespace parvane
