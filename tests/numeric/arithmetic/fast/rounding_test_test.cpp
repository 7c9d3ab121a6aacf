// The rounding test on approximations built by hand around midpoints, ExtReals and binade ends:
// it decides only when the whole interval rounds one way, and then packs the right bits.
#include <gtest/gtest.h>

#include <string>

#include "numeric/arithmetic/fast/fixed_approximation.h"
#include "tests/support/bits_printing.h"
#include "tests/support/named_rows.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
namespace zerocorda {
namespace {

using fast::FixedApproximation;
using fast::Make128;
using testing_support::PrintTo;

constexpr uint64_t kHalf = uint64_t{1} << 63;

struct RoundingRow {
  std::string name;
  FixedApproximation approximation;
  bool decides;
  ExtRealBits expected;  // when it decides
};

class RoundingTest : public testing::TestWithParam<RoundingRow> {};

TEST_P(RoundingTest, DecidesOnlyWhenTheWholeIntervalRoundsOneWay) {
  const RoundingRow& row = GetParam();
  ExtRealBits got{};
  ASSERT_EQ(fast::RoundToExtReal(row.approximation, &got), row.decides);
  if (row.decides) {
    EXPECT_EQ(got, row.expected);
  }
}

// The shortcut without normalizing shifts gives the same pattern on every row it takes: those
// whose mantissa has its top bit set and a top word that cannot carry when rounded up. It declines
// the rest, the rows the full test decides among them included.
TEST_P(RoundingTest, WithoutShiftsDecidesTheSameRowsWhereTheTopBitIsSetAndNoCarryCanOccur) {
  const RoundingRow& row = GetParam();
  const uint64_t high = fast::High64(row.approximation.mantissa);
  const bool takes = (high >> 63) != 0 && high != ~uint64_t{0};
  ExtRealBits got{};
  ASSERT_EQ(fast::RoundWithTopBitSet(row.approximation, &got), row.decides && takes);
  if (row.decides && takes) {
    EXPECT_EQ(got, row.expected);
  }
}

// Values in [1/2, 1) at scale 128: the top word is the significand, the low word the part below
// it; a midpoint has the low word 2^63.
INSTANTIATE_TEST_SUITE_P(
    Intervals, RoundingTest,
    testing::Values(
        RoundingRow{"BelowTheMidpointRoundsDown",
                    {Make128(kHalf | 1, kHalf - 256), 128, 255, false},
                    true,
                    {0x3FFE, kHalf | 1}},
        RoundingRow{"ReachingTheMidpointFromBelowDeclines",
                    {Make128(kHalf | 1, kHalf - 256), 128, 256, false},
                    false,
                    {}},
        RoundingRow{"AboveTheMidpointRoundsUp",
                    {Make128(kHalf | 1, kHalf + 256), 128, 255, false},
                    true,
                    {0x3FFE, kHalf | 2}},
        RoundingRow{"ReachingTheMidpointFromAboveDeclines",
                    {Make128(kHalf | 1, kHalf + 256), 128, 256, false},
                    false,
                    {}},
        RoundingRow{"AtAMidpointDeclines", {Make128(kHalf | 1, kHalf), 128, 1, false}, false, {}},
        RoundingRow{
            "TouchingAnExtRealDeclines", {Make128(kHalf | 1, 100), 128, 100, false}, false, {}},
        RoundingRow{"ClearOfAnExtRealRoundsToIt",
                    {Make128(kHalf | 1, 101), 128, 100, false},
                    true,
                    {0x3FFE, kHalf | 1}},
        RoundingRow{"RoundingUpIntoTheNextBinade",
                    {Make128(~uint64_t{0}, kHalf + 1000), 128, 10, false},
                    true,
                    {0x3FFF, kHalf}},
        RoundingRow{"NearTheTopOfTheBinadeDeclines",
                    {Make128(~uint64_t{0}, ~uint64_t{0} - 10), 128, 10, false},
                    false,
                    {}},
        // Three leading zeros: the bound grows by 2^3 with the normalisation, 31 * 8 < 256.
        RoundingRow{"LeadingZerosAreNormalisedAway",
                    {Make128(kHalf | 1, kHalf - 256) >> 3, 128, 31, false},
                    true,
                    {0x3FFB, kHalf | 1}},
        RoundingRow{"LeadingZerosScaleTheBound",
                    {Make128(kHalf | 1, kHalf - 256) >> 3, 128, 32, false},
                    false,
                    {}},
        RoundingRow{"TheSignIsKept",
                    {Make128(kHalf | 1, kHalf - 256), 128, 255, true},
                    true,
                    {0xBFFE, kHalf | 1}},
        RoundingRow{"BelowTheNormalRangeDeclines",
                    {Make128(kHalf, 1000), 128 + 16382, 10, false},
                    false,
                    {}},
        RoundingRow{
            "SmallestNormal", {Make128(kHalf, 1000), 128 + 16381, 10, false}, true, {1, kHalf}},
        RoundingRow{"TooManyLeadingZerosDeclines", {Make128(0, kHalf), 64, 1, false}, false, {}}),
    testing_support::RowName());

}  // namespace
}  // namespace zerocorda
#endif
