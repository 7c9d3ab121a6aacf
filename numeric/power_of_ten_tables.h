#pragma once
// The powers of ten by which ScaleByPowerOfTen scales, each the ExtReal nearest to the exact power
// (ties to even); the powers up to 1e27 are exact. The bit patterns live in
// power_of_ten_tables.cpp, and a test recomputes every one of them exactly.
#include <array>
#include <cstdint>

#include "numeric/ext_real.h"

namespace zerocorda {

struct ExtRealPattern {
  uint16_t signAndExponent;
  uint64_t significand;
};

inline constexpr int kSmallPowerCount = 32;   // 1e0 to 1e31
inline constexpr int kStep32PowerCount = 15;  // 1e32, 1e64, ..., 1e480
inline constexpr int kStep512PowerCount = 9;  // 1e512, 1e1024, ..., 1e4608

// Entry k holds 10^k.
extern const std::array<ExtRealPattern, kSmallPowerCount> kSmallPowersOfTen;
// Entry k - 1 holds 10^(32 k).
extern const std::array<ExtRealPattern, kStep32PowerCount> kStep32PowersOfTen;
// Entry k - 1 holds 10^(512 k).
extern const std::array<ExtRealPattern, kStep512PowerCount> kStep512PowersOfTen;

inline ExtReal FromPattern(ExtRealPattern p) {
  return ExtReal::FromBits(p.signAndExponent, p.significand);
}

// 10^k for 0 <= k <= 31.
inline ExtReal SmallPowerOfTen(int k) {
  return FromPattern(kSmallPowersOfTen[k]);
}
// 10^(32 k) for 1 <= k <= 15.
inline ExtReal Step32PowerOfTen(int k) {
  return FromPattern(kStep32PowersOfTen[k - 1]);
}
// 10^(512 k) for 1 <= k <= 9.
inline ExtReal Step512PowerOfTen(int k) {
  return FromPattern(kStep512PowersOfTen[k - 1]);
}

}  // namespace zerocorda
