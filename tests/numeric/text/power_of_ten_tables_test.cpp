// Every entry of the power-of-ten tables, recomputed exactly with MPFR and compared bit for bit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeric/text/power_of_ten_tables.h"
#include "tests/support/exact_reference.h"
#include "tests/support/named_rows.h"
#include "tests/support/same_bits.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

struct TableEntry {
  std::string name;
  ExtRealBits pattern;
  int power;
};

std::vector<TableEntry> AllEntries() {
  std::vector<TableEntry> entries;
  for (int k = 0; k < kSmallPowerCount; ++k)
    entries.push_back({"Small_1e" + std::to_string(k), kSmallPowersOfTen[k], k});
  for (int k = 1; k <= kStep32PowerCount; ++k)
    entries.push_back({"Step32_1e" + std::to_string(32 * k), kStep32PowersOfTen[k - 1], 32 * k});
  for (int k = 1; k <= kStep512PowerCount; ++k)
    entries.push_back(
        {"Step512_1e" + std::to_string(512 * k), kStep512PowersOfTen[k - 1], 512 * k});
  return entries;
}

class PowerOfTenEntry : public testing::TestWithParam<TableEntry> {};

TEST_P(PowerOfTenEntry, IsTheNearestExtRealToItsPower) {
  bool exact = false;
  const ExtReal expected = testing_support::NearestPowerOfTen(GetParam().power, &exact);
  EXPECT_EQ(GetParam().pattern.signAndExponent, expected.SignAndExponent())
      << std::hex << expected.SignAndExponent();
  EXPECT_EQ(GetParam().pattern.significand, expected.Significand())
      << std::hex << expected.Significand();
  // 10^27 = 5^27 * 2^27 with 5^27 below 2^64: every power up to it is exact, none above.
  EXPECT_EQ(exact, GetParam().power <= 27);
}

INSTANTIATE_TEST_SUITE_P(Tables, PowerOfTenEntry, testing::ValuesIn(AllEntries()),
                         [](const auto& info) { return info.param.name; });

TEST(PowerOfTenAccess, IndexesByTheExponentStep) {
  EXPECT_TRUE(SameBits(SmallPowerOfTen(0), ExtReal::FromInt(1)));
  EXPECT_TRUE(SameBits(SmallPowerOfTen(19), ExtReal::FromUnsigned(10000000000000000000u)));
  EXPECT_TRUE(SameBits(Step32PowerOfTen(1), testing_support::NearestPowerOfTen(32)));
  EXPECT_TRUE(SameBits(Step512PowerOfTen(9), testing_support::NearestPowerOfTen(4608)));
}

}  // namespace
}  // namespace zerocorda
