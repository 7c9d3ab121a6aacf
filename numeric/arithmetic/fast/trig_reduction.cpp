#include "numeric/arithmetic/fast/trig_reduction.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
#include "numeric/arithmetic/ext_real_layout.h"
#include "numeric/arithmetic/fast/trig_tables.h"

namespace zerocorda::fast {

namespace {

// high:low, or its two's complement when `negate`, without a branch. The complement is ~high:~low
// plus 1, and the carry reaches the high half when low is 0.
void NegateIf256(bool negate, UInt128* high, UInt128* low) {
  const bool carry = negate & (*low == 0);
  *low = NegateIf(*low, negate);
  *high = (*high ^ (0 - UInt128{negate})) + carry;
}

// From high:low to the 128-bit magnitude with its top bit set, shift = its leading zeros; false
// when there are more than kMaxReducedShift of them. Dropping the low bits loses less than one
// unit of the magnitude.
bool Normalize(UInt128 high, UInt128 low, ReducedArgument* out) {
  if (high == 0) return false;
  const int zeros = CountLeadingZeros(high);
  if (zeros > kMaxReducedShift) return false;
  out->magnitude = zeros == 0 ? high : (high << zeros) | (low >> (128 - zeros));
  out->shift = zeros;
  return true;
}

// Cody-Waite, for 1 <= |x| < 2^32: |x| = m * 2^k with k = -63 to -32.
bool ReduceCodyWaite(uint64_t m, int k, ReducedArgument* out) {
  // n = round(|x| * 2/pi) from 64 bits of 2/pi: y = m * floor(2/pi * 2^64) lies below
  // |x| * 2/pi * 2^(64 - k) by less than m < 2^64 units, that is by less than 2^k <= 2^-32 in
  // |x| * 2/pi. So n is the nearest integer, or one off when |x| * 2/pi is within 2^-32 of a
  // half-integer, and |r| <= (1/2 + 2^-32) * pi/2 < 0.786. n < 2^32 * 2/pi + 1 < 2^31.4.
  // y < 2^127.4, so adding the half unit (2^126 at most) does not overflow.
  const int s = 64 - k;  // 96 to 127
  const UInt128 y = MulWide(m, kTwoOverPiWords[4]);
  const uint64_t n = static_cast<uint64_t>((y + (UInt128{1} << (s - 1))) >> s);

  // r * 2^255 = |x| * 2^255 - n * P with P = round(pi/2 * 2^255), computed modulo 2^256: the
  // exact difference is below 0.786 * 2^255 in magnitude, so read as a signed number the residue
  // is it. |x| * 2^255 = m * 2^(k + 255): modulo 2^256 only its top word, m << (k + 63), remains
  // (k + 63 = 0 to 31).
  const uint64_t x3 = m << (k + 63);
  const auto& p = kHalfPiWords;
  UInt128 t = MulWide(n, p[0]);  // each n * p[i] + carry < 2^96: no overflow
  const uint64_t w0 = Low64(t);
  t = MulWide(n, p[1]) + High64(t);
  const uint64_t w1 = Low64(t);
  t = MulWide(n, p[2]) + High64(t);
  const uint64_t w2 = Low64(t);
  const uint64_t w3 = n * p[3] + High64(t);
  const UInt128 productLow = Make128(w1, w0);
  UInt128 low = -productLow;
  UInt128 high = (UInt128{x3} << 64) - Make128(w3, w2) - (productLow != 0);
  const bool negative = (High64(high) >> 63) != 0;
  NegateIf256(negative, &high, &low);
  // |r| * 2^256 = 2 (high:low), whose top bit is clear: one shift fewer.
  if (!Normalize(high, low, out)) return false;
  out->shift -= 1;
  // Error: |P - pi/2 * 2^255| <= 1/2, so r * 2^255 is off by at most n/2 < 2^30.4, that is
  // by 2^30.4 * 2^(shift - 127) <= 2^3.4 < 10.6 units of the magnitude (shift <= 100); with the
  // truncation (< 1 unit) below 11.6. Since |r| >= 2^-101 is far above the error, the sign of r
  // is right.
  out->errorBound = 12;
  out->quadrant = static_cast<unsigned>(n & 3);
  out->negative = negative;
  return true;
}

// Payne-Hanek, for 2^32 <= |x| < 2^63: |x| = m * 2^k with k = -31 to -1. |x| * 2/pi is formed
// from all 320 bits of 2/pi that the table holds: with |x| < 2^63 no leading bit of 2/pi can be
// skipped (each contributes to the integer part modulo 4).
bool ReducePayneHanek(uint64_t m, int k, ReducedArgument* out) {
  // P = m * W with W = floor(2/pi * 2^320): six words, least significant first.
  const auto& w = kTwoOverPiWords;
  uint64_t p[6];
  uint64_t carry = 0;
  // Unrolled, so that the words stay in registers.
#pragma GCC unroll 5
  for (int i = 0; i < 5; ++i) {
    const UInt128 t = MulWide(m, w[i]) + carry;
    p[i] = Low64(t);
    carry = High64(t);
  }
  p[5] = carry;
  // y * 2^256 = |x| * 2/pi * 2^256 is about P * 2^(k - 64) = P >> (64 + s), s = -k = 1 to 31:
  // q[0..3] is the fraction of y in units of 2^-256, q[4] holds the integer part (mod 2^64).
  // W is below 2/pi * 2^320 by less than 1, so P is below the exact product by less than
  // m < 2^64, that is by less than 2^-s <= 1/2 unit of 2^-256; the shift drops less than 1 unit.
  // The fraction is below the exact one by less than 1.5 units of 2^-256.
  const int s = -k;
  uint64_t q[5];
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) q[i] = (p[i + 1] >> s) | (p[i + 2] << (64 - s));
  q[4] = p[5] >> s;
  uint64_t n = q[4];
  UInt128 high = Make128(q[3], q[2]);
  UInt128 low = Make128(q[1], q[0]);
  // A fraction of 1/2 or more goes to the next multiple: f = fraction - 1, |f| = 2^256 - fraction.
  const bool negative = (q[3] >> 63) != 0;
  n += negative;
  NegateIf256(negative, &high, &low);
  // |f| = (high:low) * 2^-256 <= 1/2; F = |f| * 2^(128 + zeros) with its top bit set, zeros <= 100
  // (|f| >= 2^-101, far above the 1.5 * 2^-256 error, so the sign and n are right).
  ReducedArgument f;
  if (!Normalize(high, low, &f)) return false;
  // |r| = |f| * pi/2: R = MulHigh(F, round(pi/2 * 2^127)) is about |r| * 2^(127 + zeros), in
  // [2^126.6, 2^127.7). With R >= 2^127 (then zeros >= 1, since |f| <= 1/2) it is the magnitude
  // for shift = zeros - 1; otherwise R << 1 is, for shift = zeros.
  const UInt128 r = MulHigh(f.magnitude, Of(kHalfPi127));
  const bool topBit = (High64(r) >> 63) != 0;
  out->magnitude = r << !topBit;  // shifts, not a branch: topBit is as good as random
  out->shift = f.shift - topBit;
  // Error, relative: the fraction's 1.5 units of 2^-256 are below 2^-154 of |f| (|f| >= 2^-101);
  // F's truncation below 2^-127 (F >= 2^127); the rounding of pi/2 below 2^-128; MulHigh's
  // 3 units below 3 * 2^-126.6 < 2^-125.0. In all below 1.38 * 2^-125, times the magnitude
  // (< 2^128): below 11.1 units of the magnitude.
  out->errorBound = 12;
  out->quadrant = static_cast<unsigned>(n & 3);
  out->negative = negative;
  return true;
}

}  // namespace

bool ReduceTrigArgument(uint64_t significand, int biasedExponent, ReducedArgument* out) {
  const int k = biasedExponent - (kExponentBias + 63);
  if (biasedExponent < kExponentBias) {
    // |x| < 1: r = |x| exactly. |x| = (m << 64) * 2^(k - 64), shift = -k - 64 = 0 to 31.
    out->magnitude = UInt128{significand} << 64;
    out->shift = -k - 64;
    out->errorBound = 0;
    out->quadrant = 0;
    out->negative = false;
    return true;
  }
  if (biasedExponent < kExponentBias + 32) return ReduceCodyWaite(significand, k, out);
  return ReducePayneHanek(significand, k, out);
}

}  // namespace zerocorda::fast
#endif
