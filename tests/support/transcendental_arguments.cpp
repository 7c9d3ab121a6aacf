#include "tests/support/transcendental_arguments.h"

#include "numeric/arithmetic/fast/pattern_fields.h"
#include "numeric/arithmetic/mpfr_bridge.h"

namespace zerocorda::testing_support {

namespace {

using fast::BiasedExponentOf;
using fast::IsNegative;

constexpr int kBias = kExponentBias;

uint16_t WithSign(int biased, bool negative) {
  return static_cast<uint16_t>(biased | (negative ? kSignBit : 0));
}

// A normal number with a random significand in the binade [2^e, 2^(e + 1)).
ExtRealBits InBinade(int e, uint64_t bits, bool negative) {
  return {WithSign(kBias + e, negative), bits | kLeadingBit};
}

// Any finite pattern with biased exponent `biased` (0: denormals and zero).
ExtRealBits WithBiased(int biased, uint64_t bits, bool negative) {
  return {WithSign(biased, negative), biased == 0 ? bits >> 1 : bits | kLeadingBit};
}

uint64_t Below(std::mt19937_64& random, uint64_t bound) {
  return random() % bound;
}

int64_t SmallOffset(std::mt19937_64& random, int64_t reach) {
  return static_cast<int64_t>(Below(random, 2 * reach + 1)) - reach;
}

}  // namespace

std::string NameOf(TrigCategory category) {
  static const char* const names[] = {"usual binades", "any binade", "near n pi/2", "integers",
                                      "near 2^63",     "path edges", "small",       "[-10, 10]"};
  return names[static_cast<int>(category)];
}

std::string NameOf(Exp2Category category) {
  static const char* const names[] = {"usual binades", "any binade", "near j/256",
                                      "near +-1/2",    "path edges", "[-1/2, 1/2]"};
  return names[static_cast<int>(category)];
}

std::string NameOf(ExpCategory category) {
  static const char* const names[] = {"[-10, 10]", "any binade", "near the limits", "near 2^-66",
                                      "near half steps"};
  return names[static_cast<int>(category)];
}

ExtRealBits StepUlps(ExtRealBits x, int64_t ulps) {
  // Within one sign, the patterns of finite values are ordered like the values: step the 79-bit
  // number formed by the exponent and the significand without its leading bit.
  const bool negative = IsNegative(x);
  int biased = BiasedExponentOf(x);
  uint64_t fraction = x.significand & ~kLeadingBit;
  constexpr uint64_t kBinade = kLeadingBit;  // fractions per binade
  const uint64_t step = ulps >= 0 ? static_cast<uint64_t>(ulps) : 0 - static_cast<uint64_t>(ulps);
  if (ulps >= 0) {
    fraction += step;  // |ulps| < 2^62: no overflow
    if (fraction >= kBinade) {
      fraction -= kBinade;
      ++biased;
    }
  } else if (fraction >= step) {
    fraction -= step;
  } else {
    fraction = fraction + kBinade - step;
    --biased;
  }
  return {WithSign(biased, negative), fraction | (biased != 0 ? kLeadingBit : 0)};
}

ExtRealBits NearestToHalfPiTimes(uint64_t n) {
  MPFR_DECL_INIT(exact, 256);
  MPFR_DECL_INIT(pi, 256);
  MPFR_DECL_INIT(rounded, kExtRealPrecision);
  mpfr_const_pi(pi, MPFR_RNDN);
  mpfr_set_uj(exact, n, MPFR_RNDN);
  mpfr_mul(exact, exact, pi, MPFR_RNDN);
  mpfr_div_2ui(exact, exact, 1, MPFR_RNDN);
  mpfr_set(rounded, exact, MPFR_RNDN);
  return PackExact(rounded);
}

ExtRealBits UniformIn(int lo, int hi, uint64_t k) {
  MPFR_DECL_INIT(exact, 256);
  MPFR_DECL_INIT(rounded, kExtRealPrecision);
  mpfr_set_uj(exact, k, MPFR_RNDN);
  mpfr_mul_si(exact, exact, hi - lo, MPFR_RNDN);
  mpfr_div_2ui(exact, exact, 64, MPFR_RNDN);
  mpfr_add_si(exact, exact, lo, MPFR_RNDN);
  mpfr_set(rounded, exact, MPFR_RNDN);
  return PackExact(rounded);
}

ExtRealBits TrigArguments::Next(TrigCategory* category) {
  *category = static_cast<TrigCategory>(drawn_++ % static_cast<int>(TrigCategory::kCount));
  return Of(*category);
}

ExtRealBits TrigArguments::Of(TrigCategory category) {
  std::mt19937_64& r = random_;
  const bool negative = (r() & 1) != 0;
  // Drawn apart: the order in which function arguments are evaluated differs between compilers.
  const uint64_t bits = r();
  switch (category) {
    case TrigCategory::kUsualBinades:
      return InBinade(static_cast<int>(Below(r, 103)) - 40, bits, negative);
    case TrigCategory::kAnyBinade:
      return WithBiased(static_cast<int>(Below(r, kBias + 63)), bits, negative);
    case TrigCategory::kNearHalfPiMultiple: {
      const uint64_t n = (bits >> (2 + Below(r, 62))) | 1;  // 1 to 2^62, log-uniform
      ExtRealBits x = StepUlps(NearestToHalfPiTimes(n), SmallOffset(r, 3));
      if (negative) x.signAndExponent |= kSignBit;
      return x;
    }
    case TrigCategory::kInteger: {
      const uint64_t n = (bits >> (1 + Below(r, 63))) | 1;  // 1 to 2^63 - 1
      const int zeros = __builtin_clzll(n);
      return {WithSign(kBias + 63 - zeros, negative), n << zeros};
    }
    case TrigCategory::kNearTwoTo63:
      return {WithSign(kBias + 62, negative), ~Below(r, uint64_t{1} << 20)};
    case TrigCategory::kPathBoundary: {
      static const int edges[] = {-32, -8, 0, 32};
      const int edge = edges[Below(r, 4)];
      const ExtRealBits power = {WithSign(kBias + edge, negative), kLeadingBit};
      return StepUlps(power, SmallOffset(r, 1 << 16));
    }
    case TrigCategory::kSmall:
      return InBinade(-1 - static_cast<int>(Below(r, 80)), bits, negative);
    case TrigCategory::kUsualRange:
    case TrigCategory::kCount:
      break;
  }
  return UniformIn(-10, 10, bits);
}

ExtRealBits Exp2Arguments::Next(Exp2Category* category) {
  *category = static_cast<Exp2Category>(drawn_++ % static_cast<int>(Exp2Category::kCount));
  return Of(*category);
}

ExtRealBits Exp2Arguments::Of(Exp2Category category) {
  std::mt19937_64& r = random_;
  const bool negative = (r() & 1) != 0;
  const uint64_t bits = r();
  switch (category) {
    case Exp2Category::kUsualBinades:
      return InBinade(-2 - static_cast<int>(Below(r, 69)), bits, negative);
    case Exp2Category::kAnyBinade:
      return WithBiased(static_cast<int>(Below(r, kBias - 1)), bits, negative);
    case Exp2Category::kNearGrid: {
      const int j = 1 + static_cast<int>(Below(r, 127));  // j/256 below 1/2
      const int zeros = __builtin_clzll(static_cast<uint64_t>(j));
      const ExtRealBits grid = {WithSign(kBias - 8 + 63 - zeros, negative), static_cast<uint64_t>(j)
                                                                                << zeros};
      return StepUlps(grid, SmallOffset(r, 3));
    }
    case Exp2Category::kNearHalf: {
      const ExtRealBits half = {WithSign(kBias - 1, negative), kLeadingBit};
      return StepUlps(half, -static_cast<int64_t>(Below(r, 1 << 20)));
    }
    case Exp2Category::kPathBoundary: {
      const bool deep = (r() & 1) != 0;
      const ExtRealBits power = {WithSign(deep ? 3 : kBias - 9, negative), kLeadingBit};
      return StepUlps(power, SmallOffset(r, 1 << 16));
    }
    case Exp2Category::kUsualRange:
    case Exp2Category::kCount:
      break;
  }
  ExtRealBits f = UniformIn(0, 1, bits);
  if (f.significand == 0) return f;
  f.signAndExponent = static_cast<uint16_t>(f.signAndExponent - 1);  // halve: [0, 1/2)
  if (negative) f.signAndExponent |= kSignBit;
  return f;
}

ExtRealBits ExpArguments::Next(ExpCategory* category) {
  *category = static_cast<ExpCategory>(drawn_++ % static_cast<int>(ExpCategory::kCount));
  return Of(*category);
}

ExtRealBits ExpArguments::Of(ExpCategory category) {
  std::mt19937_64& r = random_;
  const bool negative = (r() & 1) != 0;
  const uint64_t bits = r();
  ExtRealBits y{};
  switch (category) {
    case ExpCategory::kUsualRange:
    case ExpCategory::kCount:
      return UniformIn(-10, 10, bits);
    case ExpCategory::kAnyBinade:
      return InBinade(static_cast<int>(Below(r, 95)) - 80, bits, negative);
    case ExpCategory::kNearLimits:
      y = UniformIn(11347, 11363, bits);
      break;
    case ExpCategory::kNearTiny:
      return InBinade(static_cast<int>(Below(r, 6)) - 68, bits, negative);
    case ExpCategory::kNearHalfSteps: {
      // (k + 1/2) ln 2 for k from -16000 to 15999, rounded, then moved a few ulps.
      const long k = static_cast<long>(Below(r, 32000)) - 16000;
      MPFR_DECL_INIT(exact, 256);
      MPFR_DECL_INIT(rounded, kExtRealPrecision);
      mpfr_const_log2(exact, MPFR_RNDN);
      mpfr_mul_d(exact, exact, static_cast<double>(k) + 0.5, MPFR_RNDN);
      mpfr_set(rounded, exact, MPFR_RNDN);
      return StepUlps(PackExact(rounded), SmallOffset(r, 3));
    }
  }
  if (negative) y.signAndExponent |= kSignBit;
  return y;
}

}  // namespace zerocorda::testing_support
