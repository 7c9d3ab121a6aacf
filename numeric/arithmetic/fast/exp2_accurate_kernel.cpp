// 2^f - 1 for |f| <= 1/2 in 128-bit fixed point, with z = (f - j/256) ln 2:
//   2^f - 1 = D + (1 + D) E,   D = 2^(j/256) - 1 from a table,   E = e^z - 1,
// j = round(256 f), |z| <= 2^-9 ln 2 < 2^-9.53. Below |f| = 2^-9, j = 0 and
// 2^f - 1 = z (1 + z P) keeps the relative accuracy of f however small it is. In both,
//   e^z - 1 = z + z^2 P,   P = 1/2 + z/6 + z^2/24 + z^3/120 + z^4 R,
//   R = 1/720 + z/5040 + z^2/8! + z^3/9! + z^4/10!,
// P's first terms through 128-bit products, z^4 R through 64-bit ones.
//
// Units: Z (|z|), P, D and E count 2^-128. The bounds are derived for |Z - |z| 2^128| <= 3.01.
#include "numeric/arithmetic/fast/exp2_accurate_kernel.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
#include "numeric/arithmetic/fast/exp2_tables.h"

namespace zerocorda::fast {

namespace {

// 64-bit reciprocals, unit 2^-(73 + 3i) for the i-th coefficient of R.
constexpr uint64_t kROfZ[5] = {Reciprocal64(720, 9), Reciprocal64(5040, 12),
                               Reciprocal64(40320, 15), Reciprocal64(362880, 18),
                               Reciprocal64(3628800, 21)};

// P for z = +-Z 2^-128 (negative: z < 0), within kPolynomialError:
//   i3 = K24 +- MulHigh(Z, K120): off by < 1 + 3 + 3.01/120 + 2^-9.5 < 4.03;
//   i2 = K6 +- MulHigh(Z, i3): off by < 1 + 3 + 3.01/24 * 1.001 + 2^-9.53 * 4.03 < 4.14;
//   i1 = 2^127 +- MulHigh(Z, i2): off by < 3 + 3.01/6 * 1.001 + 2^-9.53 * 4.14 < 3.51;
//   z73 = floor(Z / 2^55) <= 2^63.47, off by < 1.0001 units of 2^-73;
//   z82 = floor(z73^2 / 2^64) <= 2^62.943, off by < 1.0001 * 2^0.472 + 1 < 2.387 units of 2^-82;
//   z100 = floor(z82^2 / 2^64) <= 2^61.885, off by < 2.387 * 2^-0.057 + 1 < 3.30 units of 2^-100;
//   R by Horner, q_i = c_i +- floor(z73 q_(i+1) / 2^76) with unit 2^-(73 + 3i): each off by
//       < 1 (c_i) + 2^-11 + 1 (floor) < 2.001 units; q_0 <= 2^63.509 (unit 2^-73);
//   tail = floor(z100 q_0 / 2^45): off by < (3.30 * 2^63.509 + 2^61.885 * 2.001) / 2^45 + 1
//       < 1.4702e6.
// In all below 3.51 + 1.4702e6 < 1.4703e6 (z^2 P is what counts: 2^-19.057 * 1.4703e6 < 2.70).
// P < 2^127.01.
UInt128 Polynomial(UInt128 z, bool negative) {
  const UInt128 i3 = AddSigned(kOne24th, MulHigh(z, kOne120th), negative);
  const UInt128 i2 = AddSigned(kOneSixth, MulHigh(z, i3), negative);
  const UInt128 i1 = AddSigned(kFixedHalf, MulHigh(z, i2), negative);
  const uint64_t z73 = static_cast<uint64_t>(z >> 55);
  const uint64_t z82 = MulHigh64(z73, z73);
  const uint64_t z100 = MulHigh64(z82, z82);
  uint64_t q = kROfZ[4];
  for (int i = 3; i >= 0; --i) {
    const uint64_t step = static_cast<uint64_t>(MulWide(z73, q) >> 76);
    q = negative ? kROfZ[i] - step : kROfZ[i] + step;
  }
  return i1 + (MulWide(z100, q) >> 45);
}

UInt128 Ln2() {
  return Of(kLn2Times2To128);
}

// |f| >= 2^-9: F = |f| 2^128 exactly, j = round(F / 2^120) = 1 to 128, t = F - j 2^120 with
// |t| <= 2^119, z = (f - sign(f) j/256) ln 2, negative when exactly one of f < 0 and |f| < j/256
// holds.
//   Z = MulHigh(T, LN2): off by < 3 + 2^-9 * 1/2 < 3.001.
//   Z2 = MulHigh(Z, Z): off by < 3 + 2 * 2^-9.53 * 3.001 < 3.01.
//   |E| = Z +- MulHigh(Z2, P): off by < 3.001 + 3 + 3.01 * 0.5003 + 2.70 + 0.24 < 10.46, the
//       0.24 for the series left out (z^11/11! + ... < 2^-130.05).
//   R = 2^f - 1, |R| = |D| +- |E| +- MulHigh(|D|, |E|): off by < 1/2 (D) + 10.46
//       + 3 + 0.4143 * 10.46 < 18.3; |R| >= (2^(1/512) - 1) 2^128 > 2^118.
constexpr uint32_t kTableError = 19;
FixedApproximation Table(uint64_t significand, int biasedExponent, bool fNegative) {
  const UInt128 f = UInt128{significand} << (biasedExponent - kExponentBias - 63 + 128);
  const unsigned j = static_cast<unsigned>(((f >> 119) + 1) >> 1);
  const UInt128 grid = UInt128{j} << 120;
  const bool tNegative = f < grid;
  const UInt128 t = tNegative ? grid - f : f - grid;
  const bool zNegative = fNegative != tNegative;
  const UInt128 z = MulHigh(t, Ln2());
  const UInt128 z2 = MulHigh(z, z);
  const UInt128 e = AddSigned(z, MulHigh(z2, Polynomial(z, zNegative)), zNegative);
  const Words128& d = kExp2GridDistances[fNegative][j - 1];
  const UInt128 dMagnitude = Of(d);
  // R / sign(f) = |D| + sign(t) |E| + sign(z) |D| |E|.
  UInt128 r = AddSigned(dMagnitude, e, tNegative);
  r = AddSigned(r, MulHigh(dMagnitude, e), zNegative);
  return {r, 128, kTableError, fNegative};
}

// 2^-16381 <= |f| < 2^-9: |f| = F 2^-(128 + shift) with F = m << 64, shift = 9 to 16380.
//   Zn = MulHigh(F, LN2) is |z| 2^(128 + shift) within 3.5, in [2^126.47, 2^127.47);
//   Z = Zn >> shift is |z| 2^128 within 3.5 * 2^-9 + 1 < 1.007 (0 and within 1 if shift >= 128);
//   ZP = MulHigh(Z, P): off by < 3 + 1.007 * 0.5003 + 2^-9.528 * 1.4703e6 < 1994.1;
//   |E| = Zn +- MulHigh(Zn, ZP): off by < 3.5 * 1.001 + 3 + 2^-0.529 * 1994.1 + 0.01 + 123
//       < 1511 units of 2^-(128 + shift), the 123 for the series left out (relative to z below
//       2^-120.54 * 1.0014, times Zn < 2^127.471). |E| < 2^127.47 (1 + 2^-10.5) < 2^128.
constexpr uint32_t kRelativeError = 1511;
FixedApproximation Relative(uint64_t significand, int biasedExponent, bool fNegative) {
  const int shift = kExponentBias - 1 - biasedExponent;
  const UInt128 zn = MulHigh(UInt128{significand} << 64, Ln2());
  const UInt128 z = shift >= 128 ? 0 : zn >> shift;
  const UInt128 zp = MulHigh(z, Polynomial(z, fNegative));
  return {AddSigned(zn, MulHigh(zn, zp), fNegative), 128 + shift, kRelativeError, fNegative};
}

}  // namespace

FixedApproximation AccurateExp2Minus1(uint64_t significand, int biasedExponent, bool negative) {
  return biasedExponent >= kExponentBias - 9 ? Table(significand, biasedExponent, negative)
                                             : Relative(significand, biasedExponent, negative);
}

}  // namespace zerocorda::fast
#endif
