// + - * / on random operands of every kind, against MPFR emulating the 80-bit format: result
// bits and the fault raised must agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "numeric/arithmetic/errors.h"
#include "numeric/arithmetic/ext_real.h"
#include "numeric/arithmetic/mpfr_bridge.h"
#include "tests/support/same_bits.h"

namespace zerocorda {
namespace {

// Draws two operands and an operation, computes them once with ExtReal and once with MPFR, and
// compares the two Outcomes. WithExtReal gets the fault name from the exception thrown, while
// WithMpfr works it out from the operands and the result. The kinds push operands towards the ends
// of the range, where evenly spread exponents would seldom land. One generator feeds every choice,
// so an added or removed draw changes all the cases after it.
enum class Kind { kNormal, kDenormal, kNearOverflow, kNearUnderflow, kZero, kSmallInteger };

ExtReal RandomOperand(std::mt19937_64& random, Kind kind) {
  const uint16_t sign = (random() & 1) ? 0x8000 : 0;
  const uint64_t bits = random();
  // A nonzero exponent needs the explicit leading bit set; without it the pattern would be an
  // unnormal, not a number of the intended kind.
  const uint64_t normalSignificand = bits | (uint64_t{1} << 63);
  switch (kind) {
    case Kind::kNormal:
      return ExtReal::FromBits(sign | static_cast<uint16_t>(kExponentBias - 200 + random() % 400),
                               normalSignificand);
    case Kind::kDenormal:
      // The random shift varies the number of leading zeros. A shift of 0 can leave bit 63 set, a
      // pseudo-denormal, and a shift of 63 leaves just 0 or 1.
      return ExtReal::FromBits(sign, bits >> (random() % 64));
    case Kind::kNearOverflow:
      return ExtReal::FromBits(sign | static_cast<uint16_t>(kMaxBiasedExponent - random() % 3),
                               normalSignificand);
    case Kind::kNearUnderflow:
      return ExtReal::FromBits(sign | static_cast<uint16_t>(1 + random() % 3), normalSignificand);
    case Kind::kZero:
      return ExtReal::FromBits(sign, 0);
    case Kind::kSmallInteger:
      return ExtReal::FromInt(static_cast<int64_t>(random() % 2001) - 1000);
  }
  return ExtReal();
}

enum class Operation { kAdd, kSubtract, kMultiply, kDivide };

struct Outcome {
  std::string fault;  // empty, or the error class
  ExtReal value;
};

Outcome WithExtReal(Operation op, ExtReal x, ExtReal y) {
  try {
    switch (op) {
      case Operation::kAdd:
        return {"", x + y};
      case Operation::kSubtract:
        return {"", x - y};
      case Operation::kMultiply:
        return {"", x * y};
      case Operation::kDivide:
        return {"", x / y};
    }
  } catch (const EMathError& e) {
    // A fault carries a default value here and in WithMpfr, so the later comparison of values also
    // holds for faulting cases.
    return {e.ClassName(), ExtReal()};
  }
  return {};
}

Outcome WithMpfr(Operation op, ExtReal x, ExtReal y) {
  ExtRealMpfrRange range;
  // MPFR_DECL_INIT uses automatic storage, so these variables need no mpfr_clear on any return
  // path.
  MPFR_DECL_INIT(a, kExtRealPrecision);
  MPFR_DECL_INIT(b, kExtRealPrecision);
  MPFR_DECL_INIT(r, kExtRealPrecision);
  ToMpfr(a, x.Bits());
  ToMpfr(b, y.Bits());
  // MPFR itself would give NaN for 0/0 and infinity for x/0, and that infinity would be taken for
  // an overflow below, so zero divisors are settled first.
  if (op == Operation::kDivide && mpfr_zero_p(b))
    return {mpfr_zero_p(a) ? "EInvalidOp" : "EZeroDivide", ExtReal()};
  mpfr_clear_flags();
  // MPFR returns the direction in which it rounded. A denormal result has fewer bits and is
  // rounded again, and this direction is what keeps an apparent tie from going the wrong way.
  int ternary = 0;
  switch (op) {
    case Operation::kAdd:
      ternary = mpfr_add(r, a, b, MPFR_RNDN);
      break;
    case Operation::kSubtract:
      ternary = mpfr_sub(r, a, b, MPFR_RNDN);
      break;
    case Operation::kMultiply:
      ternary = mpfr_mul(r, a, b, MPFR_RNDN);
      break;
    case Operation::kDivide:
      ternary = mpfr_div(r, a, b, MPFR_RNDN);
      break;
  }
  const ExtReal value = ExtReal::FromBits(RoundIntoFormat(r, ternary));
  if (mpfr_inf_p(r)) return {"EOverflow", ExtReal()};
  return {"", value};
}

TEST(ArithmeticAgainstMpfr, RandomOperandsOfEveryKindGiveTheSameBitsAndFaults) {
  ResetFloatEnvironment();
  // The seed is fixed and the standard defines this generator's output, so a reported case number
  // leads to the same operands in every run.
  std::mt19937_64 random(20261214);
  const Kind kinds[] = {Kind::kNormal,        Kind::kDenormal, Kind::kNearOverflow,
                        Kind::kNearUnderflow, Kind::kZero,     Kind::kSmallInteger};
  const Operation operations[] = {Operation::kAdd, Operation::kSubtract, Operation::kMultiply,
                                  Operation::kDivide};
  int faults = 0;
  for (int i = 0; i < 200000; ++i) {
    const ExtReal x = RandomOperand(random, kinds[random() % 6]);
    const ExtReal y = RandomOperand(random, kinds[random() % 6]);
    const Operation op = operations[random() % 4];
    const Outcome got = WithExtReal(op, x, y), want = WithMpfr(op, x, y);
    ASSERT_EQ(got.fault, want.fault) << "case " << i;
    ASSERT_TRUE(SameBits(got.value, want.value))
        << "case " << i << " op " << static_cast<int>(op) << std::hex << " x "
        << x.SignAndExponent() << ":" << x.Significand() << " y " << y.SignAndExponent() << ":"
        << y.Significand() << " got " << got.value.SignAndExponent() << ":"
        << got.value.Significand() << " want " << want.value.SignAndExponent() << ":"
        << want.value.Significand();
    faults += !got.fault.empty();
  }
  EXPECT_GT(faults, 1000);  // the operand kinds do reach every fault
}

}  // namespace
}  // namespace zerocorda
