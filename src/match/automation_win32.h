#pragma once
// Late-bound Automation calls by member name: the name is looked up with
// GetIDsOfNames, then the member is invoked through IDispatch::Invoke.
//
// Failures are never raised: a call that fails gives an empty Variant, a
// failed property write gives false, and each reading helper turns a value
// it cannot convert into the empty result of its kind. Callers chain calls
// without checking, and an empty object makes every later call fail quietly.

#include <windows.h>
#include <oaidl.h>

#include <initializer_list>
#include <string_view>

#include "holders/com_holders_win32.h"
#include "text/values.h"

namespace parvane {

// Creates an object from its ProgID (CLSIDFromProgID, then CoCreateInstance
// in process); empty when either fails.
ComRef<IDispatch> CreateAutomationObject(const wchar_t* progId);

// Arguments are given in the member's own order.
Variant GetProperty(IDispatch* object, const wchar_t* name, std::initializer_list<Variant> args = {});
bool PutProperty(IDispatch* object, const wchar_t* name, const Variant& value);
Variant CallMethod(IDispatch* object, const wchar_t* name, std::initializer_list<Variant> args = {});

// A text argument: a BSTR converted from the system code page.
Variant TextArgument(std::string_view text);

// Readers: empty text, 0, false, empty object when the value does not convert.
Text VariantText(const Variant& value);
double VariantNumber(const Variant& value);
bool VariantLogical(const Variant& value);
ComRef<IDispatch> VariantObject(const Variant& value);

// A number read from the platform, truncated toward zero; values beyond the
// integer range (and NaN) give 0.
int TruncateToInteger(double value);

}  // namespace parvane
