// ParseInt on any bytes: accepted texts give a value whose FormatInt text reads back to it (all
// but -2147483648, which only "$80000000" gives and no decimal text may); rejected texts give a
// message of at most 4096 characters.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "numeric/arithmetic/errors.h"
#include "numeric/text/number_text.h"

using namespace zerocorda;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const int32_t n = ParseInt(text);
    if (n != INT32_MIN && ParseInt(FormatInt(n)) != n) __builtin_trap();
  } catch (const EConvertError& e) {
    if (e.Message().size() > 4096) __builtin_trap();
  }
  return 0;
}
