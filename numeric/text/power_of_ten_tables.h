#pragma once
// The powers of ten by which ScaleByPowerOfTen scales, each the ExtReal nearest to the exact power
// (ties to even); the powers up to 1e27 are exact. The bit patterns live in
// power_of_ten_tables.cpp, and a test recomputes every one of them exactly.
#include <array>
#include <cstdint>

#include "numeric/arithmetic/ext_real.h"

namespace zerocorda {

inline constexpr int kSmallPowerCount = 32;   // 1e0 to 1e31
inline constexpr int kStep32PowerCount = 15;  // 1e32, 1e64, ..., 1e480
inline constexpr int kStep512PowerCount = 9;  // 1e512, 1e1024, ..., 1e4608

// Entry k holds 10^k.
extern const std::array<ExtRealBits, kSmallPowerCount> kSmallPowersOfTen;
// Entry k - 1 holds 10^(32 k).
extern const std::array<ExtRealBits, kStep32PowerCount> kStep32PowersOfTen;
// Entry k - 1 holds 10^(512 k).
extern const std::array<ExtRealBits, kStep512PowerCount> kStep512PowersOfTen;

// 10^k for 0 <= k <= 31.
inline ExtReal SmallPowerOfTen(int k) {
  return ExtReal::FromBits(kSmallPowersOfTen[k]);
}
// 10^(32 k) for 1 <= k <= 15.
inline ExtReal Step32PowerOfTen(int k) {
  return ExtReal::FromBits(kStep32PowersOfTen[k - 1]);
}
// 10^(512 k) for 1 <= k <= 9.
inline ExtReal Step512PowerOfTen(int k) {
  return ExtReal::FromBits(kStep512PowersOfTen[k - 1]);
}

}  // namespace zerocorda
