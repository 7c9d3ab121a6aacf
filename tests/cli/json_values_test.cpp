// WriteJsonObject writes a member's value straight to the stream, yet the object comes out byte
// for byte as DumpJson writes it whole, whichever place the member's key takes.
#include "cli/json_values.h"

#include <gtest/gtest.h>

#include <cstdint>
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

struct ValueRow {
  const char* name;
  uint16_t signAndExponent;
  uint64_t significand;
};

class WriteValueJson : public testing::TestWithParam<ValueRow> {};

TEST_P(WriteValueJson, WritesWhatDumpJsonWrites) {
  const zerocorda::ExtReal value =
      zerocorda::ExtReal::FromBits(GetParam().signAndExponent, GetParam().significand);
  std::ostringstream out;
  zerocorda::WriteValueJson(out, value);
  EXPECT_EQ(out.str(), zerocorda::DumpJson(zerocorda::ValueJson(value)));
}

INSTANTIATE_TEST_SUITE_P(Cli, WriteValueJson,
                         testing::Values(ValueRow{"One", 0x3FFF, uint64_t{1} << 63},
                                         ValueRow{"MinusZero", 0x8000, 0},
                                         ValueRow{"Denormal", 0x0000, 1},
                                         ValueRow{"Largest", 0x7FFE, ~uint64_t{0}},
                                         ValueRow{"MinusInfinity", 0xFFFF, uint64_t{1} << 63},
                                         ValueRow{"QuietNaN", 0x7FFF, uint64_t{3} << 62}),
                         zerocorda::testing_support::RowName());

}  // namespace
