// Bare late-bound calls on "VBScript.RegExp" for the extraction baseline.
#include "text/values.h"

#include "bare_regex_win32.h"

#include <windows.h>
#include <oaidl.h>

#include "holders/bound_entry_win32.h"
#include "holders/com_holders_win32.h"
#include "match/bstr_text_win32.h"
#include "match/match_texts.h"
#include "match/regex_escape.h"

namespace parvane::bench {

namespace {

// When the name is not known, the id stays DISPID_UNKNOWN, which callers can pass on or test for.
// The cast is needed because the COM interface takes the names as non-const pointers.
DISPID IdOf(IDispatch* object, const wchar_t* name) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  DISPID id = DISPID_UNKNOWN;
  object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  return id;
}

void Put(IDispatch* object, const wchar_t* name, const VARIANT& value) {
  // A property put must name its single argument DISPID_PROPERTYPUT; automation objects expect the
  // new value under that id.
  DISPID putId = DISPID_PROPERTYPUT;
  // This is a shallow copy, made because the parameter block wants a non-const pointer. A string
  // in it still belongs to the caller.
  VARIANT argument = value;
  DISPPARAMS params{&argument, &putId, 1, 1};
  object->Invoke(IdOf(object, name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr,
                 nullptr);
}

VARIANT Logical(bool value) {
  VARIANT v;
  v.vt = VT_BOOL;
  // Automation's true is -1, not 1, so the constants are used rather than a cast from bool.
  v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

// Calls a member with at most one argument; the result goes into result.
HRESULT Call(IDispatch* object, DISPID id, WORD flags, VARIANT* argument, Variant& result) {
  // A null argument means a call without arguments, as for reading Count or SubMatches.
  DISPPARAMS params{argument, nullptr, argument ? 1u : 0u, 0};
  return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result.Receive(), nullptr, nullptr);
}

VARIANT Index(int value) {
  VARIANT v;
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}

}  // namespace

Text BetweenPattern(const Text& leftMarker, const Text& rightMarker) {
  // The markers are escaped so that their characters match literally; the group between them is
  // left as it is, to work as a pattern.
  return JoinTexts(EscapeRegexText(leftMarker), texts::kLazyGroup, EscapeRegexText(rightMarker));
}

// Gives the first group of each match, in match order. An empty list can mean no match or a failed
// call. COM must already be initialised on the calling thread, since nothing here does so.
std::vector<Text> BareRegexGroups(const Text& subject, const Text& pattern) {
  // The static variables look up both functions once, on the first call, so later calls are not
  // charged for it.
  static const auto pCLSIDFromProgID = PARVANE_BIND("ole32.dll", CLSIDFromProgID);
  static const auto pCoCreateInstance = PARVANE_BIND("ole32.dll", CoCreateInstance);
  std::vector<Text> groups;
  CLSID clsid{};
  if (FAILED(pCLSIDFromProgID(texts::kRegExpProgId, &clsid))) return groups;
  ComRef<IDispatch> engine;
  if (FAILED(pCoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                               reinterpret_cast<void**>(engine.Receive())))) {
    return groups;
  }
  // The options and the pattern have to be set before Execute, which searches with what the engine
  // holds at that moment.
  Put(engine.get(), texts::kIgnoreCase, Logical(true));
  Put(engine.get(), texts::kMultiline, Logical(true));
  Put(engine.get(), texts::kGlobal, Logical(true));
  const Variant patternText = Variant::AdoptBstr(TextToBstr(pattern).Release());
  Put(engine.get(), texts::kPattern, patternText.get());

  Variant subjectText = Variant::AdoptBstr(TextToBstr(subject).Release());
  // The copy gives Call the non-const pointer it needs, while subjectText goes on owning the
  // string and must outlive the call.
  VARIANT subjectArgument = subjectText.get();
  Variant found;
  if (FAILED(Call(engine.get(), IdOf(engine.get(), texts::kExecute), DISPATCH_METHOD, &subjectArgument, found)) ||
      found.get().vt != VT_DISPATCH) {
    return groups;
  }
  // This pointer is borrowed without a reference of its own, so it is valid only as long as found
  // holds the result. The same goes for matchObject and subMatchObject inside the loop.
  IDispatch* const matches = found.get().pdispVal;
  Variant count;
  Call(matches, IdOf(matches, texts::kCount), DISPATCH_PROPERTYGET, nullptr, count);
  // The type is checked first because lVal has a meaning only when the variant holds a VT_I4.
  if (count.get().vt != VT_I4) return groups;

  const DISPID matchItem = IdOf(matches, texts::kItem);
  // These two ids can be looked up only once a first match exists. They are then reused for the
  // later matches, which saves a lookup by name on each pass.
  DISPID subMatchesId = DISPID_UNKNOWN;
  DISPID groupItem = DISPID_UNKNOWN;
  groups.reserve(static_cast<size_t>(count.get().lVal));
  for (int i = 0; i < count.get().lVal; ++i) {
    VARIANT index = Index(i);
    Variant match;
    if (FAILED(Call(matches, matchItem, DISPATCH_PROPERTYGET, &index, match)) || match.get().vt != VT_DISPATCH) {
      // A failure partway drops the groups collected so far, so the caller does not get a list
      // that stops short.
      return {};
    }
    IDispatch* const matchObject = match.get().pdispVal;
    if (subMatchesId == DISPID_UNKNOWN) subMatchesId = IdOf(matchObject, texts::kSubMatches);
    Variant subMatches;
    if (FAILED(Call(matchObject, subMatchesId, DISPATCH_PROPERTYGET, nullptr, subMatches)) ||
        subMatches.get().vt != VT_DISPATCH) {
      return {};
    }
    IDispatch* const subMatchObject = subMatches.get().pdispVal;
    if (groupItem == DISPID_UNKNOWN) groupItem = IdOf(subMatchObject, texts::kItem);
    VARIANT first = Index(0);
    Variant group;
    Call(subMatchObject, groupItem, DISPATCH_PROPERTYGET, &first, group);
    // A group that comes back as something other than a string adds an empty text, so entry i
    // still belongs to match i.
    groups.push_back(group.get().vt == VT_BSTR ? BstrToText(group.get().bstrVal) : Text());
  }
  return groups;
}

}  // namespace parvane::bench
