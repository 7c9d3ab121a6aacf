// r + c p, rounded twice as the two operations are: a zero coefficient's term leaves r alone only
// where both operations would, and every other case (zeros meeting zeros, infinite or NaN powers,
// non-normal sums) gives what the two operations give, bits and faults. On the x87 these rows
// check the table itself against the hardware.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "numeric/arithmetic/errors.h"
#include "numeric/arithmetic/ext_real.h"
#include "tests/support/named_rows.h"
#include "tests/support/pin.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

using testing_support::Pin;

constexpr uint64_t kLead = uint64_t{1} << 63;
constexpr ExtRealBits kOne{0x3FFF, kLead};
constexpr ExtRealBits kMinusOne{0xBFFF, kLead};
constexpr ExtRealBits kOneAndAHalf{0x3FFF, 0xC000000000000000};
constexpr ExtRealBits kTwo{0x4000, kLead};
constexpr ExtRealBits kMinusTwo{0xC000, kLead};
constexpr ExtRealBits kThree{0x4000, 0xC000000000000000};
constexpr ExtRealBits kHalf{0x3FFE, kLead};
constexpr ExtRealBits kHalfAnUlpOfOne{0x3FBF, kLead};  // 2^-64
constexpr ExtRealBits kZero{0x0000, 0};
constexpr ExtRealBits kMinusZero{0x8000, 0};
constexpr ExtRealBits kDenormal{0x8000, 3};
constexpr ExtRealBits kPseudoDenormal{0x0000, kLead + 1};
constexpr ExtRealBits kMax{0x7FFE, ~uint64_t{0}};
constexpr ExtRealBits kInfinity{0x7FFF, kLead};
constexpr ExtRealBits kQuiet1{0x7FFF, 0xC000000000000001};
constexpr ExtRealBits kSignaling1{0x7FFF, kLead + 1};
constexpr ExtRealBits kUnnormal{0x3FFF, 0x4000000000000000};
constexpr ExtRealBits kDefaultNaN{0xFFFF, 0xC000000000000000};

struct Row {
  const char* name;
  ExtRealBits r, c, p;
  ExtRealBits result;
  unsigned flags;  // with faults deferred; testing each operation, any of them throws
};

ExtReal Value(ExtRealBits b) {
  return ExtReal::FromBits(b.signAndExponent, b.significand);
}

class AddProductRow : public testing::TestWithParam<Row> {};

TEST_P(AddProductRow, GivesTheTwoOperationsBitsAndFaults) {
  const Row& row = GetParam();
  ResetFloatEnvironment();
  ExtReal r = Value(row.r), c = Value(row.c), p = Value(row.p);
  ExtReal deferredResult;
  unsigned flags;
  {
    DeferredFaultsScope deferred;
    Pin(r);
    Pin(c);
    Pin(p);
    deferredResult = AddProduct(r, c, p);
    Pin(deferredResult);
    flags = StickyFaultFlags();
  }
  ResetFloatEnvironment();
  EXPECT_EQ(deferredResult.SignAndExponent(), row.result.signAndExponent)
      << std::hex << deferredResult.SignAndExponent();
  EXPECT_EQ(deferredResult.Significand(), row.result.significand)
      << std::hex << deferredResult.Significand();
  EXPECT_EQ(flags, row.flags);

  if (row.flags != 0) {
    EXPECT_THROW(
        {
          ExtReal v = AddProduct(r, c, p);
          Pin(v);
        },
        EMathError);
  } else {
    ExtReal v = AddProduct(r, c, p);
    Pin(v);
    EXPECT_EQ(v.SignAndExponent(), row.result.signAndExponent);
    EXPECT_EQ(v.Significand(), row.result.significand);
  }
  ResetFloatEnvironment();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AddProductRow,
    testing::Values(
        // A zero coefficient beside a finite power and a normal sum: the sum as it was.
        Row{"ZeroTermLeavesANormalSum", kOneAndAHalf, kZero, kTwo, kOneAndAHalf, 0},
        Row{"NegativeZeroTermLeavesANormalSum", kMinusOne, kMinusZero, kMinusTwo, kMinusOne, 0},
        Row{"ZeroTimesADenormalPowerLeavesTheSum", kOne, kZero, kDenormal, kOne, 0},
        Row{"ZeroTimesAZeroPowerLeavesTheSum", kOne, kMinusZero, kZero, kOne, 0},
        // Zero sums follow the signs of zeros: -0 + +0 is +0, -0 + -0 stays -0.
        Row{"MinusZeroSumPlusPositiveZeroTermIsPositive", kMinusZero, kZero, kTwo, kZero, 0},
        Row{"MinusZeroSumPlusNegativeZeroTermStaysNegative", kMinusZero, kZero, kMinusTwo,
            kMinusZero, 0},
        Row{"PositiveZeroSumPlusNegativeZeroTermIsPositive", kZero, kMinusZero, kTwo, kZero, 0},
        // Sums off the normal range: a denormal stays as it is, a pseudo-denormal is written as
        // the normal value it weighs.
        Row{"DenormalSumKeepsItsPattern", kDenormal, kZero, kOne, kDenormal, 0},
        Row{"PseudoDenormalSumIsWrittenAsNormal",
            kPseudoDenormal,
            kZero,
            kOne,
            {0x0001, kLead + 1},
            0},
        Row{"InfiniteSumStays", kInfinity, kZero, kTwo, kInfinity, 0},
        Row{"NaNSumStays", kQuiet1, kZero, kTwo, kQuiet1, 0},
        // A zero coefficient beside a power that is not finite.
        Row{"ZeroTimesInfinityIsInvalid", kOne, kZero, kInfinity, kDefaultNaN, kInvalidFlag},
        Row{"ZeroTimesAQuietNaNPassesIt", kOne, kZero, kQuiet1, kQuiet1, 0},
        Row{"ZeroTimesASignalingNaNIsInvalid", kOne, kZero, kSignaling1, kQuiet1, kInvalidFlag},
        Row{"ZeroTimesAnUnnormalIsInvalid", kOne, kZero, kUnnormal, kDefaultNaN, kInvalidFlag},
        // Nonzero coefficients: both roundings.
        Row{"ExactTerm", kOne, kHalf, kTwo, kTwo, 0},
        Row{"HalfAnUlpTermTiesToEven", kOne, kHalfAnUlpOfOne, kOne, kOne, 0},
        Row{"OneAndAHalfUlpTermRoundsUp", kOne, kHalfAnUlpOfOne, kThree, {0x3FFF, kLead + 2}, 0},
        Row{"ProductOverflows", kOne, kMax, kTwo, kInfinity, kOverflowFlag}),
    testing_support::RowName());

}  // namespace
}  // namespace zerocorda
