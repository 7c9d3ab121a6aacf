// FindZero against a plain, unchecked long double loop of the same operations in the same binary.
// Formula [2] and its primitives are timed by transcendental_bench.
#include <benchmark/benchmark.h>

#include <cmath>

#include "solver/root_finder.h"

namespace zerocorda {
namespace {

Coeff Sqrt2Coeff() {
  Coeff c{};
  c[2] = ExtReal::FromInt(1);
  c[0] = ExtReal::FromInt(-2);
  return c;
}

void BM_FindZeroSqrt2(benchmark::State& state) {
  ResetFloatEnvironment();
  const Coeff c = Sqrt2Coeff();
  ExtReal a = ExtReal::FromInt(0), b = ExtReal::FromInt(2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    const ZeroResult r = FindZero(a, b, 1, c);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_FindZeroSqrt2);

// The same operations in the same order, without fault testing.
long double PlainPoly(const long double* c, long double x) {
  long double r = c[0], p = 1.0L;
  for (int i = 1; i <= 5; ++i) {
    p = p * x;
    r = r + c[i] * p;
  }
  return r;
}

struct PlainResult {
  bool applicable;
  long double x;
  int cycles;
};

PlainResult PlainFindZero(long double a, long double b, const long double* c) {
  const long double fa = PlainPoly(c, a), fb = PlainPoly(c, b);
  if (fa * fb > 0) return {false, 0, 0};
  long double x = a - ((b - a) * fa) / (fb - fa);
  long double v = PlainPoly(c, x);
  const bool fixedB = v * fa > 0;
  for (int counter = 1;; ++counter) {
    if (counter > 1) v = PlainPoly(c, x);
    const long double d = fixedB ? (v * (b - x)) / (fb - v) : (v * (x - a)) / (v - fa);
    x = x - d;
    if (std::fabs(d) < 1e-16L || counter == kMaxCycles) return {true, x, counter};
  }
}

void BM_PlainLongDoubleSqrt2(benchmark::State& state) {
  const long double c[6] = {-2, 0, 1, 0, 0, 0};
  long double a = 0, b = 2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    const PlainResult r = PlainFindZero(a, b, c);
    benchmark::DoNotOptimize(r);
  }
  if (PlainFindZero(a, b, c).cycles != 22) state.SkipWithError("baseline diverged");
}
BENCHMARK(BM_PlainLongDoubleSqrt2);

}  // namespace
}  // namespace zerocorda
