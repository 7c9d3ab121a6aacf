#pragma once
// Reduction of a sine or cosine argument by multiples of pi/2, exact to the accuracy the fast
// path's error bounds need, for every finite |x| < 2^63.
#include "numeric/arithmetic/fast/fixed_point.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
namespace zerocorda::fast {

// |x| = n * pi/2 + r with |r| < 0.79 (about pi/4 after a reduction, |x| itself below 1).
struct ReducedArgument {
  UInt128 magnitude;    // top bit set; |r| = (magnitude +- errorBound) * 2^-(128 + shift)
  int shift;            // 0 <= shift <= kMaxReducedShift
  uint32_t errorBound;  // in units of 2^-(128 + shift)
  unsigned quadrant;    // n mod 4
  bool negative;        // r < 0
};

// The reduction gives up when |r| is below about 2^-100 (2^-100 for Cody-Waite, 2^-100.35 for
// Payne-Hanek): no 80-bit argument below 2^63 is expected to come that close (the closest found,
// from continued fractions, is 2^-68.2 away), but nothing here relies on it.
inline constexpr int kMaxReducedShift = 100;

// For |x| = significand * 2^(biasedExponent - 16383 - 63) with 2^-32 <= |x| < 2^63 (biased
// exponent 16351 to 16445, significand with its leading bit set). False if |r| is below about
// 2^-100.
bool ReduceTrigArgument(uint64_t significand, int biasedExponent, ReducedArgument* out);

}  // namespace zerocorda::fast
#endif
