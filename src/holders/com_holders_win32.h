#pragma once
// Owning holders for COM and Automation: the thread's COM apartment, an
// interface pointer, a VARIANT and a BSTR. Each releases what it holds in
// one place; copying is deleted, moving hands the value over.

#include <windows.h>
#include <oaidl.h>

#include <utility>

namespace parvane {

// COM for the calling thread, from construction to destruction.
class ComApartment {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool initialised_ = false;
};

template <typename T>
class ComRef {
 public:
  ComRef() = default;
  ~ComRef() { Reset(); }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ComRef(ComRef&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  ComRef& operator=(ComRef&& other) noexcept {
    if (this != &other) {
      Reset();
      pointer_ = std::exchange(other.pointer_, nullptr);
    }
    return *this;
  }

  // Takes over a reference the caller already owns.
  static ComRef Adopt(T* pointer) {
    ComRef ref;
    ref.pointer_ = pointer;
    return ref;
  }
  // Adds a reference of its own to a pointer someone else owns.
  static ComRef Share(T* pointer) {
    if (pointer) pointer->AddRef();
    return Adopt(pointer);
  }

  void Reset() {
    if (pointer_) std::exchange(pointer_, nullptr)->Release();
  }
  T* get() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }
  // For out parameters: releases what is held first.
  T** Receive() {
    Reset();
    return &pointer_;
  }

 private:
  T* pointer_ = nullptr;
};

// A VARIANT cleared with VariantClear when it goes.
class Variant {
 public:
  Variant();
  ~Variant();
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
  Variant(Variant&& other) noexcept;
  Variant& operator=(Variant&& other) noexcept;

  static Variant Logical(bool value);
  static Variant Number(double value);
  static Variant Integer(int value);
  // Takes over the string, which the variant then frees.
  static Variant AdoptBstr(BSTR value);

  void Clear();
  const VARIANT& get() const { return value_; }
  // For out parameters: clears what is held first.
  VARIANT* Receive();

 private:
  VARIANT value_;
};

// A BSTR freed with SysFreeString when it goes.
class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(BSTR adopted) : value_(adopted) {}
  ~Bstr() { Reset(); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  Bstr(Bstr&& other) noexcept : value_(std::exchange(other.value_, nullptr)) {}
  Bstr& operator=(Bstr&& other) noexcept {
    if (this != &other) {
      Reset();
      value_ = std::exchange(other.value_, nullptr);
    }
    return *this;
  }

  void Reset();
  BSTR get() const { return value_; }
  BSTR Release() { return std::exchange(value_, nullptr); }

 private:
  BSTR value_ = nullptr;
};

}  // namespace parvane
