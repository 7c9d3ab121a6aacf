// The software backend's cost against the x87's, in one run: each arithmetic operation, and two
// root findings: x^2 - 2 on [0, 2] (22 cycles; four of its five terms have a zero coefficient)
// and x^5 + x^4 + x^3 + x^2 + x - 3 on [0, 2], where every term is two operations. After the
// usual table it prints each software time as a multiple of the x87 time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "numeric/arithmetic/ext_real.h"
#include "numeric/arithmetic/soft/soft_ext_real.h"

namespace zerocorda {
uint64_t FindSqrt2();  // the engine on the x87
uint64_t FindDenseZero();
}  // namespace zerocorda
namespace zerocorda_soft {
uint64_t FindSqrt2();  // the same engine on the software backend
uint64_t FindDenseZero();
}  // namespace zerocorda_soft

namespace zerocorda {
namespace {

// 1/3 and 7/5, rounded: every operation on them rounds.
constexpr uint16_t kThirdExponent = 0x3FFD;
constexpr uint64_t kThirdSignificand = 0xAAAAAAAAAAAAAAAB;
constexpr uint16_t kSevenFifthsExponent = 0x3FFF;
constexpr uint64_t kSevenFifthsSignificand = 0xB333333333333333;

template <class Real, class Operation>
void RunOperation(benchmark::State& state, Operation operation) {
  Real a = Real::FromBits(kThirdExponent, kThirdSignificand);
  Real b = Real::FromBits(kSevenFifthsExponent, kSevenFifthsSignificand);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    Real r = operation(a, b);
    benchmark::DoNotOptimize(r);
  }
}

void X87Add(benchmark::State& s) {
  RunOperation<ExtReal>(s, [](auto a, auto b) { return a + b; });
}
void X87Subtract(benchmark::State& s) {
  RunOperation<ExtReal>(s, [](auto a, auto b) { return a - b; });
}
void X87Multiply(benchmark::State& s) {
  RunOperation<ExtReal>(s, [](auto a, auto b) { return a * b; });
}
void X87Divide(benchmark::State& s) {
  RunOperation<ExtReal>(s, [](auto a, auto b) { return a / b; });
}
void SoftAdd(benchmark::State& s) {
  RunOperation<SoftExtReal>(s, soft::Add);
}
void SoftSubtract(benchmark::State& s) {
  RunOperation<SoftExtReal>(s, soft::Subtract);
}
void SoftMultiply(benchmark::State& s) {
  RunOperation<SoftExtReal>(s, soft::Multiply);
}
void SoftDivide(benchmark::State& s) {
  RunOperation<SoftExtReal>(s, soft::Divide);
}

void X87FindZero(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FindSqrt2());
}
void SoftFindZero(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(zerocorda_soft::FindSqrt2());
}
void X87FindDenseZero(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FindDenseZero());
}
void SoftFindDenseZero(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(zerocorda_soft::FindDenseZero());
}

BENCHMARK(X87Add);
BENCHMARK(SoftAdd);
BENCHMARK(X87Subtract);
BENCHMARK(SoftSubtract);
BENCHMARK(X87Multiply);
BENCHMARK(SoftMultiply);
BENCHMARK(X87Divide);
BENCHMARK(SoftDivide);
BENCHMARK(X87FindZero)->Unit(benchmark::kMicrosecond);
BENCHMARK(SoftFindZero)->Unit(benchmark::kMicrosecond);
BENCHMARK(X87FindDenseZero)->Unit(benchmark::kMicrosecond);
BENCHMARK(SoftFindDenseZero)->Unit(benchmark::kMicrosecond);

// The console table, then "Soft<name> / X87<name>" for every pair that ran.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        nanoseconds_[run.benchmark_name()] =
            run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nsoftware / x87 (CPU time)\n");
    for (const auto& [name, softTime] : nanoseconds_) {
      if (name.rfind("Soft", 0) != 0) continue;
      const std::string operation = name.substr(4);
      const auto x87 = nanoseconds_.find("X87" + operation);
      if (x87 == nanoseconds_.end()) continue;
      std::printf("%-12s %10.1f ns %10.1f ns  x%.1f\n", operation.c_str(), softTime, x87->second,
                  softTime / x87->second);
    }
  }

 private:
  std::map<std::string, double> nanoseconds_;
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
