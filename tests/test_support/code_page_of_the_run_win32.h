#pragma once
// The ANSI code page a test run is meant to have: ctest runs some suites a
// second time under 1252 and says so in PARVANE_EXPECTED_CODE_PAGE; every
// other run has the Wine wrapper's 936.

#include <windows.h>

#include <cstdlib>

namespace parvane {

inline UINT CodePageTheRunAskedFor() {
  const char* expected = std::getenv("PARVANE_EXPECTED_CODE_PAGE");
  return expected ? static_cast<UINT>(std::atoi(expected)) : 936u;
}

}  // namespace parvane
