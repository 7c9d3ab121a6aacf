// FormatReal on any 80-bit pattern, unnormals, pseudo-denormals, infinities and NaNs included:
// it must end, raise nothing, leave no flag, write at most 23 characters, and write a text that
// ParseReal accepts for every finite pattern.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "numeric/text/number_text.h"

using namespace zerocorda;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool environmentReady = (ResetFloatEnvironment(), true);
  (void)environmentReady;
  if (size < 10) return 0;
  uint64_t significand;
  uint16_t signAndExponent;
  std::memcpy(&significand, data, 8);
  std::memcpy(&signAndExponent, data + 8, 2);
  const ExtReal value = ExtReal::FromBits(signAndExponent, significand);
  const char mark = (size > 10 && (data[10] & 1)) ? ',' : '.';

  const std::string text = FormatReal(value, mark);
  if (text.empty() || text.size() > 23) __builtin_trap();
  if (StickyFaultFlags() != 0) __builtin_trap();
  if (BiasedExponent(value) == kSpecialExponent) {
    const bool infinity = (significand >> 48) == 0x8000;
    if (text != (infinity ? "INF" : "NAN")) __builtin_trap();
  } else {
    ParseReal(text, mark);  // throws, and so fails, if the text is not a number
  }
  return 0;
}
