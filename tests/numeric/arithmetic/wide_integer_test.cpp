// The portable wide products and quotients (what a 32-bit build uses) against the compiler's
// 128-bit integers, on edge cases where carries and the top bit meet and on random operands.
#include "numeric/arithmetic/wide_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace zerocorda {
namespace {

constexpr uint64_t kMax = ~uint64_t{0};

void ExpectDivisionAgrees(uint64_t high, uint64_t low, uint64_t divisor) {
  uint64_t portableRemainder = 0, remainder = 0;
  const uint64_t portable = DivideWidePortable(high, low, divisor, &portableRemainder);
  EXPECT_EQ(portable, DivideWide(high, low, divisor, &remainder))
      << high << ":" << low << " / " << divisor;
  EXPECT_EQ(portableRemainder, remainder) << high << ":" << low << " / " << divisor;
  // quotient divisor + remainder gives the dividend back, whatever the platform.
  const WideProduct back = MultiplyWidePortable(portable, divisor);
  const uint64_t backLow = back.low + portableRemainder;
  EXPECT_EQ(backLow, low);
  EXPECT_EQ(back.high + (backLow < back.low ? 1 : 0), high);
  EXPECT_LT(portableRemainder, divisor);
}

TEST(WideInteger, EdgeCasesAgree) {
  // clang-format off
  const uint64_t operands[] = {0, 1, 2, 0xFFFFFFFFu, uint64_t{1} << 32, uint64_t{1} << 63,
                               kMax - 1, kMax, 0x8000000000000001u, 0xDE0B6B3A76400000u};
  // clang-format on
  for (uint64_t a : operands) {
    for (uint64_t b : operands) {
      const WideProduct portable = MultiplyWidePortable(a, b), wide = MultiplyWide(a, b);
      EXPECT_EQ(portable.high, wide.high) << a << " * " << b;
      EXPECT_EQ(portable.low, wide.low) << a << " * " << b;
    }
  }
  // Divisors with the top bit set and partial remainders that carry out of 64 bits.
  for (uint64_t divisor :
       {uint64_t{1}, uint64_t{3}, uint64_t{1} << 63, kMax, kMax - 1, 0x8AC7230489E80000u}) {
    for (uint64_t high : {uint64_t{0}, divisor - 1, divisor / 2}) {
      for (uint64_t low : {uint64_t{0}, uint64_t{1}, kMax, uint64_t{1} << 63}) {
        ExpectDivisionAgrees(high, low, divisor);
      }
    }
  }
}

TEST(WideInteger, RandomOperandsAgree) {
  std::mt19937_64 random(20261214);
  for (int i = 0; i < 200000; ++i) {
    const uint64_t a = random() >> (random() % 64), b = random() >> (random() % 64);
    const WideProduct portable = MultiplyWidePortable(a, b), wide = MultiplyWide(a, b);
    ASSERT_EQ(portable.high, wide.high) << a << " * " << b;
    ASSERT_EQ(portable.low, wide.low) << a << " * " << b;
    const uint64_t divisor = b == 0 ? 1 : b;
    ExpectDivisionAgrees(a % divisor, random(), divisor);
  }
}

}  // namespace
}  // namespace zerocorda
