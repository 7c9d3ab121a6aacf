#include <algorithm>

#include "numeric/arithmetic/errors.h"
#include "numeric/text/convert_error.h"

namespace zerocorda {

std::string ConvertErrorMessage(std::string_view messageTemplate, std::string_view text) {
  const std::size_t slot = messageTemplate.find("%s");
  const std::size_t length = messageTemplate.size() - 2 + text.size();
  if (length > kMaxMessageLength) return std::string(kFormatTooLongMessage);
  std::string message(length, '\0');
  auto end = std::copy(messageTemplate.begin(), messageTemplate.begin() + slot, message.begin());
  end = std::copy(text.begin(), text.end(), end);
  std::copy(messageTemplate.begin() + slot + 2, messageTemplate.end(), end);
  return message;
}

void ThrowConvertError(std::string_view messageTemplate, std::string_view text) {
  throw EConvertError(ConvertErrorMessage(messageTemplate, text));
}

}  // namespace zerocorda
