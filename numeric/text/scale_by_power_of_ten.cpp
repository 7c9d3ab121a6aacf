#include "numeric/text/scale_by_power_of_ten.h"

#include <stdexcept>

#include "numeric/text/power_of_ten_tables.h"

namespace zerocorda {

ExtReal ScaleByPowerOfTen(ExtReal x, int n) {
  if (n == 0) return x;
  if (n <= -kDecimalScaleLimit) return ExtReal::FromBits(x.SignAndExponent() & kSignBit, 0);
  if (n >= kDecimalScaleLimit) throw std::invalid_argument("ScaleByPowerOfTen: scale out of reach");

  const bool dividing = n < 0;
  const int magnitude = dividing ? -n : n;
  auto apply = [&x, dividing](ExtReal factor) { x = dividing ? x / factor : x * factor; };

  apply(SmallPowerOfTen(magnitude % 32));
  const int m = magnitude / 32;
  if (m != 0) {
    if (m % 16 != 0) apply(Step32PowerOfTen(m % 16));
    if (m / 16 != 0) apply(Step512PowerOfTen(m / 16));
  }
  return x;
}

}  // namespace zerocorda
