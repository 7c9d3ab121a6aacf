#include "numeric/text/decimal_form.h"
#include "numeric/text/number_text.h"

namespace zerocorda {

namespace {
// Beyond these decimal exponents the scientific form is written.
constexpr int kLargestFixedExponent = 15;
constexpr int kSmallestFixedExponent = -3;
}  // namespace

std::string FormatReal(ExtReal value, char mark) {
  const DecimalForm form = ToDecimalForm(value);
  if (form.Exponent == kInfinityExponent) return "INF";
  if (form.Exponent == kNaNExponent) return "NAN";

  const std::string& digits = form.Digits;
  const int exponent = form.Exponent;
  const int count = static_cast<int>(digits.size());

  std::string text;
  if (form.Negative) text += '-';
  if (exponent > kLargestFixedExponent || exponent < kSmallestFixedExponent) {
    text += digits[0];
    if (count > 1) {
      text += mark;
      text.append(digits, 1);
    }
    text += 'E';
    text += std::to_string(exponent - 1);
  } else if (exponent <= 0) {
    text += '0';
    if (count > 0) {
      text += mark;
      text.append(-exponent, '0');
      text += digits;
    }
  } else {
    text.append(digits, 0, exponent);
    if (count < exponent) text.append(exponent - count, '0');
    if (count > exponent) {
      text += mark;
      text.append(digits, exponent);
    }
  }
  return text;
}

}  // namespace zerocorda
