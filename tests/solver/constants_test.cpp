// The root finder's constants are the ExtReal nearest to their exact values, recomputed here with
// MPFR far beyond 64 bits and rounded once.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "numeric/arithmetic/ext_real.h"
#include "numeric/arithmetic/mpfr_bridge.h"
#include "numeric/arithmetic/transcendental.h"
#include "solver/constants.h"
#include "tests/support/named_rows.h"
#include "tests/support/same_bits.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

struct ConstantRow {
  const char* name;
  std::function<ExtReal()> constant;
  std::function<void(mpfr_ptr)> exact;  // sets its argument (precision 256) to the exact value
};

class Constant : public testing::TestWithParam<ConstantRow> {};

TEST_P(Constant, IsTheNearestExtReal) {
  MPFR_DECL_INIT(exact, 256);
  GetParam().exact(exact);
  MPFR_DECL_INIT(rounded, kExtRealPrecision);
  const int ternary = mpfr_set(rounded, exact, MPFR_RNDN);
  ExtReal expected;
  {
    ExtRealMpfrRange range;
    expected = ExtReal::FromBits(RoundIntoFormat(rounded, ternary));
  }
  const ExtReal got = GetParam().constant();
  EXPECT_TRUE(SameBits(got, expected))
      << std::hex << got.SignAndExponent() << ":" << got.Significand() << " expected "
      << expected.SignAndExponent() << ":" << expected.Significand();
}

std::function<void(mpfr_ptr)> PowerOfTen(long n) {
  return [n](mpfr_ptr out) {
    mpfr_set_ui(out, 10, MPFR_RNDN);
    MPFR_DECL_INIT(exponent, 64);
    mpfr_set_si(exponent, n, MPFR_RNDN);
    mpfr_pow(out, out, exponent, MPFR_RNDN);
  };
}

INSTANTIATE_TEST_SUITE_P(RootFinder, Constant,
                         testing::Values(ConstantRow{"Tolerance", Tolerance, PowerOfTen(-16)},
                                         ConstantRow{"DisplayScale", DisplayScale, PowerOfTen(14)},
                                         ConstantRow{"DisplayShift", DisplayShift, PowerOfTen(19)},
                                         ConstantRow{"DisplayStep", DisplayStep, PowerOfTen(-14)},
                                         ConstantRow{"Log2E", Log2E,
                                                     [](mpfr_ptr out) {
                                                       mpfr_set_ui(out, 1, MPFR_RNDN);
                                                       mpfr_exp(out, out, MPFR_RNDN);
                                                       mpfr_log2(out, out, MPFR_RNDN);
                                                     }}),
                         testing_support::RowName());

// The constants lie where the display rounding needs them: the tolerance and the step a hair
// below their decimal values.
TEST(Constant, ToleranceAndStepLieJustBelowTheirDecimalValues) {
  for (const auto& [value, power] : {std::pair{Tolerance(), -16L}, {DisplayStep(), -14L}}) {
    MPFR_DECL_INIT(exact, 256);
    PowerOfTen(power)(exact);
    MPFR_DECL_INIT(constant, 256);
    ToMpfr(constant, value.Bits());
    EXPECT_LT(mpfr_cmp(constant, exact), 0) << power;
  }
}

}  // namespace
}  // namespace zerocorda
