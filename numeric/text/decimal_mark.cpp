// DecimalMark, process-wide: every conversion reads it at its start.
#include <atomic>

#include "numeric/text/number_text.h"

namespace zerocorda {

namespace {
std::atomic<char> decimalMark{'.'};
}  // namespace

char DecimalMark() {
  return decimalMark.load(std::memory_order_relaxed);
}

void SetDecimalMark(char mark) {
  decimalMark.store(mark, std::memory_order_relaxed);
}

}  // namespace zerocorda
