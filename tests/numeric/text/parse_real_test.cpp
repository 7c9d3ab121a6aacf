// ParseReal: the grammar, the range, the messages, the environment it leaves, and correctly
// rounded results where only one step rounds.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <optional>
#include <random>
#include <string>

#include "numeric/arithmetic/errors.h"
#include "numeric/text/number_text.h"
#include "tests/support/exact_reference.h"
#include "tests/support/named_rows.h"
#include "tests/support/same_bits.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

using testing_support::Nearest;
using testing_support::NearestDecimal;
using testing_support::ScaleInSteps;

ExtReal Int(int64_t n) {
  return ExtReal::FromInt(n);
}

// The message of a rejected text; a text of 4059 characters or more would make it too long.
std::string FloatMessage(const std::string& text) {
  if (text.size() >= 4059) return "Format result longer than 4096 characters";
  return "'" + text + "' is not a valid floating point value";
}

struct ParseRow {
  const char* name;
  std::string text;
  // Nothing: the text is rejected.
  std::function<std::optional<ExtReal>()> expected;
  char mark = '.';
};

std::function<std::optional<ExtReal>()> Gives(std::function<ExtReal()> value) {
  return [value] { return std::optional<ExtReal>(value()); };
}
const std::function<std::optional<ExtReal>()> kRejected = [] { return std::nullopt; };

class ParseRealText : public testing::TestWithParam<ParseRow> {};

TEST_P(ParseRealText, GivesTheValueOrRejects) {
  ResetFloatEnvironment();
  const std::optional<ExtReal> expected = GetParam().expected();
  std::optional<ExtReal> result;
  std::string message;
  try {
    result = ParseReal(GetParam().text, GetParam().mark);
  } catch (const EConvertError& e) {
    message = e.Message();
  }
  if (expected) {
    ASSERT_TRUE(result.has_value()) << message;
    EXPECT_TRUE(SameBits(*result, *expected))
        << std::hex << result->SignAndExponent() << ' ' << result->Significand() << " expected "
        << expected->SignAndExponent() << ' ' << expected->Significand();
  } else {
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(message, FloatMessage(GetParam().text));
  }
  EXPECT_EQ(StickyFaultFlags(), 0u);
  EXPECT_EQ(CurrentFaultMode(), FaultMode::kEachOperation);
}

const std::string k170Digits(170, '7');

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseRealText,
    testing::Values(
        ParseRow{"Plain", "1.5", Gives([] { return Nearest("1.5"); })},
        ParseRow{"LeadingSpace", " 1.5", Gives([] { return Nearest("1.5"); })},
        ParseRow{"TrailingSpace", "1.5 ", Gives([] { return Nearest("1.5"); })},
        ParseRow{"SpacesAroundNegative", "  -2.5  ", Gives([] { return Nearest("-2.5"); })},
        ParseRow{"PlusAndMarkFirst", "+.5", Gives([] { return Nearest("0.5"); })},
        ParseRow{"MarkAlone", ".", Gives([] { return Int(0); })},
        ParseRow{"MinusMarkIsNegativeZero", "-.", Gives([] { return -Int(0); })},
        ParseRow{"MarkLast", "1.", Gives([] { return Int(1); })},
        ParseRow{"LetterWithoutDigits", "1e", Gives([] { return Int(1); })},
        ParseRow{"LetterAndPlusWithoutDigits", "1E+", Gives([] { return Int(1); })},
        ParseRow{"LetterAndMinusWithoutDigits", "1e-", Gives([] { return Int(1); })},
        ParseRow{"LetterThenSpace", "1E ", Gives([] { return Int(1); })},
        ParseRow{"Exponent", "1e5", Gives([] { return Int(100000); })},
        ParseRow{"ExponentWithSignAndZero", "1e+05", Gives([] { return Int(100000); })},
        ParseRow{"MarkThenExponent", "1.e5", Gives([] { return Int(100000); })},
        ParseRow{"LeadingAndTrailingZeros", "0001.2500", Gives([] { return Nearest("1.25"); })},
        ParseRow{"MarkThenExponentWithoutDigits", ".e5", Gives([] { return Int(0); })},
        ParseRow{"TenTo500", "1e500", Gives([] { return ScaleInSteps(Int(1), 500); })},
        ParseRow{"TenTo500WithLeadingZero", "1e0500",
                 Gives([] { return ScaleInSteps(Int(1), 500); })},
        ParseRow{"TenTo4932IsInRange", "1e4932", Gives([] { return ScaleInSteps(Int(1), 4932); })},
        ParseRow{"TenTo4933IsBeyondTheRange", "1e4933", kRejected},
        ParseRow{"TenTo4999IsBeyondTheRange", "1e4999", kRejected},
        ParseRow{"TenToMinus4999IsZero", "1e-4999", Gives([] { return Int(0); })},
        ParseRow{"DigitLeftAfterExponent5000", "1e5000", kRejected},
        ParseRow{"DigitLeftAfterExponentMinus5000", "1e-5000", kRejected},
        ParseRow{"DigitLeftAfterExponent9999", "1e9999", kRejected},
        ParseRow{"Empty", "", kRejected}, ParseRow{"SpacesOnly", "   ", kRejected},
        ParseRow{"PlusAlone", "+", kRejected}, ParseRow{"MinusAlone", "-", kRejected},
        ParseRow{"ExponentWithoutNumber", "e5", kRejected}, ParseRow{"LetterAlone", "E", kRejected},
        ParseRow{"CommaWhileMarkIsPoint", "1,5", kRejected},
        ParseRow{"SpaceAsGroupSeparator", "1 000", kRejected},
        ParseRow{"HexadecimalDollar", "$10", kRejected},
        ParseRow{"HexadecimalPrefix", "0x10", kRejected},
        ParseRow{"SecondMark", "1.5.3", kRejected},
        ParseRow{"FractionalExponent", "1e5.5", kRejected},
        ParseRow{"SpaceInsideExponent", "1e 5", kRejected},
        ParseRow{"SpaceAfterSign", "- 1", kRejected}, ParseRow{"TabIsNotSkipped", "\t1", kRejected},
        ParseRow{"TwoSigns", "+-1", kRejected}, ParseRow{"LetterText", "abc", kRejected},
        ParseRow{"PointWhileMarkIsComma", "0.5", kRejected, ','},
        ParseRow{"CommaMark", "0,5", Gives([] { return Nearest("0.5"); }), ','},
        ParseRow{"CommaMarkWithExponent", "-1,5e-5",
                 Gives([] { return -NearestDecimal("15", -6); }), ','},
        ParseRow{"NearestToOneTenth", "0.1", Gives([] { return Nearest("0.1"); })},
        // All digits count, each rounded in: one unit below the nearest, ...CD87.
        ParseRow{"LongDigitStringRoundsAtEveryStep", "123456789012345678901",
                 Gives([] { return ExtReal::FromBits(0x4041, 0xD629D3F025E6CD86); })},
        ParseRow{"DigitsBeyondTheRange", "1" + std::string(4933, '0'), kRejected},
        ParseRow{"DigitsBeyondTheRangeScaledBack", "1" + std::string(4933, '0') + "e-4999",
                 kRejected},
        ParseRow{"DenormalResult", "3.6e-4951", Gives([] { return ScaleInSteps(Int(36), -4952); })},
        // From a scale of -5120 on the result is zero, although this value would be a denormal.
        ParseRow{"ScaleOfMinus5120GivesZero", "0." + std::string(4950, '0') + k170Digits,
                 Gives([] { return Int(0); })},
        ParseRow{"NegativeScaleOfMinus5120GivesNegativeZero",
                 "-0." + std::string(4950, '0') + k170Digits, Gives([] { return -Int(0); })},
        ParseRow{"ExponentBringsTheScaleBack", "0." + std::string(5119, '0') + "1e4999",
                 Gives([] { return ScaleInSteps(Int(1), -121); })}),
    testing_support::RowName());

TEST(ParseReal, MessagesQuoteTheWholeText) {
  try {
    ParseReal("abc", '.');
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' is not a valid floating point value");
    EXPECT_EQ(e.ClassName(), "EConvertError");
  }
  try {
    ParseReal(" 1,5 ", '.');
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "' 1,5 ' is not a valid floating point value");
  }
}

TEST(ParseReal, TooLongAMessageIsReplaced) {
  const std::string fits(4058, 'x'), tooLong(4059, 'x');
  try {
    ParseReal(fits, '.');
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), FloatMessage(fits));
    EXPECT_EQ(e.Message().size(), 4096u);
  }
  try {
    ParseReal(tooLong, '.');
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Format result longer than 4096 characters");
  }
}

struct EnvironmentRow {
  const char* name;
  const char* text;
  bool deferred;
};

class ParseRealEnvironment : public testing::TestWithParam<EnvironmentRow> {};

TEST_P(ParseRealEnvironment, LeavesFlagsClearAndModeAsFound) {
  ResetFloatEnvironment();
  std::optional<DeferredFaultsScope> deferred;
  if (GetParam().deferred) deferred.emplace();
  const FaultMode before = CurrentFaultMode();
  try {
    ParseReal(GetParam().text, '.');
  } catch (const EConvertError&) {
  }
  EXPECT_EQ(StickyFaultFlags(), 0u);
  EXPECT_EQ(CurrentFaultMode(), before);
  deferred.reset();
  // Arithmetic tests each operation again afterwards.
  EXPECT_THROW(Int(1) / Int(0), EZeroDivide);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ParseRealEnvironment,
                         testing::Values(EnvironmentRow{"Accepted", "0.1", false},
                                         EnvironmentRow{"AcceptedUnderflow", "1e-4999", false},
                                         EnvironmentRow{"RejectedByGrammar", "1.5.3", false},
                                         EnvironmentRow{"RejectedByOverflow", "1e4933", false},
                                         EnvironmentRow{"AcceptedWhileDeferred", "0.1", true},
                                         EnvironmentRow{"RejectedByOverflowWhileDeferred", "1e4999",
                                                        true}),
                         testing_support::RowName());

// Digits that stay below 2^64 with a scale from -27 to 27 round once: the nearest ExtReal.
TEST(ParseReal, ShortDecimalsAreCorrectlyRounded) {
  ResetFloatEnvironment();
  std::mt19937_64 random(19);
  std::uniform_int_distribution<int> lengths(1, 19);
  std::uniform_int_distribution<int> scales(-27, 27);
  for (int i = 0; i < 20000; ++i) {
    const int length = lengths(random);
    std::string digits;
    for (int k = 0; k < length; ++k) digits += static_cast<char>('0' + random() % 10);
    const int scale = scales(random);
    // Place the mark among the digits and let the exponent make up the rest of the scale.
    const int fraction = static_cast<int>(random() % (length + 1));
    std::string text = digits.substr(0, length - fraction);
    if (fraction > 0 || random() % 2) text += '.' + digits.substr(length - fraction);
    const int exponent = scale + fraction;
    if (exponent != 0 || random() % 2)
      text += (random() % 2 ? 'e' : 'E') + std::to_string(exponent);
    const bool negative = random() % 2;
    if (negative) text = '-' + text;

    ExtReal expected = NearestDecimal(digits, scale);
    if (negative) expected = -expected;
    const ExtReal result = ParseReal(text, '.');
    ASSERT_TRUE(SameBits(result, expected)) << text;
  }
  EXPECT_EQ(StickyFaultFlags(), 0u);
}

}  // namespace
}  // namespace zerocorda
