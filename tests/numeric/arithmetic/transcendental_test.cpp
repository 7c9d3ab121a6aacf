// The primitives of formula [2]: exact values, the 2^63 rule, and exp's own steps and limits.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "numeric/arithmetic/errors.h"
#include "numeric/arithmetic/transcendental.h"
#include "tests/support/exact_result.h"

namespace zerocorda {
namespace {

ExtReal Int(int64_t n) {
  return ExtReal::FromInt(n);
}

const ExtReal kTwoTo63 = ExtReal::FromBits(kExponentBias + 63, uint64_t{1} << 63);

INSTANTIATE_TEST_SUITE_P(
    Primitives, ExactResult,
    testing::Values(
        ExactRow{"SinOfZero", [] { return Sin(Int(0)); }, 0, 0},
        ExactRow{"SinOfNegativeZeroKeepsTheSign", [] { return Sin(-Int(0)); }, 0x8000, 0},
        ExactRow{"CosOfZero", [] { return Cos(Int(0)); }, 0x3FFF, 0x8000000000000000},
        ExactRow{"SinAtTwoTo63IsZero", [] { return Sin(kTwoTo63); }, 0, 0},
        ExactRow{"CosBeyondTwoTo63IsZero", [] { return Cos(-kTwoTo63 * Int(4)); }, 0, 0},
        // Below 2^63 the argument is reduced exactly: the largest int64 is not zero.
        ExactRow{"SinJustBelowTwoTo63IsReduced",
                 [] { return Sin(Int(INT64_MAX)) == Int(0) ? Int(1) : Int(0); }, 0, 0},
        ExactRow{"ExpOfZeroIsOne", [] { return Exp(Int(0)); }, 0x3FFF, 0x8000000000000000},
        ExactRow{"ExpOfOneIsNearestE", [] { return Exp(Int(1)); }, 0x4000, 0xADF85458A2BB4A9B},
        ExactRow{"Exp2Minus1OfHalf", [] { return Exp2Minus1(Int(1) / Int(2)); }, 0x3FFD,
                 0xD413CCCFE7799211},
        ExactRow{"PowerOfTwoIntoDenormals", [] { return PowerOfTwo(Int(-16445)); }, 0, 1},
        ExactRow{"PowerOfTwoBelowDenormalsTiesToZero", [] { return PowerOfTwo(Int(-16446)); }, 0,
                 0},
        ExactRow{"ExpFarBelowUnderflowsSilently", [] { return Exp(Int(-12000)); }, 0, 0},
        ExactRow{"Log2EConstant", [] { return Log2E(); }, 0x3FFF, 0xB8AA3B295C17F0BC}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Exp, OverflowsWhenTwoToTheNDoesEvenIfTheResultWouldFit) {
  ResetFloatEnvironment();
  // z = y log2(e) rounds to n = 16383: fits. From z >= 16383.5, n = 16384 overflows.
  EXPECT_NO_THROW(Exp(Int(11356)));
  EXPECT_THROW(Exp(Int(113562) / Int(10)), EOverflow);
  EXPECT_THROW(Exp(Int(12000)), EOverflow);
  EXPECT_EQ(StickyFaultFlags(), 0u);
}

TEST(Sin, OfAnInfinityIsAnInvalidOperation) {
  ResetFloatEnvironment();
  EXPECT_THROW(Sin(ExtReal::FromBits(0x7FFF, uint64_t{1} << 63)), EInvalidOp);
}

}  // namespace
}  // namespace zerocorda
