#pragma once
// The conversion error: raised for a text that a conversion rejects, its message a template with
// "%s" replaced by the whole rejected text.
#include <cstddef>
#include <string>
#include <string_view>

#include "numeric/arithmetic/errors.h"

namespace zerocorda {

class EConvertError : public Exception {
 public:
  explicit EConvertError(std::string message) : Exception("EConvertError", std::move(message)) {}
};

inline constexpr std::string_view kInvalidIntegerTemplate = "'%s' is not a valid integer value";
inline constexpr std::string_view kInvalidFloatTemplate =
    "'%s' is not a valid floating point value";
inline constexpr std::string_view kFormatTooLongMessage =
    "Format result longer than 4096 characters";
inline constexpr std::size_t kMaxMessageLength = 4096;

// The template with its "%s" replaced by `text`, character for character; kFormatTooLongMessage
// when that would be longer than kMaxMessageLength.
std::string ConvertErrorMessage(std::string_view messageTemplate, std::string_view text);

// Throws EConvertError with ConvertErrorMessage(messageTemplate, text).
[[noreturn]] void ThrowConvertError(std::string_view messageTemplate, std::string_view text);

}  // namespace zerocorda
