// The certified enclosure: it holds the true zero (computed apart, with MPFR at 256 bits), it is
// as tight as the 80-bit grid allows, it refuses what it cannot prove, and it counts the shown
// decimals exactly.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "analysis/certify/certified_value.h"
#include "analysis/certify/certified_zero.h"
#include "analysis/certify/certify_zero.h"
#include "analysis/certify/grid_position.h"
#include "analysis/certify/shown_decimals.h"
#include "numeric/arithmetic/ext_real.h"
#include "numeric/arithmetic/mpfr_bridge.h"
#include "numeric/text/number_text.h"
#include "tests/support/certificate_claims.h"
#include "tests/support/same_bits.h"

namespace zerocorda {
namespace {

constexpr mpfr_prec_t kReferencePrecision = 256;

ExtReal Int(int64_t n) {
  return ExtReal::FromInt(n);
}

ExtReal Decimal(const char* text) {
  return ParseReal(text, '.');
}

ExtReal Neighbour(ExtReal x, int steps) {
  return *ValueAtPosition(PositionOnGrid(x) + steps);
}

// The 80-bit value next to the exact value `zero` on the side of `direction`.
ExtReal Rounded(mpfr_srcptr zero, mpfr_rnd_t direction) {
  MPFR_DECL_INIT(rounded, kExtRealPrecision);
  const int ternary = mpfr_set(rounded, zero, direction);
  ExtRealMpfrRange range;
  return ExtReal::FromBits(RoundIntoFormat(rounded, ternary));
}

int Compare(ExtReal x, mpfr_srcptr exact) {
  MPFR_DECL_INIT(value, kExtRealPrecision);
  ToMpfr(value, x.Bits());
  return mpfr_cmp(value, exact);
}

struct KnownZeroRow {
  const char* name;
  Choice choice;
  Coeff coeff;
  ExtReal a, b;
  std::function<void(mpfr_ptr)> trueZero;
};

void PrintTo(const KnownZeroRow& row, std::ostream* os) {
  *os << row.name;
}

class KnownZero : public testing::TestWithParam<KnownZeroRow> {};

TEST_P(KnownZero, EnclosureHoldsTheTrueZeroAndIsAsTightAsTheGridAllows) {
  const KnownZeroRow& row = GetParam();
  ResetFloatEnvironment();
  const ZeroResult found = FindZero(row.a, row.b, row.choice, row.coeff);
  ASSERT_TRUE(found.Applicable);
  MPFR_DECL_INIT(zero, kReferencePrecision);
  row.trueZero(zero);
  ASSERT_NE(Compare(found.X, zero), 0) << "X is never the irrational zero itself";

  const Certificate c = CertifyZero(row.choice, row.coeff, found.X);
  ASSERT_TRUE(c.certified) << c.reason;
  EXPECT_LT(Compare(c.lo, zero), 0);
  EXPECT_GT(Compare(c.hi, zero), 0);
  EXPECT_TRUE(c.lo < found.X && found.X < c.hi);
  // On X's side the end is X's neighbour; beyond the zero, the 80-bit value next to it.
  if (Compare(found.X, zero) < 0) {
    EXPECT_TRUE(SameBits(c.lo, Neighbour(found.X, -1)));
    EXPECT_TRUE(SameBits(c.hi, Rounded(zero, MPFR_RNDU)));
  } else {
    EXPECT_TRUE(SameBits(c.lo, Rounded(zero, MPFR_RNDD)));
    EXPECT_TRUE(SameBits(c.hi, Neighbour(found.X, 1)));
  }
  EXPECT_EQ(c.widthInUlps, static_cast<uint64_t>(PositionOnGrid(c.hi) - PositionOnGrid(c.lo)));
  EXPECT_TRUE(c.unique);
  EXPECT_FALSE(c.exactAtX);

  // The zero rounded to 14 decimals apart from the program is what the window shows, and the
  // certificate says so for every decimal.
  const std::string shown = FormatReal(RoundForDisplay(found.X), '.');
  MPFR_DECL_INIT(scaled, kReferencePrecision);
  mpfr_mul_ui(scaled, zero, 100000000000000UL, MPFR_RNDN);
  mpfr_rint(scaled, scaled, MPFR_RNDN);
  char digits[64];
  mpfr_snprintf(digits, sizeof digits, "%.0Rf", scaled);
  std::string expected = std::string(digits).insert(std::string(digits).size() - 14, ".");
  while (expected.back() == '0') expected.pop_back();
  if (expected.front() == '.') expected.insert(0, "0");
  EXPECT_EQ(shown, expected);
  const std::optional<DecimalsCertified> decimals = CountCertifiedDecimals(shown, '.', c.lo, c.hi);
  ASSERT_TRUE(decimals.has_value());
  EXPECT_EQ(decimals->shown, 14);
  EXPECT_EQ(decimals->certified, 14);
  testing_support::ExpectClaimsHold(
      CertifyShownZero(Problem{row.choice, row.a, row.b, row.coeff}, found.X, shown, '.'),
      row.name);
}

Coeff Coefficients(std::initializer_list<std::pair<int, int64_t>> entries) {
  Coeff c{};
  for (const auto& [index, value] : entries) c[index] = ExtReal::FromInt(value);
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Certify, KnownZero,
    testing::Values(KnownZeroRow{"Sqrt2", 1, Coefficients({{2, 1}, {0, -2}}), Int(0), Int(2),
                                 [](mpfr_ptr z) { mpfr_sqrt_ui(z, 2, MPFR_RNDN); }},
                    KnownZeroRow{"Sqrt3", 1, Coefficients({{2, 1}, {0, -3}}), Int(1), Int(2),
                                 [](mpfr_ptr z) { mpfr_sqrt_ui(z, 3, MPFR_RNDN); }},
                    KnownZeroRow{"Ln2", 2, Coefficients({{3, 1}, {2, 1}, {0, -2}}), Int(0), Int(1),
                                 [](mpfr_ptr z) { mpfr_const_log2(z, MPFR_RNDN); }},
                    KnownZeroRow{"PiBySine", 2, Coefficients({{5, 1}}), Int(3), Int(4),
                                 [](mpfr_ptr z) { mpfr_const_pi(z, MPFR_RNDN); }},
                    KnownZeroRow{"HalfPiByCosine", 2, Coefficients({{4, 1}}), Int(1), Int(2),
                                 [](mpfr_ptr z) {
                                   mpfr_const_pi(z, MPFR_RNDN);
                                   mpfr_div_2ui(z, z, 1, MPFR_RNDN);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalRow {
  const char* name;
  Choice choice;
  Coeff coeff;
  ExtReal a, b;
  const char* reasonPart;
  bool exactAtX;
};

void PrintTo(const RefusalRow& row, std::ostream* os) {
  *os << row.name;
}

class Refusal : public testing::TestWithParam<RefusalRow> {};

TEST_P(Refusal, SaysNotCertifiedAndWhy) {
  const RefusalRow& row = GetParam();
  ResetFloatEnvironment();
  const ZeroResult found = FindZero(row.a, row.b, row.choice, row.coeff);
  ASSERT_TRUE(found.Applicable);
  const Certificate c = CertifyZero(row.choice, row.coeff, found.X);
  EXPECT_FALSE(c.certified);
  EXPECT_NE(c.reason.find(row.reasonPart), std::string::npos) << c.reason;
  EXPECT_EQ(c.exactAtX, row.exactAtX);
}

Coeff SineAndLine() {
  Coeff c{};
  c[5] = Int(1);
  c[1] = Int(1);
  c[0] = Decimal("-1e19");
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Certify, Refusal,
    testing::Values(
        // sin x + x - 1e19: the program's sine is 0 beyond 2^63, the true one is not.
        RefusalRow{"SineBeyondTwoToThe63", 2, SineAndLine(), Decimal("9.3e18"), Decimal("1.1e19"),
                   "2^63", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct GridRow {
  const char* name;
  ExtReal from;
  int steps;
  std::optional<ExtReal> to;
};

void PrintTo(const GridRow& row, std::ostream* os) {
  *os << row.name;
}

class Grid : public testing::TestWithParam<GridRow> {};

TEST_P(Grid, StepsAlongTheFiniteValues) {
  const GridRow& row = GetParam();
  const std::optional<ExtReal> to = ValueAtPosition(PositionOnGrid(row.from) + row.steps);
  ASSERT_EQ(to.has_value(), row.to.has_value());
  if (to) {
    EXPECT_TRUE(SameBits(*to, *row.to)) << std::hex << to->SignAndExponent();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Certify, Grid,
    testing::Values(
        GridRow{"OneDownIntoTheBinadeBelow", Int(1), -1,
                ExtReal::FromBits(0x3FFE, 0xFFFFFFFFFFFFFFFF)},
        GridRow{"OneUp", Int(1), 1, ExtReal::FromBits(0x3FFF, 0x8000000000000001)},
        GridRow{"LargestDenormalToSmallestNormal", ExtReal::FromBits(0, 0x7FFFFFFFFFFFFFFF), 1,
                ExtReal::FromBits(1, 0x8000000000000000)},
        GridRow{"ZeroToTheSmallestNegative", ExtReal(), -1, ExtReal::FromBits(0x8000, 1)},
        GridRow{"NegativeZeroIsZero", ExtReal::FromBits(0x8000, 0), 1, ExtReal::FromBits(0, 1)},
        GridRow{"AcrossZero", ExtReal::FromBits(0x8000, 2), 4, ExtReal::FromBits(0, 2)},
        GridRow{"NothingBeyondTheLargest", MaxFinite(), 1, std::nullopt},
        GridRow{"NothingBelowTheLowest",
                ExtReal::FromBits(0x8000 | kMaxBiasedExponent, ~uint64_t{0}), -1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct DecimalsRow {
  const char* name;
  const char* shown;
  char mark;
  const char* lo;
  const char* hi;
  int expectedShown;
  std::optional<int> expectedCertified;
};

void PrintTo(const DecimalsRow& row, std::ostream* os) {
  *os << row.name;
}

class Decimals : public testing::TestWithParam<DecimalsRow> {};

TEST_P(Decimals, AreCountedOnTheWindowsGrid) {
  const DecimalsRow& row = GetParam();
  const std::optional<DecimalsCertified> counted =
      CountCertifiedDecimals(row.shown, row.mark, Decimal(row.lo), Decimal(row.hi));
  ASSERT_TRUE(counted.has_value());
  EXPECT_EQ(counted->shown, row.expectedShown);
  EXPECT_EQ(counted->certified, row.expectedCertified);
}

// lo and hi are the 80-bit values nearest to the decimals written, so a row stays away from the
// half-unit boundaries by more than their rounding.
INSTANTIATE_TEST_SUITE_P(
    Certify, Decimals,
    testing::Values(
        DecimalsRow{"AllFourteen", "1.4142135623731", '.', "1.4142135623730951",
                    "1.4142135623730952", 14, 14},
        DecimalsRow{"HalfAUnitOffIsNotEnough", "1.4142135623731", '.', "1.4142135623730951",
                    "1.4142135623731052", 14, 13},
        DecimalsRow{"TwelveWhenTheZeroIsFurther", "1.4142135623731", '.', "1.41421356237304",
                    "1.4142135623731", 14, 12},
        DecimalsRow{"FewerDecimalsForLargerZeros", "14142.135623731", '.', "14142.135623730951",
                    "14142.135623730952", 10, 10},
        DecimalsRow{"Negative", "-0.5", '.', "-0.500000000000001", "-0.499999999999999", 14, 14},
        DecimalsRow{"DecimalComma", "0,5", ',', "0.4999999999999951", "0.5000000000000049", 14, 14},
        DecimalsRow{"ShownZero", "0", '.', "-1e-16", "1e-16", 14, 14},
        DecimalsRow{"ScientificText", "1E-5", '.', "0.00000999999999999", "0.00001000000000001", 14,
                    14},
        DecimalsRow{"NotEvenTheIntegerPart", "2", '.', "1", "3", 14, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Certify, ShownTextThatIsNoNumberIsRefused) {
  EXPECT_FALSE(CountCertifiedDecimals("Metodo non applicabile", '.', Int(0), Int(1)));
  EXPECT_FALSE(CountCertifiedDecimals("1.5", ',', Int(0), Int(1)));
}

// Zeros at or near 0: a tiny X is far from 0 in grid steps, so the search must reach 0 by
// absolute distance, and 0 itself is tried.
struct NearZeroRow {
  const char* name;
  Choice choice;
  Coeff coeff;
  ExtReal a, b;
};

void PrintTo(const NearZeroRow& row, std::ostream* os) {
  *os << row.name;
}

class NearZero : public testing::TestWithParam<NearZeroRow> {};

TEST_P(NearZero, IsCertifiedWithZeroInsideAndEveryDecimal) {
  const NearZeroRow& row = GetParam();
  ResetFloatEnvironment();
  const ZeroResult found = FindZero(row.a, row.b, row.choice, row.coeff);
  ASSERT_TRUE(found.Applicable);
  const Problem problem{row.choice, row.a, row.b, row.coeff};
  ASSERT_NE(testing_support::ExactSignOfF(problem, found.X), 0) << "X itself is no zero";
  const std::string shown = FormatReal(RoundForDisplay(found.X), '.');
  EXPECT_EQ(shown, "0");
  const CertifiedZero zero = CertifyShownZero(problem, found.X, shown, '.');
  const Certificate& c = zero.certificate;
  ASSERT_TRUE(c.certified) << c.reason;
  EXPECT_TRUE(c.lo <= ExtReal() && ExtReal() <= c.hi);
  EXPECT_TRUE(c.unique);
  ASSERT_TRUE(zero.shown.decimals.has_value());
  EXPECT_EQ(zero.shown.decimals->certified, 14);
  testing_support::ExpectClaimsHold(zero, row.name);
}

INSTANTIATE_TEST_SUITE_P(
    Certify, NearZero,
    testing::Values(NearZeroRow{"SineOnMinusOneToTwo", 2, Coefficients({{5, 1}}), Int(-1), Int(2)},
                    NearZeroRow{"CubePlusLine", 1, Coefficients({{3, 1}, {1, 1}}), Int(-1), Int(2)},
                    NearZeroRow{"ExpMinusOne", 2, Coefficients({{3, 1}, {2, 1}, {0, -1}}), Int(-20),
                                Int(1)}),
    [](const auto& info) { return std::string(info.param.name); });

// F(X) = 0 exactly: the enclosure is [X, X], whatever F does around X; whether F changes sign
// there is said apart, and only when proved.
struct ExactZeroRow {
  const char* name;
  Choice choice;
  Coeff coeff;
  ExtReal a, b;
  bool simple;            // F' at X proved free of 0
  bool signChangeProved;  // opposite signs proved on either side of X
};

void PrintTo(const ExactZeroRow& row, std::ostream* os) {
  *os << row.name;
}

class ExactZero : public testing::TestWithParam<ExactZeroRow> {};

TEST_P(ExactZero, EnclosesXAlone) {
  const ExactZeroRow& row = GetParam();
  ResetFloatEnvironment();
  const ZeroResult found = FindZero(row.a, row.b, row.choice, row.coeff);
  ASSERT_TRUE(found.Applicable);
  const Problem problem{row.choice, row.a, row.b, row.coeff};
  ASSERT_EQ(testing_support::ExactSignOfF(problem, found.X), 0);
  const std::string shown = FormatReal(RoundForDisplay(found.X), '.');
  const CertifiedZero zero = CertifyShownZero(problem, found.X, shown, '.');
  const Certificate& c = zero.certificate;
  ASSERT_TRUE(c.certified) << c.reason;
  EXPECT_TRUE(c.exactAtX);
  EXPECT_TRUE(SameBits(c.lo, found.X) && SameBits(c.hi, found.X));
  EXPECT_EQ(c.widthInUlps, uint64_t{0});
  EXPECT_EQ(
      c.derivative.sign == ProvedSign::kNegative || c.derivative.sign == ProvedSign::kPositive,
      row.simple);
  EXPECT_EQ(c.signChangeAcrossX.has_value(), row.signChangeProved);
  ASSERT_TRUE(zero.shown.decimals.has_value());
  EXPECT_EQ(zero.shown.decimals->certified, zero.shown.decimals->shown);
  testing_support::ExpectClaimsHold(zero, row.name);
}

Coeff LinearWithDecimal() {
  Coeff c{};
  c[1] = Int(1);
  c[0] = Decimal("-1.234567890123455");
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Certify, ExactZero,
    testing::Values(
        // (x - 1)^2 on [0, 1]: the chord lands on the double zero, where F does not change sign.
        ExactZeroRow{"DoubleZero", 1, Coefficients({{2, 1}, {1, -2}, {0, 1}}), Int(0), Int(1),
                     false, false},
        // (x - 1)^2 (x - 3) on [0, 4]: the initial chord hits the double zero 1 exactly.
        ExactZeroRow{"DoubleZeroBesideASimpleOne", 1,
                     Coefficients({{3, 1}, {2, -5}, {1, 7}, {0, -3}}), Int(0), Int(4), false,
                     false},
        // sin x - x on [-1, 1]: a zero of order 3 at 0, which F crosses.
        ExactZeroRow{"SineMinusXCrossesAtAZeroOfOrderThree", 2, Coefficients({{5, 1}, {1, -1}}),
                     Int(-1), Int(1), false, true},
        // x - 1.234567890123455: X is the zero, just above the tie of the 14th decimal, so X
        // alone decides all 14 where a two-ulp enclosure reaches below the tie.
        ExactZeroRow{"LinearJustAboveATie", 1, LinearWithDecimal(), Int(1), Int(2), true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// No zero near X: what was proved is said, and holds.
struct RefusalAtRow {
  const char* name;
  Choice choice;
  Coeff coeff;
  ExtReal x;
  const char* reasonPart;
  const char* provedPart;
};

void PrintTo(const RefusalAtRow& row, std::ostream* os) {
  *os << row.name;
}

class RefusalAt : public testing::TestWithParam<RefusalAtRow> {};

TEST_P(RefusalAt, SaysWhatWasAndWasNotProved) {
  const RefusalAtRow& row = GetParam();
  const Problem problem{row.choice, Int(-1), Int(1), row.coeff};
  const CertifiedZero zero = CertifyShownZero(problem, row.x, "0", '.');
  const Certificate& c = zero.certificate;
  EXPECT_FALSE(c.certified);
  EXPECT_NE(c.reason.find(row.reasonPart), std::string::npos) << c.reason;
  EXPECT_NE(c.proved.find(row.provedPart), std::string::npos) << c.proved;
  EXPECT_FALSE(c.notProved.empty());
  EXPECT_GT(c.search.points, 0);
  testing_support::ExpectClaimsHold(zero, row.name);
}

Coeff SquarePlusATenBillionth() {
  Coeff c = Coefficients({{2, 1}, {1, -2}, {0, 1}});
  c[0] = Decimal("1.0000000001");
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Certify, RefusalAt,
    testing::Values(RefusalAtRow{"SquarePlusOneNowhereZero", 1, Coefficients({{2, 1}, {0, 1}}),
                                 Int(0), "same sign (positive)", "F(x) > 0 at X and at each"},
                    RefusalAtRow{"NearlyTouchesZero", 1, SquarePlusATenBillionth(), Int(1),
                                 "same sign (positive)", "F(x) > 0 at X and at each"},
                    RefusalAtRow{"NegativeExponential", 2, Coefficients({{3, -1}, {2, 1}}), Int(3),
                                 "same sign (negative)", "F(x) < 0 at X and at each"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ValueRow {
  const char* name;
  const char* lo;
  const char* hi;
  int mostDecimals;
  std::optional<int> decimals;
  const char* text;
};

void PrintTo(const ValueRow& row, std::ostream* os) {
  *os << row.name;
}

class Value : public testing::TestWithParam<ValueRow> {};

TEST_P(Value, IsWhatEveryRealInTheEnclosureRoundsTo) {
  const ValueRow& row = GetParam();
  const std::optional<CertifiedValue> value =
      CertifiedRounding(Decimal(row.lo), Decimal(row.hi), row.mostDecimals, '.');
  ASSERT_EQ(value.has_value(), row.decimals.has_value());
  if (!value) return;
  EXPECT_EQ(value->decimals, *row.decimals);
  EXPECT_EQ(value->text, row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Certify, Value,
    testing::Values(
        // The zero 0.0007 approached from below: the shown 0.00069999999993 is right to 12
        // decimals only as a distance; as digits, the zero is 0.000700000000.
        ValueRow{"BelowARoundNumber", "0.0006999999999287", "0.0007000000000000001", 14, 12,
                 "0.000700000000"},
        ValueRow{"AllDecimals", "1.4142135623730951", "1.4142135623730952", 14, 14,
                 "1.41421356237310"},
        ValueRow{"Negative", "-2.5000000000000004", "-2.4999999999999996", 14, 14,
                 "-2.50000000000000"},
        ValueRow{"UnitsOfTen", "1234567890123456.5", "1234567890123456.9", -1, -1,
                 "1.23456789012346E15"},
        ValueRow{"WholeNumber", "2.6", "3.4", 14, 0, "3"},
        // 0.5 exactly is the tie between 0 and 1 at 0 decimals: not decided by rounding.
        ValueRow{"TieIsNotDecided", "0.5", "0.5", 0, -1, "0"},
        ValueRow{"Nothing", "-1e30", "1e30", 14, std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zerocorda
