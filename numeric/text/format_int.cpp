#include "numeric/text/number_text.h"

namespace zerocorda {

std::string FormatInt(int32_t n) {
  // The magnitude as an unsigned 32-bit number, so that -2147483648 has one too.
  uint32_t magnitude = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
  char digits[10];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  std::string text;
  if (n < 0) text += '-';
  while (count > 0) text += digits[--count];
  return text;
}

}  // namespace zerocorda
