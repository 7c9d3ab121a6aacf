// ParseReal on any bytes. The first byte picks the decimal mark ("." or ","), the rest is the
// text. Checks that a text is either accepted as a finite value that FormatReal writes in a form
// ParseReal reads back to the same text, or rejected with a message of at most 4096 characters;
// and that the environment is left as found either way.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numeric/arithmetic/errors.h"
#include "numeric/text/number_text.h"

using namespace zerocorda;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool environmentReady = (ResetFloatEnvironment(), true);
  (void)environmentReady;
  if (size == 0) return 0;
  const char mark = (data[0] & 1) ? ',' : '.';
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const FaultMode before = CurrentFaultMode();
  try {
    const ExtReal value = ParseReal(text, mark);
    if (!IsFinite(value)) __builtin_trap();
    const std::string shown = FormatReal(value, mark);
    if (shown.size() > 23) __builtin_trap();
    if (FormatReal(ParseReal(shown, mark), mark) != shown) __builtin_trap();
  } catch (const EConvertError& e) {
    if (e.Message().size() > 4096) __builtin_trap();
  }
  if (StickyFaultFlags() != 0 || CurrentFaultMode() != before) __builtin_trap();
  return 0;
}
