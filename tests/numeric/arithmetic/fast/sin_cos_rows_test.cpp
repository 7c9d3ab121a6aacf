// Sine and cosine at the arguments where the fast path changes method or must decline: it either
// decides, with MPFR's bits, or declines, as each row says; the public functions give MPFR's bits
// either way.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "numeric/arithmetic/errors.h"
#include "numeric/arithmetic/fast/availability.h"
#include "numeric/arithmetic/fast/grid_sin_cos.h"
#include "numeric/arithmetic/fast/transcendental.h"
#include "tests/support/bits_printing.h"
#include "tests/support/named_rows.h"
#include "tests/support/primitives_on_patterns.h"
#include "tests/support/transcendental_arguments.h"

namespace zerocorda {
namespace {

using testing_support::NearestToHalfPiTimes;
using testing_support::PrintTo;

constexpr uint64_t kAllOnes = ~uint64_t{0};
constexpr uint64_t kLead = kLeadingBit;

ExtRealBits Bits(uint16_t signAndExponent, uint64_t significand) {
  return {signAndExponent, significand};
}
ExtRealBits Negated(ExtRealBits x) {
  x.signAndExponent ^= kSignBit;
  return x;
}
// x / 2, exactly (x normal and not the smallest binade).
ExtRealBits Halved(ExtRealBits x) {
  --x.signAndExponent;
  return x;
}

struct SinCosRow {
  std::string name;
  std::function<ExtRealBits()> argument;
  bool sinDecides;
  bool cosDecides;
};

class SinCosRows : public testing::TestWithParam<SinCosRow> {};

TEST_P(SinCosRows, DecideAsExpectedWithMpfrsBits) {
  if (!ZEROCORDA_FAST_TRANSCENDENTALS) GTEST_SKIP() << "no fast path on this compiler";
  const SinCosRow& row = GetParam();
  const ExtRealBits x = row.argument();
  ExtRealBits sin{}, cos{}, pairSin{}, pairCos{};
  ASSERT_EQ(TryFastSin(x, &sin), row.sinDecides);
  ASSERT_EQ(TryFastCos(x, &cos), row.cosDecides);
  ASSERT_EQ(TryFastSinCos(x, &pairSin, &pairCos), row.sinDecides && row.cosDecides);
  if (row.sinDecides) {
    EXPECT_EQ(sin, testing_support::MpfrSin(x));
    EXPECT_EQ(pairSin, sin);
  }
  if (row.cosDecides) {
    EXPECT_EQ(cos, testing_support::MpfrCos(x));
    EXPECT_EQ(pairCos, cos);
  }
}

// Through the public functions: MPFR's bits, or the invalid operation for an infinity or a NaN.
TEST_P(SinCosRows, GiveMpfrsBitsThroughThePublicFunctions) {
  const ExtRealBits x = GetParam().argument();
  ResetFloatEnvironment();
  if ((x.signAndExponent & kExponentMask) == kSpecialExponent) {
    ExtRealBits pairSin{}, pairCos{};
    EXPECT_THROW(testing_support::PublicSin(x), EInvalidOp);
    EXPECT_THROW(testing_support::PublicCos(x), EInvalidOp);
    EXPECT_THROW(testing_support::PublicSinCos(x, &pairSin, &pairCos), EInvalidOp);
    return;
  }
  const ExtRealBits sin = testing_support::MpfrSin(x), cos = testing_support::MpfrCos(x);
  EXPECT_EQ(testing_support::PublicSin(x), sin);
  EXPECT_EQ(testing_support::PublicCos(x), cos);
  ExtRealBits pairSin{}, pairCos{};
  testing_support::PublicSinCos(x, &pairSin, &pairCos);
  EXPECT_EQ(pairSin, sin);
  EXPECT_EQ(pairCos, cos);
  EXPECT_EQ(StickyFaultFlags(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, SinCosRows,
    testing::Values(
        // Below 2^-32: x and 1, zeros and denormals included.
        SinCosRow{"PositiveZero", [] { return Bits(0, 0); }, true, true},
        SinCosRow{"NegativeZeroKeepsItsSign", [] { return Bits(0x8000, 0); }, true, true},
        SinCosRow{"SmallestDenormal", [] { return Bits(0, 1); }, true, true},
        SinCosRow{"NegativeLargestDenormal", [] { return Bits(0x8000, kLead - 1); }, true, true},
        SinCosRow{"SmallestNormal", [] { return Bits(1, kLead); }, true, true},
        SinCosRow{"JustBelowTwoToMinus32", [] { return Bits(0x3FDE, kAllOnes); }, true, true},
        // cos(2^-32) = 1 - 2^-65 + 2^-134.6...: 2^-134.6 above the midpoint below 1.
        SinCosRow{"TwoToMinus32CosAtAMidpoint", [] { return Bits(0x3FDF, kLead); }, true, false},
        // Where the kernel leaves the small path for the table, and the table's last entry.
        SinCosRow{"JustBelowTwoToMinus8", [] { return Bits(0x3FF6, kAllOnes); }, true, true},
        SinCosRow{"TwoToMinus8", [] { return Bits(0x3FF7, kLead); }, true, true},
        // The grid's short series from 2^-6 to 1: its ends, grid points (t = 0), the largest |t|
        // on both sides of a grid point, and binade ends between.
        SinCosRow{"JustBelowTwoToMinus6", [] { return Bits(0x3FF8, kAllOnes); }, true, true},
        SinCosRow{"TwoToMinus6", [] { return Bits(0x3FF9, kLead); }, true, true},
        SinCosRow{"MinusThreeOver128", [] { return Bits(0xBFF9, 0xC000000000000000); }, true, true},
        SinCosRow{"ElevenOver256", [] { return Bits(0x3FFA, 0xB000000000000000); }, true, true},
        SinCosRow{"JustBelow127Over256", [] { return Bits(0x3FFD, 0xFDFFFFFFFFFFFFFF); }, true,
                  true},
        SinCosRow{"JustBelowHalf", [] { return Bits(0x3FFD, kAllOnes); }, true, true},
        SinCosRow{"Half", [] { return Bits(0x3FFE, kLead); }, true, true},
        SinCosRow{"JustBelowOne", [] { return Bits(0x3FFE, kAllOnes); }, true, true},
        SinCosRow{"One", [] { return Bits(0x3FFF, kLead); }, true, true},
        SinCosRow{"MinusOne", [] { return Bits(0xBFFF, kLead); }, true, true},
        // Near multiples of pi/2: the quadrants, and results that round to +-1.
        SinCosRow{"NearestToPiOver4", [] { return Halved(NearestToHalfPiTimes(1)); }, true, true},
        SinCosRow{"NearestToPiOver2", [] { return NearestToHalfPiTimes(1); }, true, true},
        SinCosRow{"NearestToPi", [] { return NearestToHalfPiTimes(2); }, true, true},
        SinCosRow{"MinusNearestTo3PiOver2", [] { return Negated(NearestToHalfPiTimes(3)); }, true,
                  true},
        SinCosRow{"NearestTo2Pi", [] { return NearestToHalfPiTimes(4); }, true, true},
        SinCosRow{"NearestToAMillionPiOver2", [] { return NearestToHalfPiTimes(1000000); }, true,
                  true},
        // Where Cody-Waite hands over to Payne-Hanek.
        SinCosRow{"JustBelowTwoTo32", [] { return Bits(0x401E, kAllOnes); }, true, true},
        SinCosRow{"TwoTo32", [] { return Bits(0x401F, kLead); }, true, true},
        SinCosRow{"NearestToTwoTo40PiOver2", [] { return NearestToHalfPiTimes(uint64_t{1} << 40); },
                  true, true},
        SinCosRow{"LargestBelowTwoTo63", [] { return Bits(0x403D, kAllOnes); }, true, true},
        SinCosRow{"MinusLargestBelowTwoTo63", [] { return Bits(0xC03D, kAllOnes); }, true, true},
        // Left to the caller: its 2^63 rule, and what is not a finite value of the format.
        SinCosRow{"TwoTo63", [] { return Bits(0x403E, kLead); }, false, false},
        SinCosRow{"LargestFinite", [] { return Bits(0x7FFE, kAllOnes); }, false, false},
        SinCosRow{"Infinity", [] { return Bits(0x7FFF, kLead); }, false, false},
        SinCosRow{"QuietNaN", [] { return Bits(0xFFFF, 0xC000000000000000); }, false, false},
        SinCosRow{"Unnormal", [] { return Bits(0x3FFF, kLead >> 1); }, false, false},
        SinCosRow{"PseudoDenormal", [] { return Bits(0, kLead | 1); }, false, false},
        // Unnormals where Sin and Cos take the fixed results and the tiny series straight from
        // the exponent: they are left to MPFR there too.
        SinCosRow{"UnnormalBelowTwoToMinus32", [] { return Bits(0x3FC0, kLead >> 1); }, false,
                  false},
        SinCosRow{"UnnormalInTheTinyRange", [] { return Bits(0xBFF0, kAllOnes >> 1); }, false,
                  false}),
    testing_support::RowName());

#if ZEROCORDA_FAST_TRANSCENDENTALS
// Sin, Cos and SinCos take the grid's short series from the exponent, and the general fast path
// (the table kernel, then MPFR) when its rounding test declines: arguments from 2^-6 to 2^-4, where
// its bound is largest beside an ulp, on which it declines, found among random ones, still give
// MPFR's bits.
TEST(GridShortSeries, WhereItsRoundingTestDeclinesThePublicFunctionsGiveMpfrsBits) {
  std::mt19937_64 random(64);
  int sinDeclined = 0, cosDeclined = 0, pairDeclined = 0;
  for (int i = 0; i < 300000 && (sinDeclined < 20 || cosDeclined < 5 || pairDeclined < 20); ++i) {
    const int e = -6 + static_cast<int>(random() % 3);
    const ExtRealBits x = {
        static_cast<uint16_t>((kExponentBias + e) | ((random() & 1) != 0 ? kSignBit : 0)),
        random() | kLead};
    ExtRealBits got;
    if (!fast::TryGridSin(x, &got) && sinDeclined < 20) {
      ++sinDeclined;
      EXPECT_EQ(testing_support::PublicSin(x), testing_support::MpfrSin(x))
          << testing::PrintToString(x);
    }
    if (!fast::TryGridCos(x, &got) && cosDeclined < 5) {
      ++cosDeclined;
      EXPECT_EQ(testing_support::PublicCos(x), testing_support::MpfrCos(x))
          << testing::PrintToString(x);
    }
    ExtRealBits pairSin, pairCos;
    if (!fast::TryGridSinCos(x, &pairSin, &pairCos) && pairDeclined < 20) {
      ++pairDeclined;
      testing_support::PublicSinCos(x, &pairSin, &pairCos);
      EXPECT_EQ(pairSin, testing_support::MpfrSin(x)) << testing::PrintToString(x);
      EXPECT_EQ(pairCos, testing_support::MpfrCos(x)) << testing::PrintToString(x);
    }
  }
  EXPECT_EQ(sinDeclined, 20);
  EXPECT_GT(cosDeclined, 0);
  EXPECT_EQ(pairDeclined, 20);
}
#endif

}  // namespace
}  // namespace zerocorda
