// ToDecimalForm: the special patterns, the two roundings, and random values against the same
// steps done in exact arithmetic.
#include <gtest/gtest.h>

#include <ostream>

#include <gmp.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "numeric/arithmetic/ext_real.h"
#include "numeric/arithmetic/mpfr_bridge.h"
#include "numeric/text/decimal_form.h"
#include "tests/support/exact_reference.h"
#include "tests/support/named_rows.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

using testing_support::Nearest;

// Through volatile copies: a compiler that folds FromBits of constant bits into a long double
// constant may rewrite the patterns that the arithmetic never produces (clang turns a
// pseudo-denormal into a normal and an unnormal into a NaN).
ExtReal Bits(uint16_t se, uint64_t sig) {
  volatile uint16_t signAndExponent = se;
  volatile uint64_t significand = sig;
  return ExtReal::FromBits(signAndExponent, significand);
}

struct FormRow {
  const char* name;
  std::function<ExtReal()> value;
  int exponent;
  bool negative;
  const char* digits;
};

class DecimalFormOf : public testing::TestWithParam<FormRow> {};

TEST_P(DecimalFormOf, HasTheExpectedFields) {
  ResetFloatEnvironment();
  const DecimalForm form = ToDecimalForm(GetParam().value());
  EXPECT_EQ(form.Exponent, GetParam().exponent);
  EXPECT_EQ(form.Negative, GetParam().negative);
  EXPECT_EQ(form.Digits, GetParam().digits);
  EXPECT_EQ(StickyFaultFlags(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DecimalFormOf,
    testing::Values(
        FormRow{"Zero", [] { return ExtReal(); }, 0, false, ""},
        FormRow{"NegativeZeroIsNotNegative", [] { return -ExtReal(); }, 0, false, ""},
        FormRow{"NegativeDenormalIsZero", [] { return Bits(0x8000, 0x7FFFFFFFFFFFFFFF); }, 0, false,
                ""},
        FormRow{"PseudoDenormalIsZero", [] { return Bits(0x0000, 0x8000000000000000); }, 0, false,
                ""},
        FormRow{"Infinity", [] { return Bits(0x7FFF, 0x8000000000000000); }, 32767, false, ""},
        FormRow{"NegativeInfinity", [] { return Bits(0xFFFF, 0x8000000000000000); }, 32767, true,
                ""},
        FormRow{"OnlyTheTop16BitsTellAnInfinity", [] { return Bits(0x7FFF, 0x8000000000000001); },
                32767, false, ""},
        FormRow{"QuietNaN", [] { return Bits(0xFFFF, 0xC000000000000000); }, -32768, false, ""},
        FormRow{"PseudoInfinityIsANaN", [] { return Bits(0x7FFF, 0); }, -32768, false, ""},
        FormRow{"One", [] { return ExtReal::FromInt(1); }, 1, false, "1"},
        FormRow{"MinusTwoAndAHalf", [] { return ExtReal::FromInt(-5) / ExtReal::FromInt(2); }, 1,
                true, "25"},
        FormRow{"OneThirdHalfUpStaysDown", [] { return ExtReal::FromInt(1) / ExtReal::FromInt(3); },
                0, false, "333333333333333"},
        FormRow{"TwoThirdsRoundsUp", [] { return ExtReal::FromInt(2) / ExtReal::FromInt(3); }, 0,
                false, "666666666666667"},
        FormRow{"SixteenthDigitFourDropsTheRest", [] { return Nearest("1.00000000000000499"); }, 1,
                false, "1"},
        FormRow{"SixteenthDigitFiveRoundsUp", [] { return Nearest("1.000000000000005"); }, 1, false,
                "100000000000001"},
        // 1.0000000000000049999 has the 18 digits 100000000000000500: rounded twice, it goes up.
        FormRow{"EighteenDigitsFirstThenFifteen", [] { return Nearest("1.0000000000000049999"); },
                1, false, "100000000000001"},
        FormRow{"CarryPastTheFirstDigit", [] { return Nearest("9.999999999999995"); }, 2, false,
                "1"},
        FormRow{"CarryStopsAtANonNine", [] { return Nearest("1.299999999999999999"); }, 1, false,
                "13"},
        // 1 - 2^-64 times 1e18 rounds to 1e18 itself: divided by 10, one digit more to the left.
        FormRow{"ScaledValueReachingTenTo18", [] { return Bits(0x3FFE, 0xFFFFFFFFFFFFFFFF); }, 1,
                false, "1"},
        FormRow{"ValueAboveTheEstimateIsDividedByTen",
                [] { return ExtReal::FromInt(25) / ExtReal::FromInt(2); }, 2, false, "125"},
        FormRow{"LargestFinite", [] { return MaxFinite(); }, 4933, false, "118973149535723"},
        FormRow{"SmallestNormal", [] { return Bits(0x0001, 0x8000000000000000); }, -4931, false,
                "336210314311209"},
        // 2^-681 lies just below 1e-205 while the estimate says 1e-205 or more: 17 digits only.
        FormRow{"TwoToMinus681HasALeadingZeroDigit",
                [] { return Bits(kExponentBias - 681, 0x8000000000000000); }, -204, false,
                "099671949510976"},
        // An unnormal is read by its value: 2^60 * 2^(0x4002 - 16383 - 63) = 1.
        FormRow{"UnnormalReadByItsValue", [] { return Bits(0x4002, 0x1000000000000000); }, 1, false,
                "1"},
        FormRow{"UnnormalBelowTheNormalsIsZero", [] { return Bits(0x0003, 0x0000000000000001); }, 0,
                false, ""},
        FormRow{"PseudoZero", [] { return Bits(0x4000, 0); }, 0, false, ""}),
    testing_support::RowName());

// The decimal form redone in exact arithmetic: the exponent estimate by a floor in doubles (exact
// for these products), the scaling step by step in MPFR, both integer roundings exactly, and the
// half-up rounding on the 16th digit as an integer division.
DecimalForm ExactDecimalForm(ExtReal v) {
  const int e = BiasedExponent(v) - kExponentBias;
  int exponent = static_cast<int>(std::floor(e * 19728.0 / 65536.0)) + 1;
  const ExtReal scaled = testing_support::ScaleInSteps(Abs(v), 18 - exponent);

  mpfr_t x;
  mpfr_init2(x, 64);
  ToMpfr(x, scaled.Bits());
  mpfr_rint(x, x, MPFR_RNDN);
  mpz_t n, tenTo18;
  mpz_init(n);
  mpz_init(tenTo18);
  mpz_ui_pow_ui(tenTo18, 10, 18);
  mpfr_get_z(n, x, MPFR_RNDN);
  if (mpz_cmp(n, tenTo18) >= 0) {
    mpfr_div_ui(x, x, 10, MPFR_RNDN);
    mpfr_rint(x, x, MPFR_RNDN);
    mpfr_get_z(n, x, MPFR_RNDN);
    ++exponent;
  }
  mpfr_clear(x);
  // floor((n + 500) / 1000): up exactly when the 16th digit is 5 or more.
  mpz_add_ui(n, n, 500);
  mpz_fdiv_q_ui(n, n, 1000);
  mpz_ui_pow_ui(tenTo18, 10, 15);
  std::string digits;
  if (mpz_cmp(n, tenTo18) == 0) {
    digits = "1";
    ++exponent;
  } else {
    char text[32];
    gmp_snprintf(text, sizeof text, "%015Zd", n);
    digits = text;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
  }
  mpz_clear(n);
  mpz_clear(tenTo18);
  return DecimalForm{static_cast<int16_t>(exponent), SignBit(v), digits};
}

void ExpectExactForm(ExtReal v) {
  const DecimalForm form = ToDecimalForm(v);
  const DecimalForm exact = ExactDecimalForm(v);
  ASSERT_EQ(form.Digits, exact.Digits) << std::hex << v.SignAndExponent() << ' ' << v.Significand();
  ASSERT_EQ(form.Exponent, exact.Exponent)
      << std::hex << v.SignAndExponent() << ' ' << v.Significand();
  ASSERT_EQ(form.Negative, exact.Negative);
  // Whatever the steps, the shown digits are within half a unit of the 15th digit (and the
  // 18-digit rounding's small error) of the value itself.
  ASSERT_TRUE(testing_support::DigitsWithin(v, form.Digits, form.Exponent, 0.501))
      << std::hex << v.SignAndExponent() << ' ' << v.Significand() << ' ' << form.Digits;
}

TEST(DecimalForm, RandomValuesOverTheWholeRangeMatchExactArithmetic) {
  ResetFloatEnvironment();
  std::mt19937_64 random(4932);
  std::uniform_int_distribution<int> exponents(1, 0x7FFE);
  for (int i = 0; i < 3000; ++i) {
    const uint16_t sign = (random() & 1) ? 0x8000 : 0;
    const uint16_t biased = static_cast<uint16_t>(exponents(random));
    ExpectExactForm(Bits(sign | biased, random() | 0x8000000000000000));
  }
  EXPECT_EQ(StickyFaultFlags(), 0u);
}

// The values that the window shows: zeros rounded to 14 decimals, from 1e-14 to about 1e20.
TEST(DecimalForm, RandomValuesOfShownMagnitudeMatchExactArithmetic) {
  ResetFloatEnvironment();
  std::mt19937_64 random(14);
  std::uniform_int_distribution<int> exponents(kExponentBias - 47, kExponentBias + 66);
  for (int i = 0; i < 20000; ++i) {
    const uint16_t biased = static_cast<uint16_t>(exponents(random));
    ExpectExactForm(Bits(biased, random() | 0x8000000000000000));
  }
  EXPECT_EQ(StickyFaultFlags(), 0u);
}

// Decimal values with few digits land near digit boundaries, where the roundings decide.
TEST(DecimalForm, RandomShortDecimalsMatchExactArithmetic) {
  ResetFloatEnvironment();
  std::mt19937_64 random(15);
  std::uniform_int_distribution<int> scales(-30, 30);
  std::uniform_int_distribution<int> lengths(14, 19);
  for (int i = 0; i < 20000; ++i) {
    std::string digits = std::to_string(1 + random() % 9);
    const int length = lengths(random);
    while (static_cast<int>(digits.size()) < length)
      digits += static_cast<char>('0' + (random() % 4 == 0 ? 5 : random() % 10));
    ExpectExactForm(testing_support::NearestDecimal(digits, scales(random)));
  }
}

TEST(DecimalForm, RunsInDeferredModeWithoutRaisingAFlag) {
  ResetFloatEnvironment();
  DeferredFaultsScope deferred;
  const DecimalForm form = ToDecimalForm(MaxFinite());
  EXPECT_EQ(form.Digits, "118973149535723");
  EXPECT_EQ(StickyFaultFlags(), 0u);
}

}  // namespace
}  // namespace zerocorda
