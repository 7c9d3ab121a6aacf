// CompareOrdinal: texts ordered by their unsigned 8-bit codes, the shorter first on a tie.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "numeric/text/number_text.h"
#include "tests/support/named_rows.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

// In increasing order.
const std::vector<std::string> kOrdered = {"",    " 2", "-1", "0", "01", "1", "1 ",
                                           "1.5", "10", "1x", "2", "20", "a"};

struct OrderRow {
  const char* name;
  std::string smaller, greater;
};

class Ordinal : public testing::TestWithParam<OrderRow> {};

TEST_P(Ordinal, SmallerComesFirstBothWays) {
  EXPECT_LT(CompareOrdinal(GetParam().smaller, GetParam().greater), 0);
  EXPECT_GT(CompareOrdinal(GetParam().greater, GetParam().smaller), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Ordinal,
    testing::Values(
        OrderRow{"EmptyBeforeSpace", "", " 2"}, OrderRow{"SpaceBeforeMinus", " 2", "-1"},
        OrderRow{"MinusBeforeZero", "-1", "0"}, OrderRow{"PrefixFirst", "0", "01"},
        OrderRow{"CodesNotNumbers", "01", "1"}, OrderRow{"ShorterFirst", "1", "1 "},
        OrderRow{"SpaceBeforePoint", "1 ", "1.5"}, OrderRow{"PointBeforeDigit", "1.5", "10"},
        OrderRow{"DigitBeforeLetter", "10", "1x"}, OrderRow{"FirstCharacterDecides", "1x", "2"},
        OrderRow{"LongerAfterItsPrefix", "2", "20"}, OrderRow{"LetterAfterDigits", "20", "a"},
        OrderRow{"HighCodesAreUnsigned", "2", "\x80"},
        OrderRow{"UpperCaseBeforeLowerCase", "B", "a"}),
    testing_support::RowName());

TEST(CompareOrdinal, TheWholeSequenceIsOrderedAndEachTextEqualsItself) {
  for (std::size_t i = 0; i < kOrdered.size(); ++i) {
    EXPECT_EQ(CompareOrdinal(kOrdered[i], std::string(kOrdered[i])), 0) << kOrdered[i];
    for (std::size_t j = i + 1; j < kOrdered.size(); ++j)
      EXPECT_LT(CompareOrdinal(kOrdered[i], kOrdered[j]), 0) << kOrdered[i] << " " << kOrdered[j];
  }
}

}  // namespace
}  // namespace zerocorda
