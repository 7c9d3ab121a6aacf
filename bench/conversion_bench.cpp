// Number text conversion against the C library on the same inputs: ParseReal vs strtold and
// FormatReal vs snprintf("%.15Lg"). The C library is only a yardstick for speed; its digits
// differ from the program's on some inputs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "numeric/text/number_text.h"

namespace zerocorda {
namespace {

// Texts of the kinds typed into the boxes: short decimals, a few with exponents, and the
// 15-digit texts that FormatReal writes.
const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    std::mt19937_64 random(7);
    for (int i = 0; i < 1024; ++i) {
      const int digits = 1 + static_cast<int>(random() % 15);
      std::string text = (random() % 4 == 0) ? "-" : "";
      const int point = static_cast<int>(random() % (digits + 1));
      for (int k = 0; k < digits; ++k) {
        if (k == point && k > 0) text += '.';
        text += static_cast<char>('0' + random() % 10);
      }
      if (random() % 8 == 0) text += "e" + std::to_string(static_cast<int>(random() % 41) - 20);
      t.push_back(text);
    }
    return t;
  }();
  return texts;
}

const std::vector<ExtReal>& Values() {
  static const std::vector<ExtReal> values = [] {
    std::vector<ExtReal> v;
    for (const std::string& text : Texts()) v.push_back(ParseReal(text, '.'));
    return v;
  }();
  return values;
}

// The C library's own reading of the same texts, so that its formatting yardstick needs no
// access to the backend's representation.
const std::vector<long double>& LongDoubleValues() {
  static const std::vector<long double> values = [] {
    std::vector<long double> v;
    for (const std::string& text : Texts()) v.push_back(std::strtold(text.c_str(), nullptr));
    return v;
  }();
  return values;
}

void BM_ParseReal(benchmark::State& state) {
  const auto& texts = Texts();
  for (auto _ : state)
    for (const std::string& text : texts) benchmark::DoNotOptimize(ParseReal(text, '.'));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_ParseReal);

void BM_Strtold(benchmark::State& state) {
  const auto& texts = Texts();
  for (auto _ : state)
    for (const std::string& text : texts)
      benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_Strtold);

void BM_FormatReal(benchmark::State& state) {
  const auto& values = Values();
  for (auto _ : state)
    for (ExtReal value : values) benchmark::DoNotOptimize(FormatReal(value, '.'));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_FormatReal);

void BM_SnprintfLg15(benchmark::State& state) {
  const auto& values = LongDoubleValues();
  char text[64];
  for (auto _ : state)
    for (long double value : values) {
      benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15Lg", value));
      benchmark::ClobberMemory();
    }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_SnprintfLg15);

}  // namespace
}  // namespace zerocorda

BENCHMARK_MAIN();
