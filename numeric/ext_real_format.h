#pragma once
// What every ExtReal backend shares: the exponent bias of the 80-bit format and the outcome of a
// comparison.
#include <cstdint>

namespace zerocorda {

inline constexpr uint16_t kExponentBias = 16383;
inline constexpr uint16_t kMaxBiasedExponent = 0x7FFE;

enum class Ordering { kLess, kEqual, kGreater, kUnordered };

}  // namespace zerocorda
