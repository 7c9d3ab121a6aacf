// How close the fast path's results come to failing its rounding test, on random arguments:
// for each approximation, the distance from the interval's centre to the nearest point that would
// make it decline (a midpoint, or an ExtReal at a binade end), in units of the error bound.
// A decline needs a distance of at most 1; the printed counts of distances below 2^k show how the
// rate falls with k, from which the decline rate at k = 0 can be read.
//   rounding_margin [count per function, default 10^7]
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "numeric/arithmetic/fast/exp2_accurate_kernel.h"
#include "numeric/arithmetic/fast/exp2_quick_kernel.h"
#include "numeric/arithmetic/fast/trig_kernel.h"
#include "tests/support/transcendental_arguments.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
namespace zerocorda {
namespace {

using fast::BiasedExponentOf;
using fast::FixedApproximation;
using fast::IsNegative;

constexpr int kBuckets = 64;

// floor(log2(distance / bound)) + 1, clamped to 0 .. kBuckets - 1 (0: the test declines).
int Bucket(const FixedApproximation& a) {
  const int zeros = fast::CountLeadingZeros(a.mantissa);
  const uint64_t below = fast::Low64(a.mantissa << zeros);
  const uint64_t error = uint64_t{a.errorBound} << zeros;
  constexpr uint64_t kHalf = uint64_t{1} << 63;
  uint64_t distance = below > kHalf ? below - kHalf : kHalf - below;
  if (below < distance) distance = below;
  if (~below < distance) distance = ~below;
  if (distance <= error) return 0;
  const int bucket =
      static_cast<int>(std::floor(std::log2(static_cast<double>(distance) / error))) + 1;
  return bucket < kBuckets ? bucket : kBuckets - 1;
}

void Print(const char* name, const uint64_t (&histogram)[kBuckets], uint64_t total) {
  std::printf("%s: %" PRIu64 " results; share with distance below 2^k bounds:\n", name, total);
  uint64_t cumulative = histogram[0];
  std::printf("  k = 0 (declines): %" PRIu64 "\n", cumulative);
  for (int k = 1; k < kBuckets; ++k) {
    cumulative += histogram[k];
    if (cumulative != 0 && k % 4 == 0)
      std::printf("  k = %2d: %12" PRIu64 "  (%.3g, times 2^-k: %.3g)\n", k, cumulative,
                  static_cast<double>(cumulative) / total,
                  static_cast<double>(cumulative) / total / std::ldexp(1.0, k));
    if (cumulative == total) break;
  }
}

void Run(uint64_t count) {
  uint64_t sin[kBuckets] = {}, cos[kBuckets] = {}, quick[kBuckets] = {}, accurate[kBuckets] = {};
  uint64_t sinTotal = 0, cosTotal = 0, exp2Total = 0;
  testing_support::TrigArguments trig(11);
  testing_support::Exp2Arguments exp2Arguments(11);
  for (uint64_t i = 0; i < count; ++i) {
    const ExtRealBits x = trig.Of(testing_support::TrigCategory::kUsualRange);
    const int biased = BiasedExponentOf(x);
    fast::ReducedArgument r;
    if (biased >= kExponentBias - 32 && fast::ReduceTrigArgument(x.significand, biased, &r)) {
      FixedApproximation s;
      fast::CosApproximation c;
      fast::SinCosOfReduced(r, &s, &c);
      ++sin[Bucket(s)];
      ++sinTotal;
      if (!c.roundsToOne) {
        ++cos[Bucket(c.approx)];
        ++cosTotal;
      }
    }
    const ExtRealBits f = exp2Arguments.Of(testing_support::Exp2Category::kUsualRange);
    if (BiasedExponentOf(f) >= 2) {
      const int biasedF = BiasedExponentOf(f);
      ++quick[Bucket(fast::QuickExp2Minus1(f.significand, biasedF, IsNegative(f)))];
      ++accurate[Bucket(fast::AccurateExp2Minus1(f.significand, biasedF, IsNegative(f)))];
      ++exp2Total;
    }
  }
  Print("sin |r| for x in [-10, 10]", sin, sinTotal);
  Print("cos |r| for x in [-10, 10]", cos, cosTotal);
  Print("2^f - 1 for f in [-1/2, 1/2], quick kernel", quick, exp2Total);
  Print("2^f - 1 for f in [-1/2, 1/2], accurate kernel", accurate, exp2Total);
}

}  // namespace
}  // namespace zerocorda

int main(int argc, char** argv) {
  zerocorda::Run(argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000000);
  return 0;
}
#else
int main() {
  return 0;
}
#endif
