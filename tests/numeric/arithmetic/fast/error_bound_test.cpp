// The error bounds written beside the fast path's code, measured: on arguments from every
// category, each approximation (the reduced argument, sin and cos of it, 2^f - 1) must lie within
// its bound of the exact value computed by MPFR at 600 bits. The largest error seen is printed as
// a fraction of the bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "numeric/arithmetic/fast/availability.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
#include "numeric/arithmetic/fast/exp2_accurate_kernel.h"
#include "numeric/arithmetic/fast/exp2_quick_kernel.h"
#include "numeric/arithmetic/fast/grid_sin_cos.h"
#include "numeric/arithmetic/fast/one_plus_exp2_minus1.h"
#include "numeric/arithmetic/fast/pattern_fields.h"
#include "numeric/arithmetic/fast/tiny_sin_cos.h"
#include "numeric/arithmetic/fast/trig_kernel.h"
#include "numeric/arithmetic/fast/trig_reduction.h"
#include "numeric/arithmetic/mpfr_bridge.h"
#include "tests/support/bits_printing.h"
#include "tests/support/mpfr_value.h"
#include "tests/support/transcendental_arguments.h"

namespace zerocorda {
namespace {

using fast::BiasedExponentOf;
using fast::FixedApproximation;
using fast::IsNegative;
using fast::ReducedArgument;
using fast::UInt128;

constexpr mpfr_prec_t kPrecision = 600;
constexpr int kArgumentCount = 60000;

using Real = testing_support::MpfrValue<kPrecision>;

// The value mantissa * 2^-scale, exactly.
void SetFixed(mpfr_ptr out, UInt128 mantissa, int scale) {
  Real low;
  mpfr_set_uj(out, fast::High64(mantissa), MPFR_RNDN);
  mpfr_mul_2ui(out, out, 64, MPFR_RNDN);
  mpfr_set_uj(low.get(), fast::Low64(mantissa), MPFR_RNDN);
  mpfr_add(out, out, low.get(), MPFR_RNDN);
  mpfr_div_2si(out, out, scale, MPFR_RNDN);
}

// |mantissa 2^-scale - exact| / (bound 2^-scale).
double ShareOfBound(UInt128 mantissa, int scale, uint64_t bound, mpfr_srcptr exact) {
  Real approx;
  SetFixed(approx.get(), mantissa, scale);
  mpfr_sub(approx.get(), approx.get(), exact, MPFR_RNDN);
  mpfr_abs(approx.get(), approx.get(), MPFR_RNDN);
  mpfr_mul_2si(approx.get(), approx.get(), scale, MPFR_RNDN);
  return mpfr_get_d(approx.get(), MPFR_RNDU) / static_cast<double>(bound);
}

// The largest share of its bound seen on one path.
struct Worst {
  std::string path;
  double share = 0;
  ExtRealBits at{};
  void Note(double s, ExtRealBits x) {
    if (s > share) {
      share = s;
      at = x;
    }
  }
  void Check() const {
    std::printf("  %-32s largest error %.4f of the bound, at %s\n", path.c_str(), share,
                testing::PrintToString(at).c_str());
    EXPECT_LE(share, 1.0) << path << " at " << testing::PrintToString(at);
  }
};

// r = |x| - n pi/2 exactly, for the n with n mod 4 = quadrant next to |x| 2/pi.
void ExactReduced(ExtRealBits x, unsigned quadrant, mpfr_ptr r) {
  Real halfPi, n;
  mpfr_const_pi(halfPi.get(), MPFR_RNDN);
  mpfr_div_2ui(halfPi.get(), halfPi.get(), 1, MPFR_RNDN);
  ToMpfr(r, x);
  mpfr_abs(r, r, MPFR_RNDN);
  mpfr_div(n.get(), r, halfPi.get(), MPFR_RNDN);
  mpfr_floor(n.get(), n.get());
  // n < 2^63: uintmax_t holds it where unsigned long does not (64-bit Windows).
  if (mpfr_get_uj(n.get(), MPFR_RNDN) % 4 != quadrant) mpfr_add_ui(n.get(), n.get(), 1, MPFR_RNDN);
  mpfr_mul(n.get(), n.get(), halfPi.get(), MPFR_RNDN);
  mpfr_sub(r, r, n.get(), MPFR_RNDN);
}

bool IsSmall(const ReducedArgument& r) {
  return r.shift >= 8;
}

TEST(FastPathErrorBounds, HoldForTheReductionAndTheSineAndCosineKernel) {
  Worst reduction[3] = {
      {"reduction, none (|x| < 1)"}, {"reduction, Cody-Waite"}, {"reduction, Payne-Hanek"}};
  Worst sinSmall{"sin |r|, |r| < 2^-8"}, cosSmall{"cos |r|, |r| < 2^-8"};
  Worst sinTable{"sin |r|, table"}, cosTable{"cos |r|, table"};
  testing_support::TrigArguments arguments(99);
  int checked = 0;
  for (int i = 0; i < kArgumentCount; ++i) {
    testing_support::TrigCategory category;
    ExtRealBits x = arguments.Next(&category);
    // Every 8th argument: x = (2j + 1)/256, |t| = 2^-8 exactly, the largest t the table takes.
    if (i % 8 == 0)
      x = testing_support::UniformIn(0, 1, static_cast<uint64_t>(2 * (i / 8 % 128) + 1) << 56);
    const int biased = BiasedExponentOf(x);
    if (biased < kExponentBias - 32 || biased >= kExponentBias + 63) continue;
    ReducedArgument r;
    if (!fast::ReduceTrigArgument(x.significand, biased, &r)) continue;
    ++checked;
    Real exactR, exact;
    ExactReduced(x, r.quadrant, exactR.get());
    EXPECT_EQ(mpfr_signbit(exactR.get()) != 0, r.negative) << testing::PrintToString(x);
    mpfr_abs(exactR.get(), exactR.get(), MPFR_RNDN);
    const int method = biased < kExponentBias ? 0 : biased < kExponentBias + 32 ? 1 : 2;
    reduction[method].Note(
        ShareOfBound(r.magnitude, 128 + r.shift, std::max(r.errorBound, 1u), exactR.get()), x);

    FixedApproximation sin;
    fast::CosApproximation cos;
    fast::SinCosOfReduced(r, &sin, &cos);
    mpfr_sin(exact.get(), exactR.get(), MPFR_RNDN);
    (IsSmall(r) ? sinSmall : sinTable)
        .Note(ShareOfBound(sin.mantissa, sin.scale, sin.errorBound, exact.get()), x);
    mpfr_cos(exact.get(), exactR.get(), MPFR_RNDN);
    if (cos.roundsToOne) {
      // cos |r| must lie in (1 - 2^-65, 1).
      mpfr_ui_sub(exact.get(), 1, exact.get(), MPFR_RNDN);
      mpfr_mul_2ui(exact.get(), exact.get(), 65, MPFR_RNDN);
      EXPECT_LT(mpfr_get_d(exact.get(), MPFR_RNDU), 1.0) << testing::PrintToString(x);
      continue;
    }
    (IsSmall(r) ? cosSmall : cosTable)
        .Note(
            ShareOfBound(cos.approx.mantissa, cos.approx.scale, cos.approx.errorBound, exact.get()),
            x);
  }
  std::printf("%d arguments:\n", checked);
  for (const Worst& w : reduction) w.Check();
  for (const Worst* w : {&sinSmall, &cosSmall, &sinTable, &cosTable}) w->Check();
}

TEST(FastPathErrorBounds, HoldForTwoToTheFMinus1) {
  // The quick and the accurate kernel, each on its table path and its relative path.
  Worst worst[2][2] = {{{"2^f - 1 quick, table"}, {"2^f - 1 quick, |f| < 2^-9"}},
                       {{"2^f - 1 accurate, table"}, {"2^f - 1 accurate, |f| < 2^-9"}}};
  testing_support::Exp2Arguments arguments(99);
  int checked = 0;
  for (int i = 0; i < kArgumentCount; ++i) {
    testing_support::Exp2Category category;
    ExtRealBits f = arguments.Next(&category);
    // Every 8th argument: f = +-(2j + 1)/512, |t| = 2^-9 exactly, the largest t the table takes.
    if (i % 8 == 0) {
      f = testing_support::UniformIn(0, 1, static_cast<uint64_t>(2 * (i / 8 % 128) + 1) << 55);
      if (i % 16 == 0) f.signAndExponent |= kSignBit;
    }
    const int biased = BiasedExponentOf(f);
    if (biased < 2 || biased >= kExponentBias) continue;
    if (biased == kExponentBias - 1 && f.significand != kLeadingBit) continue;
    ++checked;
    Real arg, exact;
    ToMpfr(arg.get(), f);
    mpfr_exp2m1(exact.get(), arg.get(), MPFR_RNDN);
    const bool negative = mpfr_signbit(exact.get()) != 0;
    mpfr_abs(exact.get(), exact.get(), MPFR_RNDN);
    const FixedApproximation kernels[2] = {
        fast::QuickExp2Minus1(f.significand, biased, IsNegative(f)),
        fast::AccurateExp2Minus1(f.significand, biased, IsNegative(f))};
    for (int k = 0; k < 2; ++k) {
      const FixedApproximation& a = kernels[k];
      EXPECT_EQ(a.negative, negative) << testing::PrintToString(f);
      worst[k][biased >= kExponentBias - 9 ? 0 : 1].Note(
          ShareOfBound(a.mantissa, a.scale, a.errorBound, exact.get()), f);
    }
  }
  std::printf("%d arguments:\n", checked);
  for (const auto& kernel : worst)
    for (const Worst& w : kernel) w.Check();
}

// The grid's short series for 2^-6 <= |x| < 1: random arguments in every binade it takes, and
// every grid point j/128 with the largest |t| on both sides of it, |t| = 0, and the ends.
TEST(FastPathErrorBounds, HoldForTheGridsShortSeries) {
  Worst sinWorst{"sin |x|, grid's short series"}, cosWorst{"cos x, grid's short series"};
  std::mt19937_64 random(5);
  std::vector<ExtRealBits> arguments;
  for (int j = 2; j <= 128; ++j)
    for (const int64_t ulps : {-2, -1, 0, 1, 2})
      for (const int half : {-1, 0, 1}) {
        // k/256 for k = 2j + half, then ulps steps of its own spacing.
        const uint64_t k = static_cast<uint64_t>(2 * j + half);
        const int top = 63 - __builtin_clzll(k);
        ExtRealBits x = {static_cast<uint16_t>(kExponentBias + top - 8), k << (63 - top)};
        x.significand += static_cast<uint64_t>(ulps);
        arguments.push_back(x);
      }
  for (int i = 0; i < kArgumentCount; ++i)
    arguments.push_back({static_cast<uint16_t>(kExponentBias + fast::kGridLowestExponent +
                                               static_cast<int>(random() % 6)),
                         random() | kLeadingBit});
  int checked = 0;
  for (const ExtRealBits x : arguments) {
    const int exponent = BiasedExponentOf(x) - kExponentBias;
    if ((x.significand & kLeadingBit) == 0 || exponent < fast::kGridLowestExponent ||
        exponent > fast::kGridHighestExponent)
      continue;
    ++checked;
    const fast::GridSinCos a = fast::SinCosNearGrid(x.significand, exponent);
    Real arg, exact;
    ToMpfr(arg.get(), x);
    mpfr_sin(exact.get(), arg.get(), MPFR_RNDN);
    sinWorst.Note(ShareOfBound(a.sin.mantissa, a.sin.scale, a.sin.errorBound, exact.get()), x);
    mpfr_cos(exact.get(), arg.get(), MPFR_RNDN);
    cosWorst.Note(ShareOfBound(a.cos.mantissa, a.cos.scale, a.cos.errorBound, exact.get()), x);
  }
  std::printf("%d arguments:\n", checked);
  sinWorst.Check();
  cosWorst.Check();
}

// The tiny short series for 2^-32 <= |x| < 2^-6: random significands in every binade it takes,
// and the smallest, the next and the largest significand of each.
TEST(FastPathErrorBounds, HoldForTheTinyShortSeries) {
  Worst sinWorst{"sin |x|, tiny series"}, cosWorst{"cos x, tiny series"};
  std::mt19937_64 random(32);
  int checked = 0;
  for (int e = fast::kTinyLowestExponent; e <= fast::kTinyHighestExponent; ++e) {
    std::vector<uint64_t> significands = {kLeadingBit, kLeadingBit | 1, ~uint64_t{0}};
    for (int i = 0; i < kArgumentCount / 20; ++i) significands.push_back(random() | kLeadingBit);
    for (const uint64_t m : significands) {
      ++checked;
      const ExtRealBits x = {static_cast<uint16_t>(kExponentBias + e), m};
      const UInt128 mSquared = fast::MulWide(m, m);
      const fast::tiny_detail::Squares squares = fast::tiny_detail::SquaresOf(mSquared, e);
      const FixedApproximation sin = fast::tiny_detail::SinOfSquares(m, e, squares);
      // 1 - v as 2^128 - V, with V's own bound.
      const UInt128 cosMantissa = 0 - fast::tiny_detail::OneMinusCos(mSquared, e, squares);
      Real arg, exact;
      ToMpfr(arg.get(), x);
      mpfr_sin(exact.get(), arg.get(), MPFR_RNDN);
      sinWorst.Note(ShareOfBound(sin.mantissa, sin.scale, sin.errorBound, exact.get()), x);
      mpfr_cos(exact.get(), arg.get(), MPFR_RNDN);
      cosWorst.Note(ShareOfBound(cosMantissa, 128, fast::tiny_detail::TinyCosError(e), exact.get()),
                    x);
    }
  }
  std::printf("%d arguments:\n", checked);
  sinWorst.Check();
  cosWorst.Check();
}

// Exp's one pass takes f = +-G 2^-72 for integers G from 2^63 to 2^71: random ones, and every
// grid point j/256 with the largest |t| on both sides of it, |t| = 0, and the ends.
TEST(FastPathErrorBounds, HoldForTwoToTheFMinus1InExpsOnePass) {
  Worst worst{"2^f - 1 in Exp's one pass"};
  std::mt19937_64 random(99);
  std::vector<UInt128> arguments;
  for (uint64_t j = 0; j <= 128; ++j)
    for (const fast::Int128 offset : {-(fast::Int128{1} << 63), fast::Int128{-1}, fast::Int128{0},
                                      fast::Int128{1}, (fast::Int128{1} << 63) - 1}) {
      const UInt128 g = (UInt128{j} << 64) + static_cast<UInt128>(offset);
      if (g >= UInt128{1} << 63 && g <= UInt128{1} << 71) arguments.push_back(g);
    }
  for (int i = 0; i < kArgumentCount; ++i)
    arguments.push_back((UInt128{1} << 63) + (fast::Make128(random(), random()) %
                                              ((UInt128{1} << 71) - (UInt128{1} << 63) + 1)));
  for (const UInt128 g : arguments)
    for (const bool negative : {false, true}) {
      Real f, exact;
      SetFixed(f.get(), g, 72);
      if (negative) mpfr_neg(f.get(), f.get(), MPFR_RNDN);
      mpfr_exp2m1(exact.get(), f.get(), MPFR_RNDN);
      mpfr_abs(exact.get(), exact.get(), MPFR_RNDN);
      const UInt128 r = fast::Exp2Minus1Near(g, negative);
      EXPECT_GE(r, UInt128{1} << 118);
      EXPECT_LT(r, UInt128{1} << 127);
      const ExtRealBits at = {static_cast<uint16_t>(negative), fast::High64(g)};
      worst.Note(ShareOfBound(r, 128, fast::kExp2Minus1NearError, exact.get()), at);
    }
  std::printf("%zu arguments of each sign (shown as sign and G's high word):\n", arguments.size());
  worst.Check();
}

}  // namespace
}  // namespace zerocorda
#endif
