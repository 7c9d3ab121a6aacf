#pragma once
// The 80-bit extended format, the same on every backend: a 64-bit significand with an explicit
// leading bit, a 15-bit exponent biased by 16383, and a sign bit.
#include <cstdint>

namespace zerocorda {

// One value's pattern.
struct ExtRealBits {
  uint16_t signAndExponent;  // sign in bit 15, biased exponent in bits 0-14
  uint64_t significand;      // explicit leading bit in bit 63

  bool operator==(const ExtRealBits&) const = default;
};

inline constexpr int kSignificandBits = 64;
inline constexpr uint16_t kExponentBias = 16383;
inline constexpr uint16_t kSignBit = 0x8000;
inline constexpr uint16_t kExponentMask = 0x7FFF;
// Of the largest finite values; above it only kSpecialExponent.
inline constexpr uint16_t kMaxBiasedExponent = 0x7FFE;
// Infinities (significand 0x8000000000000000) and NaNs.
inline constexpr uint16_t kSpecialExponent = 0x7FFF;
inline constexpr uint64_t kLeadingBit = uint64_t{1} << 63;
// Set in a quiet NaN, clear in a signalling one.
inline constexpr uint64_t kQuietBit = uint64_t{1} << 62;
// From this biased exponent on (|x| >= 2^63) every value is an integer.
inline constexpr uint16_t kFirstIntegralExponent = kExponentBias + kSignificandBits - 1;

// The NaN that an invalid operation delivers when it does not trap (the x87's "indefinite").
inline constexpr ExtRealBits kDefaultNaN = {kSignBit | kSpecialExponent, kLeadingBit | kQuietBit};

}  // namespace zerocorda
