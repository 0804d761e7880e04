// Input cutting and failure reports for the fuzz targets.
#include "fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace parvane::fuzz {

uint8_t FuzzInput::Byte() { return at_ < data_.size() ? static_cast<uint8_t>(data_[at_++]) : 0; }

int FuzzInput::Number() {
  // Separate declarators run in order, so the first byte is the low one: FE FF gives 0xFFFE, which
  // is -2. A single byte left over is the low half, with 0 above it.
  const unsigned low = Byte(), high = Byte();
  return static_cast<int16_t>(static_cast<uint16_t>(low | high << 8));
}

Text FuzzInput::NextText() {
  if (at_ >= data_.size()) return {};
  size_t end = data_.find('\0', at_);
  // A last text without its zero byte runs to the end of the input.
  if (end == std::string_view::npos) end = data_.size();
  Text text(data_.substr(at_, end - at_));
  // Steps over the zero byte, so "ab", zero, "cd" gives "ab" and then "cd"; two zeros in a row
  // give an empty text between them.
  at_ = end < data_.size() ? end + 1 : end;
  return text;
}

Bytes FuzzInput::Rest() {
  Bytes rest(data_.substr(std::min(at_, data_.size())));
  at_ = data_.size();
  return rest;
}

ExactCopy::ExactCopy(std::string_view bytes) : bytes_(new char[bytes.size()]), size_(bytes.size()) {
  std::copy(bytes.begin(), bytes.end(), bytes_.get());
}

Text TextOf(const uint8_t* data, size_t size) {
  Text text;
  text.reserve(size);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] != 0) text.push_back(static_cast<char>(data[i]));
  }
  return text;
}

bool IsWellFormed(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) < 0x80) continue;
    if (i + 1 >= text.size() || static_cast<unsigned char>(text[i + 1]) < 0x40) return false;
    // Skips the second byte, which may itself be 0x80 or above and must not be taken for a lead
    // byte.
    ++i;
  }
  return true;
}

std::string Show(std::string_view text) {
  std::string shown = "\"";
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    // The quote and the backslash are escaped too, so the shown text can be read back in only one
    // way.
    if (byte >= 0x20 && byte < 0x7F && byte != '\\' && byte != '"') {
      shown.push_back(c);
    } else {
      // Room for four characters such as \x0A and the ending zero.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown + "\"";
}

std::string Show(const TextArray& array) {
  std::string shown = "{";
  for (size_t i = 0; i < array.size(); ++i) shown += (i ? ", " : "") + Show(array[i]);
  return shown + "}";
}

std::string Show(long long number) { return std::to_string(number); }

std::string Show(bool value) { return value ? "true" : "false"; }

std::string Show(double number) {
  char shown[64];
  // 17 significant digits tell any two different doubles apart; 0.1 shows as 0.10000000000000001.
  std::snprintf(shown, sizeof shown, "%.17g", number);
  return shown;
}

void Fail(const char* what, const std::string& got, const std::string& wanted) {
  std::fprintf(stderr, "\nfuzz check failed: %s\n  got:    %s\n  wanted: %s\n", what, got.c_str(), wanted.c_str());
  std::fflush(stderr);
  // Ends the process abnormally, which is how the fuzzer notices the failing input.
  std::abort();
}

}  // namespace parvane::fuzz
