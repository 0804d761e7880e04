// Fuzz target: UrlHost, UrlPath and UrlPort over arbitrary address text (the
// input with its zero bytes left out), against the same steps done with the
// reference operations.
#include <algorithm>
#include <climits>

#include "fuzz_support.h"
#include "reference_text.h"
#include "text/values.h"
#include "web/url_parts.h"

namespace {

using namespace parvane;
namespace ref = fuzz::reference;

// Gives the whole text when the marker is missing, so an address without a path or port passes
// through unchanged.
Text BeforeFirst(const Text& text, const char* marker) {
  const int at = ref::FindText(text, marker);
  return at > 0 ? ref::TextLeft(text, at - 1) : text;
}

Text ReferenceHost(const Text& url) {
  Text host = ref::ReplaceSubtext(url, "https://");
  host = ref::ReplaceSubtext(host, "http://");
  return ref::ToLower(BeforeFirst(BeforeFirst(host, "/"), ":"));
}

Text ReferencePath(const Text& url) {
  const int hostAt = ref::FindText(url, ReferenceHost(url), 1, true);
  const int slashAt = hostAt > 0 ? ref::FindText(url, "/", hostAt) : -1;
  return slashAt > 0 ? Text(url.substr(static_cast<size_t>(slashAt - 1))) : Text("/");
}

int ReferencePort(const Text& url) {
  Text hostPart;
  if (ref::ToLower(ref::TextLeft(url, 7)) == "http://") {
    const int slashAt = ref::FindText(url, "/", 8);
    const size_t length = slashAt > 0 ? static_cast<size_t>(slashAt - 8) : Text::npos;
    hostPart = url.size() < 8 ? Text() : url.substr(7, length);
  } else {
    hostPart = BeforeFirst(url, "/");
  }
  const int colonAt = ref::FindText(hostPart, ":");
  if (colonAt < 1) return 80;
  const double number = TextToNumber(hostPart.substr(static_cast<size_t>(colonAt)));
  // Clamped first, because converting a double outside the range of int is undefined.
  return static_cast<int>(std::clamp(number, double(INT_MIN), double(INT_MAX)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Text url = fuzz::TextOf(data, size);
  fuzz::ExpectEqual(UrlHost(url), ReferenceHost(url), "UrlHost");
  fuzz::ExpectEqual(UrlPath(url), ReferencePath(url), "UrlPath");
  fuzz::ExpectEqual(UrlPort(url), ReferencePort(url), "UrlPort");
  return 0;
}
