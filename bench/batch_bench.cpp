// Requests per second that `zerocorda-cli batch` answers, for calc requests (the whole Calculate
// command, x^2 - 2 on [0, 2], 22 cycles) and for a cheap request, to show the protocol's own cost.
#include <benchmark/benchmark.h>

#include "cli/batch_protocol.h"
#include "numeric/arithmetic/float_environment.h"

namespace zerocorda {
namespace {

void AnswerRepeatedly(benchmark::State& state, const char* request) {
  ResetFloatEnvironment();
  for (auto _ : state) benchmark::DoNotOptimize(AnswerBatchLine(request, '.'));
  state.counters["requests"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BatchCalc(benchmark::State& state) {
  AnswerRepeatedly(state,
                   R"({"op":"calc","mark":".","boxes":{"choice":"1","a":"0","b":"2","c2":"1",)"
                   R"("c0":"-2"}})");
}
BENCHMARK(BM_BatchCalc);

void BM_BatchFormatInt(benchmark::State& state) {
  AnswerRepeatedly(state, R"({"op":"format_int","value":22})");
}
BENCHMARK(BM_BatchFormatInt);

}  // namespace
}  // namespace zerocorda
