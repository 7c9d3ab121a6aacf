// DecimalMark: its default, setting it, and how a locale's separator becomes the mark.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "numeric/decimal_mark.h"
#include "numeric/number_text.h"

namespace zerocorda {
namespace {

// Runs first in this program: nothing has set the mark yet.
TEST(DecimalMark, IsAPointBeforeAnythingSetsIt) {
  EXPECT_EQ(DecimalMark(), '.');
}

TEST(DecimalMark, HoldsWhatWasSet) {
  SetDecimalMark(',');
  EXPECT_EQ(DecimalMark(), ',');
  SetDecimalMark('.');
  EXPECT_EQ(DecimalMark(), '.');
}

struct SeparatorRow {
  const char* name;
  const char* separator;
  char mark;
};

void PrintTo(const SeparatorRow& row, std::ostream* os) {
  *os << row.name;
}

class Separator : public testing::TestWithParam<SeparatorRow> {};

TEST_P(Separator, GivesTheMark) {
  EXPECT_EQ(MarkFromSeparator(GetParam().separator), GetParam().mark);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Separator,
    testing::Values(SeparatorRow{"Comma", ",", ','}, SeparatorRow{"Point", ".", '.'},
                    SeparatorRow{"AnyOneByte", "'", '\''}, SeparatorRow{"Missing", nullptr, '.'},
                    SeparatorRow{"Empty", "", '.'},
                    SeparatorRow{"TwoBytesOfOneUtf8Character", "\xD9\xAB", '.'},
                    SeparatorRow{"TwoCharacters", ",,", '.'}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zerocorda
