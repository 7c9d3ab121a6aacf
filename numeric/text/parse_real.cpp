#include <optional>

#include "numeric/text/convert_error.h"
#include "numeric/text/number_text.h"
#include "numeric/text/power_of_ten_tables.h"
#include "numeric/text/scale_by_power_of_ten.h"
#include "numeric/text/scale_integer_once.h"

namespace zerocorda {

namespace {

// Reading stops after the exponent digit that brings its value to this or beyond.
constexpr int kExponentReadLimit = 500;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  bool AtEnd() const { return position_ == text_.size(); }
  std::size_t Position() const { return position_; }
  bool Next(char c) const { return !AtEnd() && text_[position_] == c; }
  bool NextIsDigit() const { return !AtEnd() && IsDigit(text_[position_]); }
  int TakeDigit() { return text_[position_++] - '0'; }
  void Step() { ++position_; }
  void SkipSpaces() {
    while (Next(' ')) Step();
  }
  // The run of digits from here on.
  std::string_view TakeDigits() {
    const std::size_t start = position_;
    while (NextIsDigit()) Step();
    return text_.substr(start, position_ - start);
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

// What the grammar accepts: a sign, digits before and after the mark, and the power of ten that
// scales them all taken as one integer.
struct DecimalText {
  bool negative = false;
  std::string_view whole, fraction;  // the digits before and after the mark
  int scale = 0;                     // from -kDecimalScaleLimit to 4999
};

// The parts of the text, or nothing when the grammar rejects it.
std::optional<DecimalText> ReadDecimalText(std::string_view text, char mark) {
  Reader reader(text);
  reader.SkipSpaces();
  DecimalText decimal;
  if (reader.Next('+') || reader.Next('-')) {
    decimal.negative = reader.Next('-');
    reader.Step();
  }
  const std::size_t start = reader.Position();
  decimal.whole = reader.TakeDigits();
  long long scale = 0;
  if (reader.Next(mark)) {
    reader.Step();
    decimal.fraction = reader.TakeDigits();
    scale = -static_cast<long long>(decimal.fraction.size());
  }
  if (reader.Position() == start) return std::nullopt;

  if (reader.Next('E') || reader.Next('e')) {
    reader.Step();
    bool negativeExponent = false;
    if (reader.Next('+') || reader.Next('-')) {
      negativeExponent = reader.Next('-');
      reader.Step();
    }
    int exponent = 0;
    while (reader.NextIsDigit() && exponent < kExponentReadLimit)
      exponent = exponent * 10 + reader.TakeDigit();
    scale += negativeExponent ? -exponent : exponent;
  }
  reader.SkipSpaces();
  if (!reader.AtEnd()) return std::nullopt;
  // Every scale from -kDecimalScaleLimit down gives zero alike.
  decimal.scale = static_cast<int>(scale < -kDecimalScaleLimit ? -kDecimalScaleLimit : scale);
  return decimal;
}

// A := A * 10, then A := A + digit, for every digit of the run, in ExtReal arithmetic.
void Accumulate(std::string_view digits, ExtReal& accumulator) {
  const ExtReal ten = SmallPowerOfTen(1);
  for (const char digit : digits) {
    accumulator = accumulator * ten;
    accumulator = accumulator + ExtReal::FromInt(digit - '0');
  }
}

// The value by the documented steps: every digit accumulated as above, then ScaleByPowerOfTen,
// then the sign; nothing when the value is beyond the range. The arithmetic runs with faults
// deferred and leaves its flags for the caller to clear.
std::optional<ExtReal> ValueBySteps(const DecimalText& decimal) {
  DeferredFaultsScope deferred;
  ExtReal accumulator;
  Accumulate(decimal.whole, accumulator);
  Accumulate(decimal.fraction, accumulator);
  accumulator = ScaleByPowerOfTen(accumulator, decimal.scale);
  if (decimal.negative) accumulator = -accumulator;
  // Beyond the range, from the exponent or from a long digit string, the flags tell.
  if ((FaultFlagsOnceComputed(accumulator) & (kInvalidFlag | kOverflowFlag)) != 0)
    return std::nullopt;
  return accumulator;
}

// The digits as one integer, when it stays below 2^64: then every step of the accumulation above
// is exact (its values are the integers that the digits read so far make), and this is its value.
bool DigitsAsInteger(const DecimalText& decimal, uint64_t* n) {
  uint64_t value = 0;
  for (const std::string_view digits : {decimal.whole, decimal.fraction})
    for (const char digit : digits)
      if (__builtin_mul_overflow(value, 10u, &value) ||
          __builtin_add_overflow(value, static_cast<unsigned>(digit - '0'), &value))
        return false;
  *n = value;
  return true;
}

// The value of an accepted text, or nothing when it is beyond the range. Most texts have digits
// that stay below 2^64 and a scale that ScaleByPowerOfTen takes in one step: there the steps round
// once, and ScaleIntegerOnce rounds the same in integer arithmetic, which raises no flag, can
// neither overflow nor underflow, and leaves nothing to clear (clearing the flags costs as much as
// the rest of the conversion). The other texts take the steps, and so does every text when the
// caller left an invalid-operation or overflow flag set (never the case between calculations):
// the steps then judge the value beyond the range, as they always did.
std::optional<ExtReal> ValueOf(const DecimalText& decimal) {
  uint64_t n;
  if (decimal.scale > -kOneStepScaleLimit && decimal.scale < kOneStepScaleLimit &&
      (StickyFaultFlags() & (kInvalidFlag | kOverflowFlag)) == 0 && DigitsAsInteger(decimal, &n)) {
    ExtRealBits bits = ScaleIntegerOnce(n, decimal.scale);
    if (decimal.negative) bits.signAndExponent |= kSignBit;
    return ExtReal::FromBits(bits);
  }
  return ValueBySteps(decimal);
}

}  // namespace

ExtReal ParseReal(std::string_view text, char mark) {
  std::optional<ExtReal> value;
  if (const std::optional<DecimalText> decimal = ReadDecimalText(text, mark))
    value = ValueOf(*decimal);
  // Whatever the outcome, the flags are left clear: those of the steps and the caller's alike.
  // Nothing is cleared at the start: between calculations the flags are clear already, and a
  // clear there could drop the flag of an operation that the compiler moved before it.
  ClearStickyFaultFlags();
  if (!value) ThrowConvertError(kInvalidFloatTemplate, text);
  return *value;
}

}  // namespace zerocorda
