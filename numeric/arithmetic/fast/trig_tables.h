#pragma once
// Constants of the sine and cosine fast path, as fixed-point integers. The words live in
// trig_tables.cpp, written by tools/generate_fast_tables; fast_tables_test recomputes every one.
#include <array>
#include <cstdint>

#include "numeric/arithmetic/fast/words128.h"

namespace zerocorda::fast {

// floor(2/pi * 2^320), least significant word first.
extern const std::array<uint64_t, 5> kTwoOverPiWords;

// round(pi/2 * 2^255), least significant word first.
extern const std::array<uint64_t, 4> kHalfPiWords;

// round(pi/2 * 2^127).
extern const Words128 kHalfPi127;

inline constexpr int kSinCosTableSize = 128;
struct SinCosEntry {
  Words128 sin;  // round(sin(j/128) * 2^128)
  Words128 cos;  // round(cos(j/128) * 2^128)
};
// Entry j - 1 holds sin and cos of j/128, for j = 1 to 128.
extern const std::array<SinCosEntry, kSinCosTableSize> kSinCosOfJOver128;

}  // namespace zerocorda::fast
