// FormatInt: plain decimal digits with a minus sign, over the whole 32-bit range.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "numeric/text/number_text.h"
#include "tests/support/named_rows.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

struct FormatIntRow {
  const char* name;
  int32_t n;
  const char* text;
};

class FormatIntText : public testing::TestWithParam<FormatIntRow> {};

TEST_P(FormatIntText, IsTheExpectedText) {
  EXPECT_EQ(FormatInt(GetParam().n), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatIntText,
                         testing::Values(FormatIntRow{"Zero", 0, "0"},
                                         FormatIntRow{"TwentyTwo", 22, "22"},
                                         FormatIntRow{"MinusFive", -5, "-5"},
                                         FormatIntRow{"Largest", INT32_MAX, "2147483647"},
                                         FormatIntRow{"Smallest", INT32_MIN, "-2147483648"},
                                         FormatIntRow{"InnerZerosKept", 100000, "100000"}),
                         testing_support::RowName());

}  // namespace
}  // namespace zerocorda
