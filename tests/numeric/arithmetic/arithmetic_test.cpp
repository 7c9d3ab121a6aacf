// The 80-bit arithmetic: rounding, denormals, faults and their messages, compared bit for bit.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <functional>
#include <string>

#include "numeric/arithmetic/errors.h"
#include "numeric/arithmetic/ext_real.h"
#include "tests/support/exact_result.h"
#include "tests/support/named_rows.h"
#include "tests/support/same_bits.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

// Runs small calculations on ExtReal and checks the two words of each result, or the exception
// raised. Table rows hold their calculation in a lambda, so it runs in the test body after
// ResetFloatEnvironment rather than while the table is built. Value rows and fault rows both
// require that no fault flag is left set. Two further tests send a calculation through
// ComputeWithDeferredFaults, and the last checks the bit access that the other expectations rest
// on.
ExtReal Bits(uint16_t se, uint64_t sig) {
  return ExtReal::FromBits(se, sig);
}
ExtReal Int(int64_t n) {
  return ExtReal::FromInt(n);
}
// 2^e for a normal power.
ExtReal Pow2(int e) {
  // The leading significand bit is stored explicitly in this format, so bit 63 alone means 1.0. An
  // e of -64 gives exponent word 0x3FBF, and -16382 gives 1, the smallest normal exponent.
  return Bits(static_cast<uint16_t>(kExponentBias + e), uint64_t{1} << 63);
}

TEST_P(ExactResult, HasTheExpectedBits) {
  ResetFloatEnvironment();
  const ExtReal r = GetParam().compute();
  EXPECT_EQ(r.SignAndExponent(), GetParam().signAndExponent) << std::hex << r.SignAndExponent();
  EXPECT_EQ(r.Significand(), GetParam().significand) << std::hex << r.Significand();
  // Some rows underflow or are inexact, such as TinyProductUnderflowsToZero, so this also requires
  // that neither condition counts as a fault.
  EXPECT_EQ(StickyFaultFlags(), 0u);
}

// Just above 1 the last significand bit is worth 2^-63. Adding 2^-64 is half a step and ties to
// the even 0x8000000000000000, while 3 x 2^-64 is one and a half steps and ties up to a last digit
// of 2. Among denormals the step is 2^-16445, so 3 x 2^-16446 is again one and a half steps and
// gives 2.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ExactResult,
    testing::Values(
        ExactRow{"OneThirdHas64BitSignificand", [] { return Int(1) / Int(3); }, 0x3FFD,
                 0xAAAAAAAAAAAAAAAB},
        ExactRow{"TieGoesToEvenDown", [] { return Int(1) + Pow2(-64); }, 0x3FFF,
                 0x8000000000000000},
        ExactRow{"TieGoesToEvenUp", [] { return Int(1) + Int(3) * Pow2(-64); }, 0x3FFF,
                 0x8000000000000002},
        ExactRow{"HalvingSmallestNormalGivesDenormal", [] { return Pow2(-16382) / Int(2); }, 0x0000,
                 0x4000000000000000},
        ExactRow{"TinyProductUnderflowsToZero",
                 [] { return Bits(0x163C, 0x8000000000000000) * Bits(0x163C, 0x8000000000000000); },
                 0x0000, 0},
        ExactRow{"LargestPlusOneRoundsBack", [] { return MaxFinite() + Int(1); }, 0x7FFE,
                 0xFFFFFFFFFFFFFFFF},
        ExactRow{"SmallestDenormalHalvedTiesToZero", [] { return Bits(0, 1) / Int(2); }, 0x0000, 0},
        ExactRow{"SmallestDenormalTimesOneAndHalfTiesToEven",
                 [] { return Bits(0, 1) * (Int(3) / Int(2)); }, 0x0000, 2},
        ExactRow{"NegationIsExact", [] { return -Int(0); }, 0x8000, 0},
        ExactRow{"AbsClearsSign", [] { return Abs(Int(-5)); }, 0x4001, 0xA000000000000000},
        ExactRow{"RoundToIntegerTiesToEvenDown", [] { return RoundToInteger(Int(5) / Int(2)); },
                 0x4000, 0x8000000000000000},
        ExactRow{"RoundToIntegerTiesToEvenUp", [] { return RoundToInteger(Int(7) / Int(2)); },
                 0x4001, 0x8000000000000000},
        ExactRow{"RoundToIntegerNegative", [] { return RoundToInteger(Int(-7) / Int(4)); }, 0xC000,
                 0x8000000000000000},
        ExactRow{"ScaleIntoDenormalRoundsOnce", [] { return ScaleByPowerOfTwo(Int(3), -16446); },
                 0x0000, 2},
        ExactRow{"ScaleUpIsExact", [] { return ScaleByPowerOfTwo(Int(3), 100); }, 0x4064,
                 0xC000000000000000},
        ExactRow{"LargestInt64IsExact", [] { return Int(INT64_MAX); }, 0x403D, 0xFFFFFFFFFFFFFFFE}),
    testing_support::RowName());

struct FaultRow {
  const char* name;
  std::function<ExtReal()> compute;
  const char* className;
  const char* message;
};

class Fault : public testing::TestWithParam<FaultRow> {};

TEST_P(Fault, ThrowsTheErrorWithItsMessageAndLeavesACleanEnvironment) {
  ResetFloatEnvironment();
  try {
    GetParam().compute();
    // Reached only if compute returns normally. FAIL leaves the test at once, so the checks after
    // the handler run only once a fault has been caught.
    FAIL() << "no fault raised";
  } catch (const EMathError& e) {
    EXPECT_EQ(e.ClassName(), GetParam().className);
    EXPECT_EQ(e.Message(), GetParam().message);
  }
  EXPECT_EQ(StickyFaultFlags(), 0u);
  // The next calculation runs as in a fresh environment.
  const ExtReal third = Int(1) / Int(3);
  // The bits cut off are 1010..., more than half a step, so the last digit rounds up from A to B.
  // A lower precision left behind by the fault would change it.
  EXPECT_EQ(third.Significand(), 0xAAAAAAAAAAAAAAABu);
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Fault,
    testing::Values(FaultRow{"ZeroOverZero", [] { return Int(0) / Int(0); }, "EInvalidOp",
                             "Invalid floating point operation"},
                    FaultRow{"OneOverZero", [] { return Int(1) / Int(0); }, "EZeroDivide",
                             "Floating point division by zero"},
                    FaultRow{"DenormalOverZero", [] { return Bits(0, 1) / Int(0); }, "EZeroDivide",
                             "Floating point division by zero"},
                    FaultRow{"NegativeOverNegativeZero", [] { return Int(-1) / -Int(0); },
                             "EZeroDivide", "Floating point division by zero"},
                    FaultRow{"LargestTimesTwo", [] { return MaxFinite() * Int(2); }, "EOverflow",
                             "Floating point overflow"},
                    FaultRow{"HugeProduct",
                             [] {
                               // Exponent word 0x6EC3 stands for 2^11972, so the product would be
                               // 2^23944, far above the largest exponent, 16383.
                               return Bits(0x6EC3, 0x8000000000000000) *
                                      Bits(0x6EC3, 0x8000000000000000);
                             },
                             "EOverflow", "Floating point overflow"},
                    FaultRow{"LargestPlusLargest", [] { return MaxFinite() + MaxFinite(); },
                             "EOverflow", "Floating point overflow"},
                    FaultRow{"ScaleBeyondRange", [] { return ScaleByPowerOfTwo(Int(1), 16384); },
                             "EOverflow", "Floating point overflow"}),
    testing_support::RowName());

// Run through without stopping, the calculation overflows to infinity and then subtracts infinity
// from itself, which is invalid, so both conditions have occurred by the checkpoint. EOverflow is
// expected because testing each operation would stop at the multiplication.
TEST(FaultTesting, DeferredRunNamesTheFirstFaultLikeEachOperationTesting) {
  ResetFloatEnvironment();
  // Overflow first, then an invalid operation on the infinity it would make.
  auto calculation = [](bool) {
    const ExtReal big = MaxFinite() * Int(2);
    const ExtReal r = (big - big) / Int(0);
    FaultCheckpoint(r);
    return r;
  };
  EXPECT_THROW(ComputeWithDeferredFaults(calculation), EOverflow);
  // The mode must be restored even when the run throws, or later tests would start with faults
  // still deferred.
  EXPECT_EQ(CurrentFaultMode(), FaultMode::kEachOperation);
  EXPECT_EQ(StickyFaultFlags(), 0u);
}

TEST(FaultTesting, DeferredRunWithoutFaultReturnsItsResultOnce) {
  ResetFloatEnvironment();
  int runs = 0;
  const ExtReal r = ComputeWithDeferredFaults([&](bool) {
    ++runs;
    const ExtReal v = Int(1) / Int(3) * Pow2(-16400);  // inexact and underflowing: silent
    FaultCheckpoint(v);
    return v;
  });
  EXPECT_EQ(runs, 1);
  // The value is about 1.33 x 2^-16402, below the normal range but well above the smallest
  // denormal, so it must not become zero.
  EXPECT_FALSE(IsZero(r));
}

TEST(Bits, RoundTripExactlyIncludingDenormalsAndSignedZero) {
  const std::pair<uint16_t, uint64_t> patterns[] = {{0x3FFF, 0x8000000000000000},
                                                    {0x8000, 0},
                                                    {0x0000, 1},
                                                    {0x7FFE, ~uint64_t{0}},
                                                    {0xBFFD, 0xAAAAAAAAAAAAAAAB},
                                                    {0x0000, 0x7FFFFFFFFFFFFFFF}};
  for (const auto& [se, sig] : patterns) {
    const ExtReal x = ExtReal::FromBits(se, sig);
    EXPECT_EQ(x.SignAndExponent(), se);
    EXPECT_EQ(x.Significand(), sig);
  }
}

}  // namespace
}  // namespace zerocorda
