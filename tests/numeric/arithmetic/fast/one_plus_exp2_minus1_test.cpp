// Exp's one pass for 1 + (2^f - 1 rounded): its rounding of g and then of 1 + g against the
// rounding test of the other kernels followed by the addition in ExtReal arithmetic, on rows built
// by hand around midpoints, ties of 1 + g and binade ends and on random approximations; and e^y
// through it at the grid's points and between them, against Exp's steps on MPFR's 2^f - 1.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "numeric/arithmetic/ext_real.h"
#include "numeric/arithmetic/fast/fixed_approximation.h"
#include "numeric/arithmetic/fast/one_plus_exp2_minus1.h"
#include "numeric/arithmetic/fast/transcendental.h"
#include "numeric/arithmetic/float_environment.h"
#include "numeric/arithmetic/transcendental.h"
#include "tests/support/bits_printing.h"
#include "tests/support/named_rows.h"
#include "tests/support/transcendental_reference.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
namespace zerocorda {
namespace {

using fast::FixedApproximation;
using fast::Make128;
using fast::RoundedOnePlus;
using fast::UInt128;
using testing_support::PrintTo;

constexpr uint64_t kHalf = uint64_t{1} << 63;

// g rounded by the other kernels' rounding test, then 1 + g in ExtReal arithmetic, as Exp's
// steps take it; false when the test declines.
bool StepsOf(UInt128 r, uint64_t error, bool negative, ExtRealBits* h) {
  ExtRealBits g{};
  if (!fast::RoundToExtReal(FixedApproximation{r, 128, error, negative}, &g)) return false;
  ResetFloatEnvironment();
  *h = (ExtReal::FromInt(1) + ExtReal::FromBits(g)).Bits();
  return true;
}

ExtRealBits BitsOf(const RoundedOnePlus& h) {
  return {static_cast<uint16_t>(kExponentBias + h.exponent), h.significand};
}

struct OnePlusRow {
  std::string name;
  UInt128 r;
  uint64_t error;
  bool negative;
  bool decides;
};

class OnePlusRows : public testing::TestWithParam<OnePlusRow> {};

TEST_P(OnePlusRows, DecideAsExpectedWithTheBitsOfTheSteps) {
  const OnePlusRow& row = GetParam();
  const RoundedOnePlus h = fast::RoundOnePlus(row.r, row.error, row.negative);
  ASSERT_EQ(h.decided, row.decides);
  if (!row.decides) return;
  ExtRealBits expected{};
  ASSERT_TRUE(StepsOf(row.r, row.error, row.negative, &expected));
  EXPECT_EQ(BitsOf(h), expected);
}

// With one leading zero, g's significand is r's bits 126 to 63 (Q below) and 1 + g drops two
// more bits of it when g > 0 and one when g < 0: Q = 4m + 2 and Q = 2m + 1 make 1 + g a tie.
UInt128 WithSignificand(uint64_t q, uint64_t belowIt) {
  return (UInt128{q} << 63) + belowIt;
}

INSTANTIATE_TEST_SUITE_P(
    Approximations, OnePlusRows,
    testing::Values(
        OnePlusRow{"BelowAMidpointOfG", WithSignificand(kHalf | 8, (kHalf >> 1) - 100), 99, false,
                   true},
        OnePlusRow{"ReachingAMidpointOfGDeclines", WithSignificand(kHalf | 8, (kHalf >> 1) - 100),
                   100, false, false},
        OnePlusRow{"AboveAMidpointOfG", WithSignificand(kHalf | 8, (kHalf >> 1) + 100), 99, true,
                   true},
        OnePlusRow{"TouchingAValueOfGDeclines", WithSignificand(kHalf | 8, 50), 50, false, false},
        OnePlusRow{"ClearOfAValueOfGRoundsToIt", WithSignificand(kHalf | 8, 51), 50, false, true},
        OnePlusRow{"PositiveTieGoesDownToEven", WithSignificand(kHalf | 2, 1 << 20), 1000, false,
                   true},
        OnePlusRow{"PositiveTieGoesUpToEven", WithSignificand(kHalf | 6, 1 << 20), 1000, false,
                   true},
        OnePlusRow{"NegativeTieGoesToEvenAbove", WithSignificand(kHalf | 1, 1 << 20), 1000, true,
                   true},
        OnePlusRow{"NegativeTieGoesToEvenBelow", WithSignificand(kHalf | 3, 1 << 20), 1000, true,
                   true},
        OnePlusRow{"GRoundedUpToTheNextBinadeIsAPowerOfTwo",
                   WithSignificand(~uint64_t{0}, (kHalf >> 1) + 1000), 10, false, true},
        // Two leading zeros: g's significand is r's bits 125 to 62, all ones, rounded up to 1/4.
        OnePlusRow{"NegativeGRoundedUpToTheNextBinadeIsAPowerOfTwo",
                   Make128((uint64_t{1} << 62) - 1, (uint64_t{3} << 62) | ((kHalf >> 2) + 1000)),
                   10, true, true},
        OnePlusRow{"NextToTheNextBinadeReachingTheMidpointDeclines",
                   WithSignificand(~uint64_t{0}, (kHalf >> 1) - 10), 10, false, false},
        // Nine leading zeros: g's midpoint lies at 2^54 in r's low word.
        OnePlusRow{"NineLeadingZerosClearOfTheMidpoint",
                   Make128(uint64_t{1} << 54, (uint64_t{1} << 54) - 1000), 999, true, true},
        OnePlusRow{"NineLeadingZerosReachingTheMidpointDeclines",
                   Make128(uint64_t{1} << 54, (uint64_t{1} << 54) - 1000), 1000, false, false}),
    testing_support::RowName());

// Random approximations over every binade the pass meets, some with their low bits near a midpoint
// or a value of g: the pass decides exactly when the other test does, carries into the next
// binade included, and with the same bits. (The other test also declines when the bits below g's
// last place are exactly 2^64 - 1 - error, one value in 2^64, which the pass takes.)
TEST(OnePlusRounding, AgreesWithTheRoundingTestAndTheAddition) {
  std::mt19937_64 random(17);
  int decided = 0, declinedAtACarry = 0;
  constexpr int kCount = 400000;
  for (int i = 0; i < kCount; ++i) {
    const int zeros = 1 + static_cast<int>(random() % 9);
    const uint64_t high = (random() | kHalf) >> zeros;
    uint64_t low = random();
    const uint64_t error = i % 3 == 0 ? fast::kExp2Minus1NearError : random() >> (20 + i % 40);
    if (i % 4 == 1) low ^= (low ^ (kHalf >> zeros)) & (~uint64_t{0} << 10);  // near a midpoint
    if (i % 4 == 2) low &= (uint64_t{1} << 50) - 1;                          // near a value
    const UInt128 r = Make128(high, low);
    const bool negative = (random() & 1) != 0 && r < Make128(0x4B00000000000000, 0);
    const RoundedOnePlus h = fast::RoundOnePlus(r, error, negative);
    ExtRealBits expected{};
    const bool stepsDecide = StepsOf(r, error, negative, &expected);
    if (h.decided) {
      ++decided;
      ASSERT_TRUE(stepsDecide);
      ASSERT_EQ(BitsOf(h), expected) << "r = " << std::hex << high << ":" << low;
    } else if (stepsDecide) {
      ++declinedAtACarry;
      ExtRealBits g{};
      ASSERT_TRUE(fast::RoundToExtReal(FixedApproximation{r, 128, error, negative}, &g));
      EXPECT_EQ(g.significand, kLeadingBit) << "declined away from a power of two";
    }
  }
  std::printf("  %d of %d decided, %d declined at a carry into the next binade\n", decided, kCount,
              declinedAtACarry);
  EXPECT_GT(decided, kCount / 2);
}

// y whose product with log2(e), rounded, is exactly z: searched among the neighbours of
// z / log2(e); false when none of them gives z.
bool ArgumentGiving(ExtReal z, ExtRealBits* y) {
  ResetFloatEnvironment();
  const ExtRealBits center = (z / Log2E()).Bits();
  for (int64_t step = -64; step <= 64; ++step) {
    ExtRealBits candidate = center;
    candidate.significand += static_cast<uint64_t>(step);
    if ((candidate.significand & kLeadingBit) == 0) continue;
    ResetFloatEnvironment();
    if ((ExtReal::FromBits(candidate) * Log2E()).Bits() == z.Bits()) {
      *y = candidate;
      return true;
    }
  }
  return false;
}

ExtReal Sum(int64_t whole, int64_t numerator, int twoPower) {
  return ExtReal::FromInt(whole) +
         ScaleByPowerOfTwo(ExtReal::FromInt(numerator), ExtReal::FromInt(-twoPower));
}

struct ZRow {
  std::string name;
  ExtReal z;  // exact
};

class ExpAtZ : public testing::TestWithParam<ZRow> {};

// e^y for a y whose z = y log2(e) sits where the split of z into n and f turns: ties of n (f =
// +-1/2 exactly, n even and odd, both signs), |f| = 2^-9 exactly (the end of the one pass, where
// the grid point is j = 1 and |t| its largest), t at the largest |t| of a grid point in the middle,
// f next to +-1/2 (j = 128), |z| from 2^-9 (n = 0), and n at the ends of the range the fast path
// takes. The fast path, where it decides, and the public Exp give the bits of the steps.
TEST_P(ExpAtZ, GivesTheBitsOfItsSteps) {
  const ZRow& row = GetParam();
  ExtRealBits y{};
  ASSERT_TRUE(ArgumentGiving(row.z, &y)) << "no y gives z exactly";
  ResetFloatEnvironment();
  const ExtRealBits expected = testing_support::ExpReference(ExtReal::FromBits(y)).Bits();
  ExtRealBits fast{};
  if (TryFastExp(y, &fast)) {
    EXPECT_EQ(fast, expected);
  }
  ResetFloatEnvironment();
  EXPECT_EQ(Exp(ExtReal::FromBits(y)).Bits(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    SplitEnds, ExpAtZ,
    testing::Values(
        ZRow{"TieGoesToEvenBelow", Sum(2, 1, 1)}, ZRow{"TieGoesToEvenAbove", Sum(5, 1, 1)},
        ZRow{"NegativeTieGoesToEvenBelow", -Sum(4, 1, 1)},
        ZRow{"NegativeTieGoesToEvenAbove", -Sum(5, 1, 1)}, ZRow{"HalfIsATieToZero", Sum(0, 1, 1)},
        ZRow{"MinusHalfIsATieToZero", -Sum(0, 1, 1)}, ZRow{"FIsTwoToMinus9", Sum(4, 1, 9)},
        ZRow{"FIsMinusTwoToMinus9", -Sum(4, 1, 9)},
        ZRow{"FIsTwoToMinus9BelowAnInteger", Sum(4, -1, 9)}, ZRow{"ZIsTwoToMinus9", Sum(0, 1, 9)},
        ZRow{"ZIsMinusTwoToMinus9", -Sum(0, 1, 9)},
        ZRow{"ZJustAboveTwoToMinus9", Sum(0, (int64_t{1} << 62) + 1, 71)},
        ZRow{"LargestTBetweenTwoGridPoints", Sum(4, 3, 9)},
        ZRow{"NegativeLargestTBetweenTwoGridPoints", -Sum(4, 3, 9)},
        ZRow{"FJustBelowHalf", Sum(4, (int64_t{1} << 59) - 1, 60)},
        ZRow{"FJustAboveMinusHalf", Sum(4, (int64_t{1} << 59) + 1, 60)},
        ZRow{"LargestNTaken", Sum(16382, 1, 2)}, ZRow{"BeyondTheLargestN", Sum(16382, 3, 2)},
        ZRow{"SmallestNTaken", -Sum(16381, 1, 2)}, ZRow{"BeyondTheSmallestN", -Sum(16381, 3, 2)}),
    testing_support::RowName());

struct PatternRow {
  std::string name;
  ExtRealBits y;
  bool decides;
};

class ExpPatterns : public testing::TestWithParam<PatternRow> {};

// e^y at the ends of what the fast path takes, by pattern: it decides with the bits of the steps
// or declines, as each row says.
TEST_P(ExpPatterns, DecideAsExpectedWithTheBitsOfTheSteps) {
  const PatternRow& row = GetParam();
  ExtRealBits got{};
  ASSERT_EQ(TryFastExp(row.y, &got), row.decides);
  if (!row.decides) return;
  ResetFloatEnvironment();
  EXPECT_EQ(got, testing_support::ExpReference(ExtReal::FromBits(row.y)).Bits());
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, ExpPatterns,
    testing::Values(
        PatternRow{"Zero", {0, 0}, true}, PatternRow{"NegativeZero", {0x8000, 0}, true},
        PatternRow{"Denormal", {0, 12345}, true},
        PatternRow{"PseudoDenormal", {0, kLeadingBit | 5}, false},
        PatternRow{"JustBelowTwoToMinus66", {kExponentBias - 67, ~uint64_t{0}}, true},
        PatternRow{"MinusTwoToMinus66", {kSignBit | (kExponentBias - 66), kLeadingBit}, true},
        PatternRow{"UnnormalInTheRange", {kExponentBias, 0x4000000000000000}, false},
        PatternRow{"UnnormalBelowTheRange", {kExponentBias - 70, 1}, false},
        PatternRow{"One", {kExponentBias, kLeadingBit}, true},
        PatternRow{"JustBelowTwoTo14", {kExponentBias + 13, ~uint64_t{0}}, false},
        PatternRow{"TwoTo14", {kExponentBias + 14, kLeadingBit}, false},
        PatternRow{"Infinity", {kExponentMask, kLeadingBit}, false},
        PatternRow{"QuietNaN", {kExponentMask, kLeadingBit | (kLeadingBit >> 1)}, false}),
    testing_support::RowName());

// y near (k + j/256 + d) ln 2 for every grid point j: d = 0 puts f on the grid, d = +-1/512 at the
// largest |t|, d = 1/1024 between; three neighbours of each.
TEST(OnePlusRounding, ExpThroughItGivesTheBitsOfItsSteps) {
  int checked = 0;
  for (const int k : {-20, -1, 0, 1, 13})
    for (int j = -128; j <= 128; ++j)
      for (const int d1024 : {0, 2, -2, 1}) {
        ResetFloatEnvironment();
        const ExtReal z = ExtReal::FromInt(1024 * k + 4 * j + d1024) / ExtReal::FromInt(1024);
        const ExtRealBits center = (z / Log2E()).Bits();
        for (const int64_t step : {-1, 0, 1}) {
          ExtRealBits y = center;
          y.significand += static_cast<uint64_t>(step);
          if ((y.significand & kLeadingBit) == 0 || (y.signAndExponent & kExponentMask) == 0)
            continue;
          ExtRealBits fast{};
          if (!TryFastExp(y, &fast)) continue;
          ResetFloatEnvironment();
          const ExtRealBits expected = testing_support::ExpReference(ExtReal::FromBits(y)).Bits();
          EXPECT_EQ(fast, expected) << "y = " << testing::PrintToString(y);
          ++checked;
        }
      }
  EXPECT_GT(checked, 5000);
  std::printf("  %d arguments decided and checked\n", checked);
}

}  // namespace
}  // namespace zerocorda
#endif
