#pragma once
// Rows of calculations whose result must have exact bits and raise no fault. The test itself is
// in arithmetic_test.cpp; other files instantiate it with rows of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>

#include "numeric/arithmetic/ext_real.h"
#include "tests/support/named_rows.h"

namespace zerocorda {

using testing_support::PrintTo;

struct ExactRow {
  const char* name;
  std::function<ExtReal()> compute;
  uint16_t signAndExponent;
  uint64_t significand;
};

class ExactResult : public testing::TestWithParam<ExactRow> {};

}  // namespace zerocorda
