#pragma once
// Constants of the 2^f - 1 fast path, as fixed-point integers. The words live in exp2_tables.cpp,
// written by tools/generate_fast_tables; fast_tables_test recomputes every one.
#include <array>
#include <cstdint>

#include "numeric/arithmetic/fast/words128.h"

namespace zerocorda::fast {

// round(ln(2) * 2^128).
extern const Words128 kLn2Times2To128;

// The coefficients (ln 2)^k / k! of 2^t - 1 = sum over k >= 1 of (ln 2)^k t^k / k!, for k = 2 to 7
// (entry k - 2), rounded to nearest in units of 2^-kExp2SeriesUnit; each is below 2^64 units.
inline constexpr int kExp2SeriesUnit = 66;
inline constexpr int kExp2SeriesFirst = 2;
inline constexpr int kExp2SeriesCount = 6;
extern const std::array<uint64_t, kExp2SeriesCount> kExp2Series;

// The same coefficients for products by t 2^71 that keep the high word: entry k - 2 holds
// (ln 2)^k / k! rounded to nearest in units of 2^-Exp2ScaledSeriesUnit(k), a unit seven bits
// coarser for each power of t, so that the products need no shifts (exp2_series.h).
inline constexpr int Exp2ScaledSeriesUnit(int k) {
  return kExp2SeriesUnit - 7 * (k - kExp2SeriesFirst);
}
extern const std::array<uint64_t, kExp2SeriesCount> kExp2ScaledSeries;

inline constexpr int kExp2TableSize = 128;
// How far 2^(j/256) and 2^(-j/256) lie from 1, for j = 1 to 128: entry [0][j - 1] holds
// round((2^(j/256) - 1) * 2^128), entry [1][j - 1] round((1 - 2^(-j/256)) * 2^128). One array,
// so that the sign of the argument picks the row without a branch.
extern const std::array<std::array<Words128, kExp2TableSize>, 2> kExp2GridDistances;
// Exp's one pass (one_plus_exp2_minus1.h) takes the grid point below |f|, j = 0 to 128: row
// [0][j] holds round((2^(j/256) - 1) 2^128) and round(2^(j/256) ln(2) 2^128), row [1][j]
// round((1 - 2^(-j/256)) 2^128) and round(2^(-j/256) ln(2) 2^128), all below 2^128; one entry
// holds both, so that one address finds them.
struct GridPoint {
  Words128 distance;
  Words128 timesLn2;
};
inline constexpr int kExp2GridPointCount = 129;
extern const std::array<std::array<GridPoint, kExp2GridPointCount>, 2> kExp2GridPoints;

}  // namespace zerocorda::fast
