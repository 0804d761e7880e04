// The COM apartment, VARIANT and BSTR holders, through entries bound by name.
#include "holders/com_holders_win32.h"

#include "holders/bound_entry_win32.h"

namespace parvane {
namespace {

void InitVariant(VARIANT* value) {
  static const auto pVariantInit = PARVANE_BIND("oleaut32.dll", VariantInit);
  pVariantInit(value);
}

}  // namespace

ComApartment::ComApartment() {
  static const auto pCoInitialize = PARVANE_BIND("ole32.dll", CoInitialize);
  // S_FALSE (already initialised on this thread) also counts and must be
  // balanced; a failure (a thread in another apartment model) must not be.
  initialised_ = SUCCEEDED(pCoInitialize(nullptr));
}

ComApartment::~ComApartment() {
  static const auto pCoUninitialize = PARVANE_BIND("ole32.dll", CoUninitialize);
  if (initialised_) pCoUninitialize();
}

Variant::Variant() { InitVariant(&value_); }

Variant::~Variant() { Clear(); }

Variant::Variant(Variant&& other) noexcept : value_(other.value_) { InitVariant(&other.value_); }

Variant& Variant::operator=(Variant&& other) noexcept {
  if (this != &other) {
    Clear();
    value_ = other.value_;
    InitVariant(&other.value_);
  }
  return *this;
}

Variant Variant::Logical(bool value) {
  Variant v;
  v.value_.vt = VT_BOOL;
  v.value_.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

Variant Variant::Number(double value) {
  Variant v;
  v.value_.vt = VT_R8;
  v.value_.dblVal = value;
  return v;
}

Variant Variant::Integer(int value) {
  Variant v;
  v.value_.vt = VT_I4;
  v.value_.lVal = value;
  return v;
}

Variant Variant::AdoptBstr(BSTR value) {
  Variant v;
  v.value_.vt = VT_BSTR;
  v.value_.bstrVal = value;
  return v;
}

void Variant::Clear() {
  static const auto pVariantClear = PARVANE_BIND("oleaut32.dll", VariantClear);
  // A VARIANT that VariantClear refuses (unknown type) is left as it is;
  // resetting it to empty keeps the holder usable either way.
  pVariantClear(&value_);
  InitVariant(&value_);
}

VARIANT* Variant::Receive() {
  Clear();
  return &value_;
}

void Bstr::Reset() {
  static const auto pSysFreeString = PARVANE_BIND("oleaut32.dll", SysFreeString);
  if (value_) pSysFreeString(std::exchange(value_, nullptr));
}

}  // namespace parvane
