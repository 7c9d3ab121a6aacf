// ParseInt: decimal and "$" hexadecimal texts, the range, and the messages.
#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>

#include "numeric/arithmetic/errors.h"
#include "numeric/text/number_text.h"
#include "tests/support/named_rows.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

struct IntRow {
  const char* name;
  std::string text;
  std::optional<int32_t> expected;  // nothing: rejected
};

class ParseIntText : public testing::TestWithParam<IntRow> {};

TEST_P(ParseIntText, GivesTheValueOrRejects) {
  if (GetParam().expected) {
    EXPECT_EQ(ParseInt(GetParam().text), *GetParam().expected);
    return;
  }
  try {
    ParseInt(GetParam().text);
    FAIL() << "accepted";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'" + GetParam().text + "' is not a valid integer value");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntText,
    testing::Values(
        IntRow{"One", "1", 1}, IntRow{"LeadingSpace", " 1", 1}, IntRow{"Plus", "+1", 1},
        IntRow{"LeadingZeros", "0001", 1}, IntRow{"Negative", "-5", -5},
        IntRow{"Largest", "2147483647", 2147483647},
        IntRow{"SmallestAccepted", "-2147483647", -2147483647},
        IntRow{"LeadingZerosDoNotCount", "00000000002147483647", 2147483647},
        IntRow{"Hexadecimal", "$10", 16}, IntRow{"HexadecimalLowerCase", "$ff", 255},
        IntRow{"HexadecimalLeadingZeros", "$0000000FF", 255},
        IntRow{"HexadecimalAllOnesIsMinusOne", "$FFFFFFFF", -1},
        IntRow{"HexadecimalSignBit", "$80000000", INT32_MIN},
        IntRow{"SpacesBeforeHexadecimal", "  $7fffffff", INT32_MAX},
        IntRow{"JustBeyond", "2147483648", std::nullopt},
        IntRow{"NegativeOfTwoTo31", "-2147483648", std::nullopt},
        IntRow{"ElevenDigits", "99999999999", std::nullopt},
        IntRow{"FourTimesTheLimit", "4294967295", std::nullopt},
        IntRow{"NineHexadecimalDigits", "$100000000", std::nullopt},
        IntRow{"TrailingSpace", "1 ", std::nullopt}, IntRow{"DecimalMark", "1.5", std::nullopt},
        IntRow{"TrailingLetter", "1x", std::nullopt}, IntRow{"Empty", "", std::nullopt},
        IntRow{"SpaceAlone", " ", std::nullopt}, IntRow{"PlusAlone", "+", std::nullopt},
        IntRow{"DollarAlone", "$", std::nullopt}, IntRow{"SignBeforeDollar", "-$10", std::nullopt},
        IntRow{"PlusBeforeDollar", "+$10", std::nullopt},
        IntRow{"HexadecimalLetterWithoutDollar", "1F", std::nullopt},
        IntRow{"NotAHexadecimalLetter", "$1G", std::nullopt},
        IntRow{"TabIsNotSkipped", "\t1", std::nullopt}, IntRow{"TwoSigns", "--1", std::nullopt}),
    testing_support::RowName());

TEST(ParseInt, MessageQuotesTheText) {
  try {
    ParseInt("1.5");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'1.5' is not a valid integer value");
  }
}

TEST(ParseInt, TooLongAMessageIsReplaced) {
  const std::string fits(4065, 'x'), tooLong(4066, 'x');
  try {
    ParseInt(fits);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'" + fits + "' is not a valid integer value");
    EXPECT_EQ(e.Message().size(), 4096u);
  }
  try {
    ParseInt(tooLong);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Format result longer than 4096 characters");
  }
}

}  // namespace
}  // namespace zerocorda
