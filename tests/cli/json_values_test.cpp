// WriteJsonObject writes a member's value straight to the stream, yet the object comes out byte
// for byte as DumpJson writes it whole, whichever place the member's key takes.
#include "cli/json_values.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/named_rows.h"

namespace {

using nlohmann::json;
using zerocorda::testing_support::PrintTo;

struct MemberRow {
  const char* name;
  json members;
  std::string key;
  json value;
};

class WriteJsonObject : public testing::TestWithParam<MemberRow> {};

TEST_P(WriteJsonObject, WritesWhatDumpJsonWrites) {
  const MemberRow& row = GetParam();
  json whole = row.members;
  whole[row.key] = row.value;
  std::ostringstream out;
  zerocorda::WriteJsonObject(out, row.members, row.key,
                             [&row](std::ostream& to) { to << zerocorda::DumpJson(row.value); });
  EXPECT_EQ(out.str(), zerocorda::DumpJson(whole));
}

const json kMembers = {{"boxes", {{"a", "0"}}}, {"error", nullptr}, {"x", "1.5"}};

INSTANTIATE_TEST_SUITE_P(
    Cli, WriteJsonObject,
    testing::Values(MemberRow{"Alone", json::object(), "trace", {{"cycles", json::array()}}},
                    MemberRow{"First", kMembers, "applicable", true},
                    MemberRow{"Between", kMembers, "trace", json::array({1, 2})},
                    MemberRow{"Last", kMembers, "zeta", "z"},
                    MemberRow{"PrefixOfTheNext", {{"cyclesx", 1}}, "cycles", json::array()},
                    MemberRow{"UpperCaseSortsFirst", {{"a", 1}}, "Z", 2},
                    MemberRow{"NotUtf8Replaced", {{"t", "\xff"}}, "u", "\xfe"}),
    zerocorda::testing_support::RowName());

}  // namespace
