#pragma once
// The FindText case table: one row is a text, a sought text, a start, the
// letter-case choice and the position FindText must give. Each test file
// instantiates FindTextCases with its own rows.

#include <gtest/gtest.h>

#include <ostream>

#include "text/values.h"

namespace parvane {

struct FindCase {
  const char* name;
  Text text;
  Text sought;
  int start;
  bool ignoreCase;
  int expected;
};

inline void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class FindTextCases : public testing::TestWithParam<FindCase> {};

inline std::string FindCaseName(const testing::TestParamInfo<FindCase>& info) { return info.param.name; }

}  // namespace parvane
