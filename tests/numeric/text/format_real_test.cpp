// FormatReal: the texts of the values the window shows, with "." and "," as decimal mark.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>

#include "numeric/text/number_text.h"
#include "tests/support/exact_reference.h"
#include "tests/support/named_rows.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

using testing_support::Nearest;

ExtReal Int(int64_t n) {
  return ExtReal::FromInt(n);
}
ExtReal Bits(uint16_t se, uint64_t sig) {
  return ExtReal::FromBits(se, sig);
}

struct FormatRow {
  const char* name;
  std::function<ExtReal()> value;
  char mark;
  const char* text;
};

class FormatRealText : public testing::TestWithParam<FormatRow> {};

TEST_P(FormatRealText, IsTheExpectedText) {
  ResetFloatEnvironment();
  const ExtReal value = GetParam().value();
  EXPECT_EQ(FormatReal(value, GetParam().mark), GetParam().text);
  EXPECT_EQ(StickyFaultFlags(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatRealText,
    testing::Values(
        FormatRow{"Zero", [] { return Int(0); }, '.', "0"},
        FormatRow{"NegativeZero", [] { return -Int(0); }, '.', "0"},
        FormatRow{"One", [] { return Int(1); }, '.', "1"},
        FormatRow{"Hundred", [] { return Int(100); }, '.', "100"},
        FormatRow{"Half", [] { return Nearest("0.5"); }, '.', "0.5"},
        FormatRow{"MinusTwoAndAHalf", [] { return Nearest("-2.5"); }, '.', "-2.5"},
        FormatRow{"OneTenth", [] { return Nearest("0.1"); }, '.', "0.1"},
        FormatRow{"TenToMinus4IsStillFixed", [] { return Nearest("0.0001"); }, '.', "0.0001"},
        FormatRow{"TenToMinus5IsScientific", [] { return Nearest("0.00001"); }, '.', "1E-5"},
        FormatRow{"MinusTenToMinus5", [] { return Nearest("-0.00001"); }, '.', "-1E-5"},
        FormatRow{"OneAndAHalfTimesTenToMinus5", [] { return Nearest("1.5e-5"); }, '.', "1.5E-5"},
        FormatRow{"TenToMinus14", [] { return Nearest("1e-14"); }, '.', "1E-14"},
        FormatRow{"FourteenDecimals", [] { return Nearest("1.4142135623731"); }, '.',
                  "1.4142135623731"},
        FormatRow{"OneThird", [] { return Int(1) / Int(3); }, '.', "0.333333333333333"},
        FormatRow{"TwoThirds", [] { return Int(2) / Int(3); }, '.', "0.666666666666667"},
        FormatRow{"FewDecimals", [] { return Nearest("12345.678"); }, '.', "12345.678"},
        FormatRow{"FifteenDigitInteger", [] { return Nearest("123456789012345"); }, '.',
                  "123456789012345"},
        FormatRow{"SixteenthDigitRoundsTheInteger", [] { return Nearest("123456789012345.6"); },
                  '.', "123456789012346"},
        FormatRow{"SixteenDigitsAreScientific", [] { return Nearest("1234567890123456"); }, '.',
                  "1.23456789012346E15"},
        FormatRow{"RoundingUpToTenTo15", [] { return Nearest("999999999999999.9"); }, '.', "1E15"},
        FormatRow{"TenTo15", [] { return Nearest("1e15"); }, '.', "1E15"},
        FormatRow{"TenTo20", [] { return Nearest("1e20"); }, '.', "1E20"},
        FormatRow{"TwentyDigits", [] { return Nearest("12345678901234567890"); }, '.',
                  "1.23456789012346E19"},
        FormatRow{"TenTo100", [] { return Nearest("1e100"); }, '.', "1E100"},
        FormatRow{"CommaHalf", [] { return Nearest("0.5"); }, ',', "0,5"},
        FormatRow{"CommaScientific", [] { return Nearest("1.5e-5"); }, ',', "1,5E-5"},
        FormatRow{"FixedWithMissingZeros", [] { return Nearest("1.2e14"); }, '.',
                  "120000000000000"},
        FormatRow{"ThreeLeadingZeros", [] { return Nearest("-0.00012345"); }, '.', "-0.00012345"},
        FormatRow{"FifteenDigitsBelowOne", [] { return Nearest("0.00123456789012345678"); }, '.',
                  "0.00123456789012346"},
        FormatRow{"LongestText", [] { return Nearest("-1.23456789012345e-4000"); }, '.',
                  "-1.23456789012345E-4000"},
        FormatRow{"LargestFinite", [] { return MaxFinite(); }, '.', "1.18973149535723E4932"},
        FormatRow{"DenormalShowsZero", [] { return Bits(0x8000, 1); }, '.', "0"},
        FormatRow{"Infinity", [] { return Bits(0x7FFF, 0x8000000000000000); }, '.', "INF"},
        FormatRow{"NegativeInfinityHasNoSign", [] { return Bits(0xFFFF, 0x8000000000000000); }, '.',
                  "INF"},
        FormatRow{"NaN", [] { return Bits(0xFFFF, 0xC000000000000000); }, '.', "NAN"}),
    testing_support::RowName());

TEST(FormatReal, RunsInDeferredModeWithoutRaisingAFlag) {
  ResetFloatEnvironment();
  const FaultMode before = CurrentFaultMode();
  {
    DeferredFaultsScope deferred;
    EXPECT_EQ(FormatReal(Int(1) / Int(3), '.'), "0.333333333333333");
    EXPECT_EQ(StickyFaultFlags(), 0u);
  }
  EXPECT_EQ(CurrentFaultMode(), before);
}

}  // namespace
}  // namespace zerocorda
