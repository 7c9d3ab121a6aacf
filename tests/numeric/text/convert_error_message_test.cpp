// The conversion error's message: the template filled with the text, or the long-message notice.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "numeric/arithmetic/errors.h"
#include "numeric/text/convert_error.h"
#include "tests/support/named_rows.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

struct MessageRow {
  const char* name;
  std::string_view messageTemplate;
  std::string text;
  std::string expected;
};

class Message : public testing::TestWithParam<MessageRow> {};

TEST_P(Message, IsTheFilledTemplate) {
  EXPECT_EQ(ConvertErrorMessage(GetParam().messageTemplate, GetParam().text), GetParam().expected);
}

const std::string kLongest(4096 - 38, 'y');

INSTANTIATE_TEST_SUITE_P(
    Rows, Message,
    testing::Values(
        MessageRow{"Float", kInvalidFloatTemplate, "abc",
                   "'abc' is not a valid floating point value"},
        MessageRow{"Integer", kInvalidIntegerTemplate, "1.5", "'1.5' is not a valid integer value"},
        MessageRow{"EmptyText", kInvalidIntegerTemplate, "", "'' is not a valid integer value"},
        MessageRow{"BlanksAndPercentKept", kInvalidFloatTemplate, " %s\t ",
                   "' %s\t ' is not a valid floating point value"},
        MessageRow{"ZeroByteKept", kInvalidFloatTemplate,
                   std::string("1\0"
                               "2",
                               3),
                   std::string("'1\0"
                               "2' is not a valid floating point value",
                               41)},
        MessageRow{"Exactly4096", kInvalidFloatTemplate, kLongest,
                   "'" + kLongest + "' is not a valid floating point value"},
        MessageRow{"Beyond4096", kInvalidFloatTemplate, kLongest + "y",
                   "Format result longer than 4096 characters"}),
    testing_support::RowName());

TEST(ConvertError, IsAnEConvertErrorWithTheMessage) {
  try {
    ThrowConvertError(kInvalidIntegerTemplate, "x");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.ClassName(), "EConvertError");
    EXPECT_EQ(e.Message(), "'x' is not a valid integer value");
  }
}

}  // namespace
}  // namespace zerocorda
