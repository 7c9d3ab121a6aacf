// Every word of the fast path's tables, recomputed exactly with MPFR and compared.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "numeric/arithmetic/fast/exp2_tables.h"
#include "numeric/arithmetic/fast/trig_tables.h"
#include "tests/support/named_rows.h"
#include "tools/exact_table_values.h"

namespace zerocorda {
namespace {

using fast::Exp2ScaledSeriesUnit;
using fast::kExp2GridDistances;
using fast::kExp2GridPointCount;
using fast::kExp2GridPoints;
using fast::kExp2ScaledSeries;
using fast::kExp2Series;
using fast::kExp2SeriesCount;
using fast::kExp2SeriesFirst;
using fast::kExp2SeriesUnit;
using fast::kExp2TableSize;
using fast::kHalfPi127;
using fast::kHalfPiWords;
using fast::kLn2Times2To128;
using fast::kSinCosOfJOver128;
using fast::kSinCosTableSize;
using fast::kTwoOverPiWords;
using fast::Words128;
using tables::Words;
using testing_support::PrintTo;

Words Of(Words128 w) {
  return {w.low, w.high};
}

template <size_t n>
Words Of(const std::array<uint64_t, n>& words) {
  return Words(words.begin(), words.end());
}

struct TableRow {
  std::string name;
  int entryCount;
  std::function<Words(int j)> stored;    // the table's entry j (1-based, or 1 for a constant)
  std::function<Words(int j)> expected;  // its exact value
};

class FastTable : public testing::TestWithParam<TableRow> {};

TEST_P(FastTable, HoldsTheExactValues) {
  const TableRow& row = GetParam();
  for (int j = 1; j <= row.entryCount; ++j)
    ASSERT_EQ(row.stored(j), row.expected(j)) << row.name << ", entry j = " << j;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FastTable,
    testing::Values(
        TableRow{"TwoOverPi", 1, [](int) { return Of(kTwoOverPiWords); },
                 [](int) { return tables::TwoOverPiWords(); }},
        TableRow{"HalfPi255", 1, [](int) { return Of(kHalfPiWords); },
                 [](int) { return tables::HalfPiWords(); }},
        TableRow{"HalfPi127", 1, [](int) { return Of(kHalfPi127); },
                 [](int) { return tables::HalfPi127(); }},
        TableRow{"SinOfJOver128", kSinCosTableSize,
                 [](int j) { return Of(kSinCosOfJOver128[j - 1].sin); }, tables::SinOfJOver128},
        TableRow{"CosOfJOver128", kSinCosTableSize,
                 [](int j) { return Of(kSinCosOfJOver128[j - 1].cos); }, tables::CosOfJOver128},
        TableRow{"Ln2", 1, [](int) { return Of(kLn2Times2To128); },
                 [](int) { return tables::Ln2Times2To128(); }},
        TableRow{"Exp2Series", kExp2SeriesCount, [](int i) { return Words{kExp2Series[i - 1]}; },
                 [](int i) {
                   return tables::Exp2SeriesCoefficient(kExp2SeriesFirst + i - 1, kExp2SeriesUnit);
                 }},
        TableRow{"Exp2ScaledSeries", kExp2SeriesCount,
                 [](int i) { return Words{kExp2ScaledSeries[i - 1]}; },
                 [](int i) {
                   const int k = kExp2SeriesFirst + i - 1;
                   return tables::Exp2SeriesCoefficient(k, Exp2ScaledSeriesUnit(k));
                 }},
        TableRow{"TwoToJOver256Minus1", kExp2TableSize,
                 [](int j) { return Of(kExp2GridDistances[0][j - 1]); },
                 tables::TwoToJOver256Minus1},
        TableRow{"OneMinusTwoToMinusJOver256", kExp2TableSize,
                 [](int j) { return Of(kExp2GridDistances[1][j - 1]); },
                 tables::OneMinusTwoToMinusJOver256},
        // The grid points' rows, entry j + 1 holding grid point j = 0 to 128.
        TableRow{"GridPointsTwoToJOver256Minus1", kExp2GridPointCount,
                 [](int i) { return Of(kExp2GridPoints[0][i - 1].distance); },
                 [](int i) { return tables::TwoToJOver256Minus1(i - 1); }},
        TableRow{"GridPointsOneMinusTwoToMinusJOver256", kExp2GridPointCount,
                 [](int i) { return Of(kExp2GridPoints[1][i - 1].distance); },
                 [](int i) { return tables::OneMinusTwoToMinusJOver256(i - 1); }},
        TableRow{"GridPointsTwoToJOver256TimesLn2", kExp2GridPointCount,
                 [](int i) { return Of(kExp2GridPoints[0][i - 1].timesLn2); },
                 [](int i) { return tables::TwoToJOver256TimesLn2(i - 1); }},
        TableRow{"GridPointsTwoToMinusJOver256TimesLn2", kExp2GridPointCount,
                 [](int i) { return Of(kExp2GridPoints[1][i - 1].timesLn2); },
                 [](int i) { return tables::TwoToJOver256TimesLn2(1 - i); }}),
    testing_support::RowName());

// The leading words against the published hexadecimal expansions: a check of the generator's
// scaling and word order that does not go through its own code.
TEST(FastTableLeadingDigits, MatchThePublishedExpansions) {
  EXPECT_EQ(kTwoOverPiWords[4], 0xA2F9836E4E441529u);    // 2/pi = 0.A2F9836E4E441529...
  EXPECT_EQ(kHalfPiWords[3], 0xC90FDAA22168C234u);       // pi = 3.243F6A8885A308D3...
  EXPECT_EQ(kLn2Times2To128.high, 0xB17217F7D1CF79ABu);  // ln 2 = 0.B17217F7D1CF79AB...
}

}  // namespace
}  // namespace zerocorda
