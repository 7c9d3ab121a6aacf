#pragma once
// Rows of calculations whose result must have exact bits and raise no fault. The test itself is
// in arithmetic_test.cpp; other files instantiate it with rows of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>

#include "numeric/ext_real.h"

namespace zerocorda {

struct ExactRow {
  const char* name;
  std::function<ExtReal()> compute;
  uint16_t signAndExponent;
  uint64_t significand;
};

inline void PrintTo(const ExactRow& row, std::ostream* os) {
  *os << row.name;
}

class ExactResult : public testing::TestWithParam<ExactRow> {};

}  // namespace zerocorda
