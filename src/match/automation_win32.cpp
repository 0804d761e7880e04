// Late-bound Automation calls and the conversions of their results.
#include "match/automation_win32.h"

#include <iterator>
#include <utility>
#include <vector>

#include "holders/bound_entry_win32.h"
#include "match/bstr_text_win32.h"

namespace parvane {
namespace {

DISPID LookUpMember(IDispatch* object, const wchar_t* name) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  DISPID id = DISPID_UNKNOWN;
  if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return DISPID_UNKNOWN;
  return id;
}

// Invokes the member with arguments given last first, as DISPPARAMS take
// them. The VARIANTs are shallow copies: Invoke only reads them and the
// callers' holders keep ownership. A property write passes its value as the
// named argument DISPID_PROPERTYPUT and asks for no result.
HRESULT InvokeMember(IDispatch* object, const wchar_t* name, WORD flags, std::vector<VARIANT> lastFirst,
                     VARIANT* result) {
  if (!object) return E_POINTER;
  const DISPID id = LookUpMember(object, name);
  if (id == DISPID_UNKNOWN) return DISP_E_UNKNOWNNAME;
  DISPID putId = DISPID_PROPERTYPUT;
  DISPPARAMS params{};
  params.rgvarg = lastFirst.empty() ? nullptr : lastFirst.data();
  params.cArgs = static_cast<UINT>(lastFirst.size());
  if (flags == DISPATCH_PROPERTYPUT) {
    params.rgdispidNamedArgs = &putId;
    params.cNamedArgs = 1;
  }
  return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, nullptr, nullptr);
}

Variant InvokeForResult(IDispatch* object, const wchar_t* name, WORD flags, std::initializer_list<Variant> args) {
  std::vector<VARIANT> lastFirst;
  lastFirst.reserve(args.size());
  for (auto it = std::rbegin(args); it != std::rend(args); ++it) lastFirst.push_back(it->get());
  Variant result;
  if (FAILED(InvokeMember(object, name, flags, std::move(lastFirst), result.Receive()))) result.Clear();
  return result;
}

// VariantChangeType into a fresh holder; empty when the conversion fails.
Variant Converted(const Variant& value, VARTYPE type) {
  static const auto pVariantChangeType = PARVANE_BIND("oleaut32.dll", VariantChangeType);
  Variant converted;
  // The SDK declares the source non-const; VariantChangeType only reads it.
  VARIANT* source = const_cast<VARIANT*>(&value.get());
  if (FAILED(pVariantChangeType(converted.Receive(), source, 0, type))) converted.Clear();
  return converted;
}

}  // namespace

ComRef<IDispatch> CreateAutomationObject(const wchar_t* progId) {
  static const auto pCLSIDFromProgID = PARVANE_BIND("ole32.dll", CLSIDFromProgID);
  static const auto pCoCreateInstance = PARVANE_BIND("ole32.dll", CoCreateInstance);
  ComRef<IDispatch> object;
  CLSID clsid{};
  if (FAILED(pCLSIDFromProgID(progId, &clsid))) return object;
  if (FAILED(pCoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                               reinterpret_cast<void**>(object.Receive())))) {
    object.Reset();
  }
  return object;
}

Variant GetProperty(IDispatch* object, const wchar_t* name, std::initializer_list<Variant> args) {
  return InvokeForResult(object, name, DISPATCH_PROPERTYGET, args);
}

bool PutProperty(IDispatch* object, const wchar_t* name, const Variant& value) {
  return SUCCEEDED(InvokeMember(object, name, DISPATCH_PROPERTYPUT, {value.get()}, nullptr));
}

Variant CallMethod(IDispatch* object, const wchar_t* name, std::initializer_list<Variant> args) {
  return InvokeForResult(object, name, DISPATCH_METHOD, args);
}

Variant TextArgument(std::string_view text) { return Variant::AdoptBstr(TextToBstr(text).Release()); }

Text VariantText(const Variant& value) {
  const Variant text = Converted(value, VT_BSTR);
  return text.get().vt == VT_BSTR ? BstrToText(text.get().bstrVal) : Text();
}

double VariantNumber(const Variant& value) {
  const Variant number = Converted(value, VT_R8);
  return number.get().vt == VT_R8 ? number.get().dblVal : 0.0;
}

bool VariantLogical(const Variant& value) {
  const Variant logical = Converted(value, VT_BOOL);
  return logical.get().vt == VT_BOOL && logical.get().boolVal != VARIANT_FALSE;
}

ComRef<IDispatch> VariantObject(const Variant& value) {
  const VARIANT& v = value.get();
  if (v.vt == VT_DISPATCH) return ComRef<IDispatch>::Share(v.pdispVal);
  return {};
}

int TruncateToInteger(double value) {
  if (!(value > -2147483649.0 && value < 2147483648.0)) return 0;
  return static_cast<int>(value);  // conversion truncates toward zero
}

}  // namespace parvane
