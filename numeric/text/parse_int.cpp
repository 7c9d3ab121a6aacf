#include <optional>

#include "numeric/text/convert_error.h"
#include "numeric/text/number_text.h"

namespace zerocorda {

namespace {

// A further decimal digit would not fit in 32 bits beyond this; the sign's limit is checked last.
constexpr uint32_t kDecimalDigitLimit = 214748364;
constexpr uint32_t kLargestMagnitude = 2147483647;
// Beyond this a further hexadecimal digit would not fit in 32 bits.
constexpr uint32_t kHexDigitLimit = 0x0FFFFFFF;

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The text read as decimal digits or, after "$", hexadecimal ones to its end; nothing when it
// is rejected.
std::optional<int32_t> ReadInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size()) {
    if (text[i] == '-') {
      negative = true;
      ++i;
    } else if (text[i] == '+') {
      ++i;
    } else if (text[i] == '$') {
      ++i;
      if (i == text.size()) return std::nullopt;
      uint32_t value = 0;
      for (; i < text.size(); ++i) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0 || value > kHexDigitLimit) return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(digit);
      }
      return static_cast<int32_t>(value);  // the 32-bit pattern: $FFFFFFFF is -1
    }
  }
  if (i == text.size()) return std::nullopt;
  uint32_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9' || value > kDecimalDigitLimit) return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  if (value > kLargestMagnitude) return std::nullopt;
  const int32_t magnitude = static_cast<int32_t>(value);
  return negative ? -magnitude : magnitude;
}

}  // namespace

int32_t ParseInt(std::string_view text) {
  const std::optional<int32_t> value = ReadInt(text);
  if (!value) ThrowConvertError(kInvalidIntegerTemplate, text);
  return *value;
}

}  // namespace zerocorda
