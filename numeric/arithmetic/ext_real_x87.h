#pragma once
// ExtReal on the x87 80-bit `long double`. Included by ext_real.h only.
#include <array>
#include <cfloat>
#include <cstring>

namespace zerocorda {

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "the x87 backend needs long double to be the 80-bit extended format");

class ExtReal {
 public:
  constexpr ExtReal() = default;  // +0

  // Exact: the value whose bits are `signAndExponent` (sign in bit 15, biased exponent in bits
  // 0-14) and `significand` (explicit leading bit in bit 63).
  static ExtReal FromBits(uint16_t signAndExponent, uint64_t significand) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    ExtReal r;
    std::memcpy(&r.v_, bytes, sizeof r.v_);
    return r;
  }
  static ExtReal FromBits(ExtRealBits bits) {
    return FromBits(bits.signAndExponent, bits.significand);
  }
  // Exact for every int64_t (the significand has 64 bits).
  static ExtReal FromInt(int64_t n) { return FromNative(static_cast<long double>(n)); }
  static ExtReal FromUnsigned(uint64_t n) { return FromNative(static_cast<long double>(n)); }

  uint16_t SignAndExponent() const {
    uint16_t se;
    std::memcpy(&se, reinterpret_cast<const unsigned char*>(&v_) + 8, 2);
    return se;
  }
  uint64_t Significand() const {
    uint64_t s;
    std::memcpy(&s, &v_, 8);
    return s;
  }
  ExtRealBits Bits() const { return {SignAndExponent(), Significand()}; }

  // Backend-internal access for numeric/arithmetic/ code.
  static ExtReal FromNative(long double v) {
    ExtReal r;
    r.v_ = v;
    return r;
  }
  long double Native() const { return v_; }

 private:
  long double v_ = 0.0L;
};

namespace detail {

inline unsigned ReadX87Status() {
  uint16_t sw;
  __asm__ volatile("fnstsw %0" : "=am"(sw));
  return sw;
}

[[noreturn]] void ThrowFaultFromStatus(unsigned status);

// Testing each operation: the operands pass through an empty volatile asm after the previous
// test, and the result through the test itself, so the compiler can move the operation neither
// before the previous test nor after its own (it does not know that operations touch the flags).
template <class Operation>
inline long double Checked(long double x, long double y, Operation operation) {
  if (currentFaultMode == FaultMode::kEachOperation) {
    __asm__ volatile("" : "+t"(x), "+u"(y));
    const long double r = operation(x, y);
    uint16_t sw;
    __asm__ volatile("fnstsw %0" : "=am"(sw) : "f"(r));
    if (sw & kFaultFlags) [[unlikely]]
      ThrowFaultFromStatus(sw);
    return r;
  }
  return operation(x, y);
}

}  // namespace detail

inline ExtReal Add(ExtReal a, ExtReal b) {
  return ExtReal::FromNative(
      detail::Checked(a.Native(), b.Native(), [](long double x, long double y) { return x + y; }));
}
inline ExtReal Subtract(ExtReal a, ExtReal b) {
  return ExtReal::FromNative(
      detail::Checked(a.Native(), b.Native(), [](long double x, long double y) { return x - y; }));
}
inline ExtReal Multiply(ExtReal a, ExtReal b) {
  return ExtReal::FromNative(
      detail::Checked(a.Native(), b.Native(), [](long double x, long double y) { return x * y; }));
}
inline ExtReal Divide(ExtReal a, ExtReal b) {
  return ExtReal::FromNative(
      detail::Checked(a.Native(), b.Native(), [](long double x, long double y) { return x / y; }));
}
// r + c p: the product rounded, then the sum; two operations, never fused.
inline ExtReal AddProduct(ExtReal r, ExtReal c, ExtReal p) {
  return Add(r, Multiply(c, p));
}
// c[0] + c[1] x + ... + c[5] x^5: the powers by successive products from 1 times x, the terms
// r + c[i] x^i by AddProduct from c[1] upward.
[[gnu::always_inline]] inline ExtReal PolynomialValue(const std::array<ExtReal, 6>& c, ExtReal x) {
  ExtReal r = c[0];
  ExtReal p = ExtReal::FromInt(1);
#pragma GCC unroll 5
  for (int i = 1; i <= 5; ++i) {
    p = Multiply(p, x);
    r = AddProduct(r, c[i], p);
  }
  return r;
}
inline ExtReal operator-(ExtReal a) {
  return ExtReal::FromNative(-a.Native());
}
inline ExtReal Abs(ExtReal a) {
  return ExtReal::FromNative(__builtin_fabsl(a.Native()));
}

// The fault flags (a subset of kFaultFlags) raised so far, read only once the values are
// computed: the read takes them as its inputs, so no operation that they depend on can be moved
// after it. For code that runs with faults deferred and judges them itself.
inline unsigned FaultFlagsOnceComputed(ExtReal a) {
  uint16_t sw;
  __asm__ volatile("fnstsw %0" : "=am"(sw) : "f"(a.Native()));
  return (sw | detail::softwareFaultFlags) & kFaultFlags;
}
inline unsigned FaultFlagsOnceComputed(ExtReal a, ExtReal b) {
  uint16_t sw;
  __asm__ volatile("fnstsw %0" : "=am"(sw) : "f"(a.Native()), "f"(b.Native()));
  return (sw | detail::softwareFaultFlags) & kFaultFlags;
}

// In deferred mode, ends the deferred run if a fault occurred before the values were computed.
// Nothing when testing each operation.
inline void FaultCheckpoint(ExtReal a) {
  if (detail::currentFaultMode == FaultMode::kDeferred && FaultFlagsOnceComputed(a) != 0)
      [[unlikely]]
    throw detail::DeferredFaultSignal{};
}
inline void FaultCheckpoint(ExtReal a, ExtReal b) {
  if (detail::currentFaultMode == FaultMode::kDeferred && FaultFlagsOnceComputed(a, b) != 0)
      [[unlikely]]
    throw detail::DeferredFaultSignal{};
}

namespace detail {
// A comparison with a NaN (or an operand the x87 does not support) is an invalid operation. It is
// raised here rather than left to the comparison instruction, whose choice (signalling or quiet)
// is the compiler's.
inline bool UnorderedComparison() {
  RaiseSoftwareFault(kInvalidFlag);
  return false;
}
}  // namespace detail

// Exact comparisons. They are no checkpoint: when testing each operation no NaN can reach them,
// and in deferred mode a decision taken on a faulted value only decides how much more is
// computed before the next checkpoint, never what leaves the calculation.
inline Ordering Compare(ExtReal a, ExtReal b) {
  const long double x = a.Native(), y = b.Native();
  if (__builtin_isunordered(x, y)) [[unlikely]] {
    detail::UnorderedComparison();
    return Ordering::kUnordered;
  }
  if (x < y) return Ordering::kLess;
  if (x > y) return Ordering::kGreater;
  return Ordering::kEqual;
}
// One quiet comparison decides both: the parity flag says unordered, the carry flag (with parity
// clear) says x < y. The compiler would compare twice.
inline bool Less(ExtReal a, ExtReal b) {
  bool unordered, below;
  __asm__("fucomi %%st(1), %%st"
          : "=@ccp"(unordered), "=@ccb"(below)
          : "t"(a.Native()), "u"(b.Native()));
  if (unordered) [[unlikely]]
    return detail::UnorderedComparison();
  return below;
}
inline bool LessOrEqual(ExtReal a, ExtReal b) {
  const long double x = a.Native(), y = b.Native();
  if (__builtin_isunordered(x, y)) [[unlikely]]
    return detail::UnorderedComparison();
  return x <= y;
}
inline bool Equal(ExtReal a, ExtReal b) {
  const long double x = a.Native(), y = b.Native();
  if (__builtin_isunordered(x, y)) [[unlikely]]
    return detail::UnorderedComparison();
  return x == y;
}

// Rounds to an integer, to nearest with ties to even.
inline ExtReal RoundToInteger(ExtReal a) {
  return ExtReal::FromNative(detail::Checked(a.Native(), 0.0L, [](long double x, long double) {
    long double r;
    __asm__("frndint" : "=t"(r) : "0"(x));
    return r;
  }));
}

// x times 2^n, rounded once; n must be an integer value. Overflow faults; underflow gives a
// denormal or zero.
inline ExtReal ScaleByPowerOfTwo(ExtReal x, ExtReal n) {
  return ExtReal::FromNative(
      detail::Checked(x.Native(), n.Native(), [](long double v, long double e) {
        long double r;
        __asm__("fscale" : "=t"(r) : "0"(v), "u"(e));
        return r;
      }));
}
inline ExtReal ScaleByPowerOfTwo(ExtReal x, int n) {
  return ScaleByPowerOfTwo(x, ExtReal::FromInt(n));
}

}  // namespace zerocorda
