#pragma once
// Reproducible arguments for the tests and benchmarks of sin, cos and 2^f - 1, drawn from
// categories that each stress one part of the fast path. The same seed gives the same arguments on
// every processor.
#include <cstdint>
#include <random>
#include <string>

#include "numeric/arithmetic/ext_real_layout.h"

namespace zerocorda::testing_support {

enum class TrigCategory {
  kUsualBinades,        // every binade from 2^-40 to 2^62, random significand and sign
  kAnyBinade,           // biased exponent uniform over all finite values below 2^63
  kNearHalfPiMultiple,  // within 3 ulps of n pi/2, n up to 2^62 (from MPFR's pi)
  kInteger,             // integers below 2^63
  kNearTwoTo63,         // the largest arguments below 2^63
  kPathBoundary,        // near 2^-32, 2^-8, 1 and 2^32, where the fast path changes method
  kSmall,               // 2^-80 to 1
  kUsualRange,          // uniform in [-10, 10]
  kCount
};

enum class Exp2Category {
  kUsualBinades,  // 2^-70 to 1/2, random significand and sign
  kAnyBinade,     // biased exponent uniform over all finite values up to 1/2
  kNearGrid,      // within 3 ulps of j/256
  kNearHalf,      // within 2^20 ulps of +-1/2, and +-1/2
  kPathBoundary,  // near +-2^-9, where the table path begins, and near 2^-16381
  kUsualRange,    // uniform in [-1/2, 1/2]
  kCount
};

enum class ExpCategory {
  kUsualRange,     // uniform in [-10, 10]
  kAnyBinade,      // 2^-80 to 2^15, random significand and sign
  kNearLimits,     // within 8 of +-11355, where n leaves [-16381, 16382] and exp overflows
  kNearTiny,       // 2^-68 to 2^-63, where e^y stops being 1
  kNearHalfSteps,  // within 3 ulps of (k + 1/2) ln 2, where z lands near a half-integer
  kCount
};

std::string NameOf(TrigCategory category);
std::string NameOf(Exp2Category category);
std::string NameOf(ExpCategory category);

class TrigArguments {
 public:
  explicit TrigArguments(uint64_t seed) : random_(seed) {}
  // Cycles through the categories.
  ExtRealBits Next(TrigCategory* category);
  ExtRealBits Of(TrigCategory category);

 private:
  std::mt19937_64 random_;
  uint64_t drawn_ = 0;
};

class Exp2Arguments {
 public:
  explicit Exp2Arguments(uint64_t seed) : random_(seed) {}
  ExtRealBits Next(Exp2Category* category);
  ExtRealBits Of(Exp2Category category);

 private:
  std::mt19937_64 random_;
  uint64_t drawn_ = 0;
};

class ExpArguments {
 public:
  explicit ExpArguments(uint64_t seed) : random_(seed) {}
  ExtRealBits Next(ExpCategory* category);
  ExtRealBits Of(ExpCategory category);

 private:
  std::mt19937_64 random_;
  uint64_t drawn_ = 0;
};

// The ExtReal nearest to n * pi/2 (n >= 1), from MPFR's pi.
ExtRealBits NearestToHalfPiTimes(uint64_t n);

// The ExtReal nearest to lo + (hi - lo) * k / 2^64.
ExtRealBits UniformIn(int lo, int hi, uint64_t k);

// Moves x by `ulps` units in the last place along the number line (x finite, nonzero, and the
// move stays inside the binade or crosses into the next one cleanly).
ExtRealBits StepUlps(ExtRealBits x, int64_t ulps);

}  // namespace zerocorda::testing_support
