// ScaleByPowerOfTen: its factors and their order, against the same steps redone in MPFR.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <random>
#include <stdexcept>
#include <string>

#include "numeric/arithmetic/errors.h"
#include "numeric/text/scale_by_power_of_ten.h"
#include "tests/support/exact_reference.h"
#include "tests/support/named_rows.h"
#include "tests/support/same_bits.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

using testing_support::NearestPowerOfTen;
using testing_support::ScaleInSteps;

ExtReal Bits(uint16_t se, uint64_t sig) {
  return ExtReal::FromBits(se, sig);
}

struct ScaleRow {
  const char* name;
  ExtReal x;
  int n;
  std::function<ExtReal()> expected;
};

class Scale : public testing::TestWithParam<ScaleRow> {};

TEST_P(Scale, GivesTheStepwiseResult) {
  ResetFloatEnvironment();
  const ExtReal r = ScaleByPowerOfTen(GetParam().x, GetParam().n);
  const ExtReal e = GetParam().expected();
  EXPECT_TRUE(SameBits(r, e)) << std::hex << r.SignAndExponent() << ' ' << r.Significand()
                              << " expected " << e.SignAndExponent() << ' ' << e.Significand();
  EXPECT_EQ(StickyFaultFlags(), 0u);
}

const ExtReal kOne = ExtReal::FromInt(1);
const ExtReal kSmallestNormal = Bits(0x0001, 0x8000000000000000);
const ExtReal kDenormal = Bits(0x0000, 0x0000000012345678);

INSTANTIATE_TEST_SUITE_P(
    Rows, Scale,
    testing::Values(
        ScaleRow{"ZeroScaleKeepsADenormalUntouched", kDenormal, 0, [] { return kDenormal; }},
        ScaleRow{"TenTo27IsExact", kOne, 27, [] { return NearestPowerOfTen(27); }},
        ScaleRow{"ThirtyTwoTimesOneIsTheStepEntry", kOne, 32, [] { return NearestPowerOfTen(32); }},
        ScaleRow{"ScaleOf500MultipliesBy1e20Then1e480", kOne, 500,
                 [] { return ScaleInSteps(kOne, 500); }},
        ScaleRow{"ScaleOf4932UsesAllThreeTables", kOne, 4932,
                 [] { return ScaleInSteps(kOne, 4932); }},
        ScaleRow{"NegativeScaleDividesInTheSameOrder", MaxFinite(), -4914,
                 [] { return ScaleInSteps(MaxFinite(), -4914); }},
        ScaleRow{"SmallestNormalUp4949", kSmallestNormal, 4949,
                 [] { return ScaleInSteps(kSmallestNormal, 4949); }},
        ScaleRow{"ScaleIntoTheDenormalsRoundsOnTheirGrid", kOne, -4940,
                 [] { return ScaleInSteps(kOne, -4940); }},
        ScaleRow{"Minus5119StillDivides", MaxFinite(), -5119,
                 [] { return ScaleInSteps(MaxFinite(), -5119); }},
        ScaleRow{"Minus5120GivesZero", MaxFinite(), -5120, [] { return ExtReal(); }},
        ScaleRow{"FarBelowGivesNegativeZeroForNegativeX", -kOne, -100000,
                 [] { return -ExtReal(); }}),
    testing_support::RowName());

TEST(ScaleByPowerOfTen, ScalesBeyondTheTablesAreRefused) {
  EXPECT_THROW(ScaleByPowerOfTen(kOne, kDecimalScaleLimit), std::invalid_argument);
}

TEST(ScaleByPowerOfTen, FaultsAsTheArithmeticDoes) {
  ResetFloatEnvironment();
  EXPECT_THROW(ScaleByPowerOfTen(MaxFinite(), 1), EOverflow);
  EXPECT_EQ(StickyFaultFlags(), 0u);
}

// Random values of [1, 2) times random powers over the whole reach of the tables.
TEST(ScaleByPowerOfTen, RandomScalesMatchTheStepsRedoneInMpfr) {
  ResetFloatEnvironment();
  std::mt19937_64 random(20261214);
  std::uniform_int_distribution<int> scales(-5119, 4931);
  for (int i = 0; i < 4000; ++i) {
    const ExtReal x = Bits(0x3FFF, random() | 0x8000000000000000);
    const int n = scales(random);
    const ExtReal r = ScaleByPowerOfTen(x, n);
    const ExtReal e = ScaleInSteps(x, n);
    ASSERT_TRUE(SameBits(r, e)) << "x significand " << std::hex << x.Significand() << std::dec
                                << " n " << n;
  }
  EXPECT_EQ(StickyFaultFlags(), 0u);
}

}  // namespace
}  // namespace zerocorda
