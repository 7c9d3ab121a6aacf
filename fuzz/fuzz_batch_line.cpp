// One batch request line of any bytes: it is answered by exactly one line of valid JSON (or
// skipped when blank), never a crash, and leaves the environment as found.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "cli/batch_protocol.h"
#include "numeric/arithmetic/float_environment.h"

using namespace zerocorda;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool environmentReady = (ResetFloatEnvironment(), true);
  (void)environmentReady;
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const auto answer = AnswerBatchLine(line, '.');
  if (answer) {
    if (answer->find('\n') != std::string::npos) __builtin_trap();
    const auto json = nlohmann::json::parse(*answer, nullptr, false);
    if (json.is_discarded() || !json.is_object()) __builtin_trap();
  }
  if (StickyFaultFlags() != 0 || CurrentFaultMode() != FaultMode::kEachOperation) __builtin_trap();
  return 0;
}
