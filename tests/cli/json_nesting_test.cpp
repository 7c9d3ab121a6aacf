// NestsDeeperThan counts the open arrays and objects as a parser would meet them: brackets and
// braces in strings are text, an escaped quote does not end a string.
#include "cli/json_nesting.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/named_rows.h"

namespace {

using zerocorda::testing_support::PrintTo;

struct NestingRow {
  const char* name;
  std::string text;
  bool deeperThanTwo;
};

class JsonNesting : public testing::TestWithParam<NestingRow> {};

TEST_P(JsonNesting, CountsOpenLevels) {
  EXPECT_EQ(zerocorda::NestsDeeperThan(GetParam().text, 2), GetParam().deeperThanTwo);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, JsonNesting,
    testing::Values(NestingRow{"Flat", R"({"a":1})", false},
                    NestingRow{"TwoLevels", R"({"a":[1,{}]})", true},
                    NestingRow{"TwoLevelsSideBySide", R"([[],[],{}])", false},
                    NestingRow{"ThreeLevels", R"([[[]]])", true},
                    NestingRow{"Unclosed", "[{[", true},
                    NestingRow{"ExtraClosersDoNotLowerTheCount", "]]][[[", true},
                    NestingRow{"BracketsInAString", R"(["[[[{{{"])", false},
                    NestingRow{"EscapedQuoteKeepsTheString", R"(["\"[[["])", false},
                    NestingRow{"EscapedBackslashEndsBeforeTheQuote", R"(["\\",[[1]]])", true}),
    zerocorda::testing_support::RowName());

}  // namespace
