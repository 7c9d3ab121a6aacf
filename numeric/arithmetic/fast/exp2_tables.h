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

// The same coefficients for a Horner chain whose every step multiplies by t 2^71 and keeps the
// high word: entry k - 2 holds (ln 2)^k / k! rounded to nearest in units of 2^-HornerUnit(k), a
// unit seven bits coarser for each power of t, so that no step needs a shift.
inline constexpr int Exp2HornerUnit(int k) {
  return kExp2SeriesUnit - 7 * (k - kExp2SeriesFirst);
}
extern const std::array<uint64_t, kExp2SeriesCount> kExp2HornerSeries;

inline constexpr int kExp2TableSize = 128;
// How far 2^(j/256) and 2^(-j/256) lie from 1, for j = 1 to 128: entry [0][j - 1] holds
// round((2^(j/256) - 1) * 2^128), entry [1][j - 1] round((1 - 2^(-j/256)) * 2^128). One array,
// so that the sign of the argument picks the row without a branch.
extern const std::array<std::array<Words128, kExp2TableSize>, 2> kExp2GridDistances;
// The grid's powers times ln(2): entry [0][j - 1] holds round(2^(j/256) ln(2) 2^128), entry
// [1][j - 1] round(2^(-j/256) ln(2) 2^128), all below 2^128.
extern const std::array<std::array<Words128, kExp2TableSize>, 2> kExp2GridTimesLn2;

}  // namespace zerocorda::fast
