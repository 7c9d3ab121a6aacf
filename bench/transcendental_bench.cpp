// Sin, Cos, SinCos, Exp2Minus1 and Exp against glibc's long double functions on the same
// arguments (x and y uniform in [-10, 10], f uniform in [-1/2, 1/2]; glibc's results are not
// always correctly rounded, ours are), against the MPFR path that they fall back to, and formula
// [2] per cycle against the engine with the fast path compiled out (sin, cos and 2^f - 1 on MPFR
// alone, as before it). After the table it prints each time as a multiple of its baseline's.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/median_cpu_times.h"
#include "numeric/arithmetic/fast/transcendental.h"
#include "numeric/arithmetic/transcendental.h"
#include "numeric/arithmetic/transcendental_by_mpfr.h"
#include "tests/support/transcendental_arguments.h"

static_assert(LDBL_MANT_DIG == 64, "glibc's long double functions work on the 80-bit format here");

// formula_two_runner.cpp, built with the engine as it is and with the fast path compiled out.
namespace zerocorda {
void FindFormulaTwoZero(uint16_t* signAndExponent, uint64_t* significand, int32_t* cycles);
void ExpInPlace(uint16_t* signAndExponent, uint64_t* significand);
}  // namespace zerocorda
namespace zerocorda_mpfr_only {
void FindFormulaTwoZero(uint16_t* signAndExponent, uint64_t* significand, int32_t* cycles);
void ExpInPlace(uint16_t* signAndExponent, uint64_t* significand);
}  // namespace zerocorda_mpfr_only

namespace zerocorda {
namespace {

using testing_support::Exp2Arguments;
using testing_support::Exp2Category;
using testing_support::TrigArguments;
using testing_support::TrigCategory;

constexpr size_t kArgumentCount = 1024;  // a power of two
constexpr long double kLn2 = 0.693147180559945309417232121458176568L;

// The same arguments as ExtReal and as glibc's long double.
struct Arguments {
  std::vector<ExtRealBits> bits;
  std::vector<ExtReal> ours;
  std::vector<long double> glibc;
};

Arguments Make(bool trig) {
  Arguments a;
  TrigArguments trigArguments(7);
  Exp2Arguments exp2Arguments(7);
  for (size_t i = 0; i < kArgumentCount; ++i) {
    const ExtRealBits x = trig ? trigArguments.Of(TrigCategory::kUsualRange)
                               : exp2Arguments.Of(Exp2Category::kUsualRange);
    a.bits.push_back(x);
    a.ours.push_back(ExtReal::FromBits(x));
    a.glibc.push_back(ExtReal::FromBits(x).Native());
  }
  return a;
}

const Arguments& UpToTen() {
  static const Arguments a = Make(true);
  return a;
}
const Arguments& UpToHalf() {
  static const Arguments a = Make(false);
  return a;
}

template <ExtReal (*Function)(ExtReal), const Arguments& (*Args)()>
void Ours(benchmark::State& state) {
  ResetFloatEnvironment();
  const std::vector<ExtReal>& x = Args().ours;
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Function(x[i++ & (kArgumentCount - 1)]));
}

template <long double (*Function)(long double), const Arguments& (*Args)()>
void Glibc(benchmark::State& state) {
  const std::vector<long double>& x = Args().glibc;
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Function(x[i++ & (kArgumentCount - 1)]));
}

long double GlibcSinl(long double x) {
  return sinl(x);
}
long double GlibcCosl(long double x) {
  return cosl(x);
}
long double GlibcExpm1lOfFTimesLn2(long double f) {
  return expm1l(f * kLn2);
}
long double GlibcExp2lMinus1(long double f) {
  return exp2l(f) - 1.0L;
}
long double GlibcExpl(long double y) {
  return expl(y);
}

void BM_SinCos(benchmark::State& state) {
  ResetFloatEnvironment();
  const std::vector<ExtReal>& x = UpToTen().ours;
  size_t i = 0;
  for (auto _ : state) {
    const SinAndCos both = SinCos(x[i++ & (kArgumentCount - 1)]);
    benchmark::DoNotOptimize(both.sin);
    benchmark::DoNotOptimize(both.cos);
  }
}

void BM_GlibcSincosl(benchmark::State& state) {
  const std::vector<long double>& x = UpToTen().glibc;
  size_t i = 0;
  for (auto _ : state) {
    long double s, c;
    sincosl(x[i++ & (kArgumentCount - 1)], &s, &c);
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(c);
  }
}

void BM_SinCosMpfr(benchmark::State& state) {
  ResetFloatEnvironment();
  const std::vector<ExtReal>& x = UpToTen().ours;
  size_t i = 0;
  for (auto _ : state) {
    const ExtReal a = x[i++ & (kArgumentCount - 1)];
    benchmark::DoNotOptimize(SinByMpfr(a));
    benchmark::DoNotOptimize(CosByMpfr(a));
  }
}

// e^y through the runner, in the engine as it is or with the fast path compiled out.
template <void (*ExpInPlace)(uint16_t*, uint64_t*)>
void ExpThroughRunner(benchmark::State& state) {
  ResetFloatEnvironment();
  const std::vector<ExtRealBits>& y = UpToTen().bits;
  size_t i = 0;
  for (auto _ : state) {
    ExtRealBits e = y[i++ & (kArgumentCount - 1)];
    ExpInPlace(&e.signAndExponent, &e.significand);
    benchmark::DoNotOptimize(e);
  }
}

// Formula [2] through the root finder, with the time per cycle as the counter "cycle". Both
// builds must find the same zero in the same cycles.
template <void (*Find)(uint16_t*, uint64_t*, int32_t*)>
void FormulaTwoCycle(benchmark::State& state) {
  ResetFloatEnvironment();
  uint16_t ourExponent, exponent;
  uint64_t ourSignificand, significand;
  int32_t ourCycles, cycles = 0;
  FindFormulaTwoZero(&ourExponent, &ourSignificand, &ourCycles);
  for (auto _ : state) {
    Find(&exponent, &significand, &cycles);
    benchmark::DoNotOptimize(significand);
  }
  if (exponent != ourExponent || significand != ourSignificand || cycles != ourCycles)
    state.SkipWithError("the two builds of the engine found different zeros");
  state.counters["cycle"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * cycles,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(Ours<Sin, UpToTen>)->Name("BM_Sin");
BENCHMARK(Glibc<GlibcSinl, UpToTen>)->Name("BM_GlibcSinl");
BENCHMARK(Ours<SinByMpfr, UpToTen>)->Name("BM_SinMpfr");
BENCHMARK(Ours<Cos, UpToTen>)->Name("BM_Cos");
BENCHMARK(Glibc<GlibcCosl, UpToTen>)->Name("BM_GlibcCosl");
BENCHMARK(Ours<CosByMpfr, UpToTen>)->Name("BM_CosMpfr");
BENCHMARK(BM_SinCos);
BENCHMARK(BM_GlibcSincosl);
BENCHMARK(BM_SinCosMpfr);
BENCHMARK(Ours<Exp2Minus1, UpToHalf>)->Name("BM_Exp2Minus1");
BENCHMARK(Glibc<GlibcExpm1lOfFTimesLn2, UpToHalf>)->Name("BM_GlibcExpm1lOfFTimesLn2");
BENCHMARK(Glibc<GlibcExp2lMinus1, UpToHalf>)->Name("BM_GlibcExp2lMinus1");
BENCHMARK(Ours<Exp2Minus1ByMpfr, UpToHalf>)->Name("BM_Exp2Minus1Mpfr");
BENCHMARK(Ours<Exp, UpToTen>)->Name("BM_Exp");
BENCHMARK(Glibc<GlibcExpl, UpToTen>)->Name("BM_GlibcExpl");
BENCHMARK(ExpThroughRunner<zerocorda_mpfr_only::ExpInPlace>)->Name("BM_ExpMpfr");
// Exp's fast path on the pattern alone, without the value's way into and out of an x87 register
// (the part of BM_Exp that glibc's expl also pays): where the time of BM_Exp goes.
void BM_ExpPatternOnly(benchmark::State& state) {
  const std::vector<ExtRealBits>& y = UpToTen().bits;
  size_t i = 0;
  for (auto _ : state) {
    ExtRealBits result;
    benchmark::DoNotOptimize(TryFastExp(y[i++ & (kArgumentCount - 1)], &result));
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_ExpPatternOnly);
BENCHMARK(FormulaTwoCycle<FindFormulaTwoZero>)->Name("BM_FormulaTwoCycle");
BENCHMARK(FormulaTwoCycle<zerocorda_mpfr_only::FindFormulaTwoZero>)->Name("BM_FormulaTwoCycleMpfr");

// Each of ours against its baselines.
const std::vector<std::pair<std::string, std::vector<std::string>>> kComparisons = {
    {"BM_Sin", {"BM_GlibcSinl", "BM_SinMpfr"}},
    {"BM_Cos", {"BM_GlibcCosl", "BM_CosMpfr"}},
    {"BM_SinCos", {"BM_GlibcSincosl", "BM_SinCosMpfr"}},
    {"BM_Exp2Minus1", {"BM_GlibcExpm1lOfFTimesLn2", "BM_GlibcExp2lMinus1", "BM_Exp2Minus1Mpfr"}},
    {"BM_Exp", {"BM_GlibcExpl", "BM_ExpMpfr"}},
    {"BM_ExpPatternOnly", {"BM_GlibcExpl"}},
    {"BM_FormulaTwoCycle", {"BM_FormulaTwoCycleMpfr"}},
};

// The console table, then each of ours as a multiple of its baselines, by CPU time: the medians
// when the benchmarks are repeated, the single runs otherwise.
class RatioReporter : public MedianCpuTimesReporter {
 public:
  void Finalize() override {
    MedianCpuTimesReporter::Finalize();
    std::printf("\nCPU time as a multiple of the baseline's\n");
    for (const auto& [ours, baselines] : kComparisons) {
      const auto time = nanoseconds_.find(ours);
      if (time == nanoseconds_.end()) continue;
      for (const std::string& baseline : baselines) {
        const auto other = nanoseconds_.find(baseline);
        if (other == nanoseconds_.end()) continue;
        std::printf("%-20s %12.1f ns  %-27s %12.1f ns  x%.3f\n", ours.c_str(), time->second,
                    baseline.c_str(), other->second, time->second / other->second);
      }
    }
  }
};

}  // namespace
}  // namespace zerocorda

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  zerocorda::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
