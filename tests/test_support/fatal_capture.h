#pragma once
// Test seam for the fatal runtime error: while a FatalCapture lives, a fatal
// error throws FatalError (code and box text) instead of ending the process.

#include <functional>
#include <optional>

#include "text/fatal_error.h"

namespace parvane {

struct FatalError {
  int code = -1;
  Text text;
};

class FatalCapture {
 public:
  FatalCapture() : previous_(SetFatalErrorHandler(&Throw)) {}
  ~FatalCapture() { SetFatalErrorHandler(previous_); }
  FatalCapture(const FatalCapture&) = delete;
  FatalCapture& operator=(const FatalCapture&) = delete;

  // Runs body and returns the fatal error it raised; a body that raises none
  // gives code -1 and an empty text.
  FatalError Run(const std::function<void()>& body) {
    try {
      body();
    } catch (const FatalError& error) {
      return error;
    }
    return {};
  }

 private:
  static void Throw(int code, const Text& text) { throw FatalError{code, text}; }
  FatalErrorHandler previous_;
};

}  // namespace parvane
