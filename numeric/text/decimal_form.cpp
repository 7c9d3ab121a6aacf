#include "numeric/text/decimal_form.h"

#include "numeric/text/power_of_ten_tables.h"
#include "numeric/text/scale_by_power_of_ten.h"

namespace zerocorda {

namespace {

constexpr int kExtractedDigits = 18;
constexpr int kShownDigits = 15;
constexpr uint64_t kTenTo18 = 1000000000000000000u;

// The same value with its leading bit set (or as a denormal or zero when it is that small): the
// x87 rejects unnormal operands, so they never reach the arithmetic.
ExtReal NormalizeUnnormal(ExtReal v) {
  const uint16_t biased = BiasedExponent(v);
  const uint64_t significand = v.Significand();
  if (biased == 0 || biased == kSpecialExponent || (significand & kLeadingBit) != 0) return v;
  const uint16_t sign = v.SignAndExponent() & kSignBit;
  if (significand == 0) return ExtReal::FromBits(sign, 0);
  const int shift = __builtin_clzll(significand);
  if (biased - shift >= 1)
    return ExtReal::FromBits(static_cast<uint16_t>(sign | (biased - shift)), significand << shift);
  // Denormal: the lowest bit weighs as for biased exponent 1.
  return ExtReal::FromBits(sign, significand << (biased - 1));
}

// The value of x, a non-negative integer below 2^64, read from its bits.
uint64_t IntegerValue(ExtReal x) {
  const int shift = kFirstIntegralExponent - BiasedExponent(x);
  if (shift >= 64) return 0;
  return x.Significand() >> shift;
}

}  // namespace

DecimalForm ToDecimalForm(ExtReal v) {
  v = NormalizeUnnormal(v);
  const uint16_t biased = BiasedExponent(v);
  if (biased == 0) return DecimalForm{};
  if (biased == kSpecialExponent) {
    if ((v.Significand() >> 48) == 0x8000) return DecimalForm{kInfinityExponent, SignBit(v), ""};
    return DecimalForm{kNaNExponent, false, ""};
  }

  const int e = biased - kExponentBias;
  // 19728 / 65536 lies just below log10(2); the shift floors towards minus infinity.
  int exponent = ((e * 19728) >> 16) + 1;

  ExtReal x = ScaleByPowerOfTen(Abs(v), kExtractedDigits - exponent);
  x = RoundToInteger(x);
  if (IntegerValue(x) >= kTenTo18) {
    x = x / SmallPowerOfTen(1);
    ++exponent;
  }
  x = RoundToInteger(x);

  uint64_t n = IntegerValue(x);
  std::string digits(kExtractedDigits, '0');
  for (int i = kExtractedDigits - 1; i >= 0; --i, n /= 10)
    digits[i] = static_cast<char>('0' + n % 10);

  // Half up on the 16th digit alone; digits 17 and 18 have no say.
  const bool roundUp = digits[kShownDigits] >= '5';
  digits.resize(kShownDigits);
  if (roundUp) {
    while (!digits.empty() && digits.back() == '9') digits.pop_back();
    if (digits.empty()) {
      digits.assign(1, '1');
      ++exponent;
    } else {
      ++digits.back();
    }
  } else {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
  }
  return DecimalForm{static_cast<int16_t>(exponent), SignBit(v), std::move(digits)};
}

}  // namespace zerocorda
