// The fatal runtime error: the box text, the installable handler and the
// portable default handler.
#include "text/fatal_error.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "text/texts.h"

namespace parvane {
namespace {

void WriteToStandardError(int, const Text& text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
  std::_Exit(-1);
}

std::atomic<FatalErrorHandler> handler{&WriteToStandardError};

}  // namespace

Text FatalErrorText(int code, std::string_view message) {
  Text text = texts::kErrorHeading;
  if (code != 0) text += JoinTexts(std::string_view(texts::kErrorCode), ToText(code), std::string_view("\r\n\r\n"));
  if (!message.empty()) text += JoinTexts(std::string_view(texts::kErrorMessage), message, std::string_view("\r\n"));
  return text;
}

FatalErrorHandler SetFatalErrorHandler(FatalErrorHandler next) {
  return handler.exchange(next ? next : &WriteToStandardError);
}

void RaiseFatalError(int code, std::string_view message) {
  handler.load()(code, FatalErrorText(code, message));
  std::_Exit(-1);  // a handler that returns still ends the process
}

void RaiseOutOfMemory(long long bytes) {
  char message[128];
  std::snprintf(message, sizeof message, texts::kOutOfMemory, bytes);
  RaiseFatalError(0, message);
}

}  // namespace parvane
