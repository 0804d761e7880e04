#pragma once
// RegexObject drives the scripting engine's regular-expression object
// ("VBScript.RegExp") through late-bound Automation calls by member name.
//
// Match and submatch indices count from 1 here and from 0 on the platform.
// Nothing raises and nothing shows a message: a platform call that fails
// gives an empty result (empty text, 0, no object) and the operation goes on.
// Each object initialises COM for its thread when it is made and balances
// that when it goes; it lives on one thread and is never copied.

#include <windows.h>
#include <oaidl.h>

#include "holders/com_holders_win32.h"
#include "text/values.h"

namespace parvane {

class RegexObject {
 public:
  RegexObject();
  ~RegexObject();
  RegexObject(const RegexObject&) = delete;
  RegexObject& operator=(const RegexObject&) = delete;

  // Creates the platform object anew, sets the options and the pattern and
  // runs it over subject. True when the platform handed back a match
  // collection, also one that holds no match.
  bool Search(const Text& pattern, const Text& subject, bool caseSensitive = false, bool multiline = true,
              bool global = true);
  // Whether the last Search could create the platform object: false where
  // the scripting component is missing, switched off or not registered;
  // true also when the object then rejected the pattern.
  bool EngineCreated() const { return static_cast<bool>(engine_); }
  Text GetPattern() const;
  // The platform's "Replace" over the subject of the last Search.
  Text ReplaceMatches(const Text& replacement) const;
  int MatchCount() const;
  // position, when passed, receives the byte offset (from 0) in the stored
  // subject of the first occurrence of the returned text at or after the
  // start of the match (an empty text: the start itself); -1 when there is
  // no such match or group value. An index out of range gives the empty text.
  Text MatchText(int matchIndex, int* position = nullptr) const;
  Text SubmatchText(int matchIndex, int submatchIndex, int* position = nullptr) const;
  // The number of capture groups, read from the first match; 0 without one.
  int SubmatchCount() const;

 private:
  ComRef<IDispatch> Match(int matchIndex) const;
  int PositionOf(IDispatch* match, const Variant& raw, const Text& value) const;

  ComApartment apartment_;
  ComRef<IDispatch> engine_;
  ComRef<IDispatch> matches_;
  Text subject_;
};

// Test seam: while one lives, RegexObject creates its platform object from
// the given ProgID instead of "VBScript.RegExp" (for instance one that is not
// registered, to see what happens without the scripting component).
class ScopedRegexProgId {
 public:
  explicit ScopedRegexProgId(const wchar_t* progId);
  ~ScopedRegexProgId();
  ScopedRegexProgId(const ScopedRegexProgId&) = delete;
  ScopedRegexProgId& operator=(const ScopedRegexProgId&) = delete;

 private:
  const wchar_t* previous_;
};

}  // namespace parvane
