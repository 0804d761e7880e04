#pragma once
// Shared by the fuzz targets: cutting one input into the values a target
// needs, and the checks that stop the run with a readable message when a
// result differs from the reference.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "text/values.h"

namespace parvane::fuzz {

// Reads values from the front of a fuzz input. Numbers and flags come first,
// then texts, each ended by a zero byte (a text never holds one); whatever
// is used up reads as 0 or the empty text.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data_(reinterpret_cast<const char*>(data), size) {}

  uint8_t Byte();
  // A signed 16-bit number, little-endian.
  int Number();
  Text NextText();
  // Every byte not yet taken, zero bytes included.
  Bytes Rest();

 private:
  std::string_view data_;
  size_t at_ = 0;
};

// A copy of some bytes on the heap, exactly as long as they are: no
// terminating zero and no spare room behind them, so that AddressSanitizer
// reports a read one byte past the end.
class ExactCopy {
 public:
  explicit ExactCopy(std::string_view bytes);
  ExactCopy(const ExactCopy&) = delete;
  ExactCopy& operator=(const ExactCopy&) = delete;
  std::string_view view() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  size_t size_;
};

// The input with its zero bytes left out: a text made of the fuzz bytes.
Text TextOf(const uint8_t* data, size_t size);

// A text that a well-formed GBK source gives: every lead byte (0x80 or
// above) followed by a second byte of 0x40 or above.
bool IsWellFormed(std::string_view text);

// Prints what went wrong, the two values and the input, then aborts.
[[noreturn]] void Fail(const char* what, const std::string& got, const std::string& wanted);
std::string Show(std::string_view text);
std::string Show(const TextArray& array);
std::string Show(long long number);
std::string Show(bool value);
std::string Show(double number);

template <typename T>
void ExpectEqual(const T& got, const T& wanted, const char* what) {
  if (!(got == wanted)) Fail(what, Show(got), Show(wanted));
}
inline void ExpectEqual(int got, int wanted, const char* what) {
  if (got != wanted) Fail(what, Show(static_cast<long long>(got)), Show(static_cast<long long>(wanted)));
}
inline void Expect(bool condition, const char* what) {
  if (!condition) Fail(what, "false", "true");
}

}  // namespace parvane::fuzz
