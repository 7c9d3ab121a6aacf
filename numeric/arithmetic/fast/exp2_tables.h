#pragma once
// Constants of the 2^f - 1 fast path, as fixed-point integers. The words live in exp2_tables.cpp,
// written by tools/generate_fast_tables; fast_tables_test recomputes every one.
#include <array>
#include <cstdint>

#include "numeric/arithmetic/fast/words128.h"

namespace zerocorda::fast {

// round(ln(2) * 2^128).
extern const Words128 kLn2Times2To128;

inline constexpr int kExp2TableSize = 128;
// Entry j - 1 holds round((2^(j/256) - 1) * 2^128), for j = 1 to 128.
extern const std::array<Words128, kExp2TableSize> kTwoToJOver256Minus1;
// Entry j - 1 holds round((1 - 2^(-j/256)) * 2^128), for j = 1 to 128.
extern const std::array<Words128, kExp2TableSize> kOneMinusTwoToMinusJOver256;

}  // namespace zerocorda::fast
