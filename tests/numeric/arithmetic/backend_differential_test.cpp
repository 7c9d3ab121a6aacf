// The software backend against the x87, side by side: for the same operands every operation must
// give the same result bits and raise the same fault, in both ways of testing faults. Built only
// where the x87 backend is ExtReal. ZEROCORDA_DIFF_COUNT sets the number of operand pairs per
// family (20000 by default).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "numeric/arithmetic/errors.h"
#include "numeric/arithmetic/ext_real.h"
#include "numeric/arithmetic/soft/soft_ext_real.h"
#include "tests/numeric/arithmetic/operand_source.h"
#include "tests/support/named_rows.h"
#include "tests/support/pin.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

using testing_support::OperandSource;
using testing_support::Pin;

static_assert(!ZEROCORDA_SOFT_EXTREAL, "the differential test compares with the x87 backend");

ExtReal Hard(ExtRealBits b) {
  return ExtReal::FromBits(b.signAndExponent, b.significand);
}
SoftExtReal Soft(ExtRealBits b) {
  return SoftExtReal::FromBits(b.signAndExponent, b.significand);
}
template <class T>
ExtRealBits BitsOf(T x) {
  return {x.SignAndExponent(), x.Significand()};
}

// What one operation did: result bits (or ordering) and the fault, in each way of testing.
struct Outcome {
  ExtRealBits deferredResult{};
  unsigned deferredFlags = 0;
  ExtRealBits checkedResult{};
  std::string checkedError;  // the error class thrown when testing each operation, or empty
  bool operator==(const Outcome& o) const {
    return deferredResult.signAndExponent == o.deferredResult.signAndExponent &&
           deferredResult.significand == o.deferredResult.significand &&
           deferredFlags == o.deferredFlags && checkedError == o.checkedError &&
           (!checkedError.empty() ||
            (checkedResult.signAndExponent == o.checkedResult.signAndExponent &&
             checkedResult.significand == o.checkedResult.significand));
  }
};

std::string Show(ExtRealBits b) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016llX", b.signAndExponent,
                static_cast<unsigned long long>(b.significand));
  return text;
}

std::string Show(const Outcome& o) {
  return "deferred " + Show(o.deferredResult) + " flags " + std::to_string(o.deferredFlags) +
         ", each operation " + (o.checkedError.empty() ? Show(o.checkedResult) : o.checkedError);
}

// Runs `calculation` with faults deferred and the flags it raised reported in `flags`. On the
// x87 the flags are cleared first and the result pinned before they are read.
template <class Calculation>
auto DeferredOnX87(Calculation calculation, unsigned& flags) {
  DeferredFaultsScope deferred;
  ClearStickyFaultFlags();
  auto result = calculation();
  Pin(result);
  flags = StickyFaultFlags();
  return result;
}
template <class Calculation>
auto DeferredInSoftware(Calculation calculation, unsigned& flags) {
  DeferredFaultsScope deferred;
  detail::softwareFaultFlags = 0;
  auto result = calculation();
  flags = detail::softwareFaultFlags & kFaultFlags;
  return result;
}

// Runs an operation both ways: deferred, and testing each operation.
template <class Value, class Deferred>
Outcome RunBothWays(const std::function<Value()>& calculation, Deferred deferred) {
  Outcome out;
  out.deferredResult = BitsOf(deferred(calculation, out.deferredFlags));
  ResetFloatEnvironment();
  try {
    out.checkedResult = BitsOf(calculation());
  } catch (const EMathError& e) {
    out.checkedError = e.ClassName();
  }
  ResetFloatEnvironment();
  return out;
}

Outcome RunHard(const std::function<ExtReal(ExtReal, ExtReal)>& op, ExtRealBits a, ExtRealBits b) {
  ExtReal x = Hard(a), y = Hard(b);
  return RunBothWays<ExtReal>(
      [&] {
        Pin(x);
        Pin(y);
        ExtReal r = op(x, y);
        Pin(r);
        return r;
      },
      [](const auto& calculation, unsigned& flags) { return DeferredOnX87(calculation, flags); });
}

Outcome RunSoft(const std::function<SoftExtReal(SoftExtReal, SoftExtReal)>& op, ExtRealBits a,
                ExtRealBits b) {
  return RunBothWays<SoftExtReal>([&] { return op(Soft(a), Soft(b)); },
                                  [](const auto& calculation, unsigned& flags) {
                                    return DeferredInSoftware(calculation, flags);
                                  });
}

// Comparisons are compared in deferred mode, where both backends record the invalid flag of a NaN
// operand (testing each operation, both throw at the comparison).
Outcome RunHardCompare(ExtRealBits a, ExtRealBits b) {
  Outcome out;
  ExtReal x = Hard(a), y = Hard(b);
  const Ordering order = DeferredOnX87(
      [&] {
        Pin(x);
        Pin(y);
        return Compare(x, y);
      },
      out.deferredFlags);
  out.deferredResult.significand = static_cast<uint64_t>(order);
  ResetFloatEnvironment();
  return out;
}

Outcome RunSoftCompare(ExtRealBits a, ExtRealBits b) {
  Outcome out;
  const Ordering order =
      DeferredInSoftware([&] { return soft::Compare(Soft(a), Soft(b)); }, out.deferredFlags);
  out.deferredResult.significand = static_cast<uint64_t>(order);
  ResetFloatEnvironment();
  return out;
}

struct Operation {
  const char* name;
  std::function<ExtReal(ExtReal, ExtReal)> hard;
  std::function<SoftExtReal(SoftExtReal, SoftExtReal)> soft;
};

const std::vector<Operation>& Operations() {
  static const std::vector<Operation> operations = {
      {"Add", [](ExtReal x, ExtReal y) { return Add(x, y); }, soft::Add},
      {"Subtract", [](ExtReal x, ExtReal y) { return Subtract(x, y); }, soft::Subtract},
      {"Multiply", [](ExtReal x, ExtReal y) { return Multiply(x, y); }, soft::Multiply},
      {"Divide", [](ExtReal x, ExtReal y) { return Divide(x, y); }, soft::Divide},
      {"Scale", [](ExtReal x, ExtReal y) { return ScaleByPowerOfTwo(x, y); },
       soft::ScaleByPowerOfTwo},
      {"RoundToInteger", [](ExtReal x, ExtReal) { return RoundToInteger(x); },
       [](SoftExtReal x, SoftExtReal) { return soft::RoundToInteger(x); }},
      {"Negate", [](ExtReal x, ExtReal) { return -x; },
       [](SoftExtReal x, SoftExtReal) { return soft::Negate(x); }},
      {"Abs", [](ExtReal x, ExtReal) { return Abs(x); },
       [](SoftExtReal x, SoftExtReal) { return soft::Abs(x); }},
  };
  return operations;
}

// Collects mismatches, keeping the first few for the report.
class Mismatches {
 public:
  void Check(const char* what, ExtRealBits a, ExtRealBits b, const Outcome& hard,
             const Outcome& soft) {
    ++checked_;
    if (hard == soft) return;
    ++count_;
    if (shown_.size() < 20)
      shown_.push_back(std::string(what) + "(" + Show(a) + ", " + Show(b) + "): x87 " + Show(hard) +
                       "; software " + Show(soft));
  }
  void CheckConversions(uint64_t n) {
    for (const auto& [hard, soft] :
         {std::pair{BitsOf(ExtReal::FromUnsigned(n)), BitsOf(SoftExtReal::FromUnsigned(n))},
          std::pair{BitsOf(ExtReal::FromInt(static_cast<int64_t>(n))),
                    BitsOf(SoftExtReal::FromInt(static_cast<int64_t>(n)))}}) {
      Outcome h, s;
      h.deferredResult = hard;
      s.deferredResult = soft;
      Check("FromInteger", {0, n}, {0, 0}, h, s);
    }
  }
  void Report() const {
    std::string text;
    for (const std::string& line : shown_) text += line + "\n";
    EXPECT_EQ(count_, 0u) << "of " << checked_ << " operations\n" << text;
  }
  size_t Checked() const { return checked_; }

 private:
  size_t checked_ = 0, count_ = 0;
  std::vector<std::string> shown_;
};

void CompareAll(ExtRealBits a, ExtRealBits b, Mismatches& mismatches) {
  for (const Operation& op : Operations())
    mismatches.Check(op.name, a, b, RunHard(op.hard, a, b), RunSoft(op.soft, a, b));
  mismatches.Check("Compare", a, b, RunHardCompare(a, b), RunSoftCompare(a, b));
}

size_t PairsPerFamily() {
  const char* text = std::getenv("ZEROCORDA_DIFF_COUNT");
  if (text == nullptr || *text == '\0') return 20000;
  return std::strtoull(text, nullptr, 10);
}

struct Family {
  const char* name;
  std::function<std::pair<ExtRealBits, ExtRealBits>(OperandSource&)> pair;
};

class Differential : public testing::TestWithParam<Family> {};

TEST_P(Differential, SoftwareMatchesTheX87BitForBitWithTheSameFaults) {
  OperandSource source(0x5EED0000u + std::hash<std::string>{}(GetParam().name) % 1000);
  Mismatches mismatches;
  const size_t pairs = PairsPerFamily();
  for (size_t i = 0; i < pairs; ++i) {
    const auto [a, b] = GetParam().pair(source);
    CompareAll(a, b, mismatches);
    CompareAll(b, a, mismatches);
  }
  mismatches.Report();
}

// The long run: only with faults deferred (where every operation delivers its result and its
// flags; testing each operation only throws where a flag is raised, which the run above checks),
// without the harness's indirections, so that hundreds of millions of pairs per family fit in a
// run. ZEROCORDA_DIFF_LONG_COUNT sets the pairs per family (200000 by default).
enum class LongRunOp { kAdd, kSubtract, kMultiply, kDivide, kScale, kRoundToInteger, kCompare };
constexpr LongRunOp kLongRunOps[] = {
    LongRunOp::kAdd,   LongRunOp::kSubtract,       LongRunOp::kMultiply, LongRunOp::kDivide,
    LongRunOp::kScale, LongRunOp::kRoundToInteger, LongRunOp::kCompare};
const char* NameOf(LongRunOp op) {
  static const char* const names[] = {"Add",   "Subtract",       "Multiply", "Divide",
                                      "Scale", "RoundToInteger", "Compare"};
  return names[static_cast<int>(op)];
}

struct DeferredOutcome {
  ExtRealBits bits;
  unsigned flags;
  bool operator==(const DeferredOutcome& o) const {
    return bits.signAndExponent == o.bits.signAndExponent &&
           bits.significand == o.bits.significand && flags == o.flags;
  }
};

DeferredOutcome HardDeferred(LongRunOp op, ExtRealBits a, ExtRealBits b) {
  ExtReal x = Hard(a), y = Hard(b);
  ClearStickyFaultFlags();
  Pin(x);
  Pin(y);
  ExtReal r;
  switch (op) {
    case LongRunOp::kAdd:
      r = Add(x, y);
      break;
    case LongRunOp::kSubtract:
      r = Subtract(x, y);
      break;
    case LongRunOp::kMultiply:
      r = Multiply(x, y);
      break;
    case LongRunOp::kDivide:
      r = Divide(x, y);
      break;
    case LongRunOp::kScale:
      r = ScaleByPowerOfTwo(x, y);
      break;
    case LongRunOp::kRoundToInteger:
      r = RoundToInteger(x);
      break;
    case LongRunOp::kCompare: {
      Ordering order = Compare(x, y);
      Pin(order);
      return {{0, static_cast<uint64_t>(order)}, StickyFaultFlags()};
    }
  }
  Pin(r);
  return {BitsOf(r), StickyFaultFlags()};
}

DeferredOutcome SoftDeferred(LongRunOp op, ExtRealBits a, ExtRealBits b) {
  const SoftExtReal x = Soft(a), y = Soft(b);
  detail::softwareFaultFlags = 0;
  SoftExtReal r;
  switch (op) {
    case LongRunOp::kAdd:
      r = soft::Add(x, y);
      break;
    case LongRunOp::kSubtract:
      r = soft::Subtract(x, y);
      break;
    case LongRunOp::kMultiply:
      r = soft::Multiply(x, y);
      break;
    case LongRunOp::kDivide:
      r = soft::Divide(x, y);
      break;
    case LongRunOp::kScale:
      r = soft::ScaleByPowerOfTwo(x, y);
      break;
    case LongRunOp::kRoundToInteger:
      r = soft::RoundToInteger(x);
      break;
    case LongRunOp::kCompare:
      return {{0, static_cast<uint64_t>(soft::Compare(x, y))},
              detail::softwareFaultFlags & kFaultFlags};
  }
  return {BitsOf(r), detail::softwareFaultFlags & kFaultFlags};
}

size_t LongRunPairsPerFamily() {
  const char* text = std::getenv("ZEROCORDA_DIFF_LONG_COUNT");
  if (text == nullptr || *text == '\0') return 200000;
  return std::strtoull(text, nullptr, 10);
}

TEST_P(Differential, DeferredBitsAndFlagsAgreeInALongRun) {
  OperandSource source(0x10A60000u + std::hash<std::string>{}(GetParam().name) % 1000);
  const size_t pairs = LongRunPairsPerFamily();
  size_t checked = 0, mismatches = 0;
  std::string shown;
  DeferredFaultsScope deferred;
  for (size_t i = 0; i < pairs; ++i) {
    const auto [a, b] = GetParam().pair(source);
    for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
      for (const LongRunOp op : kLongRunOps) {
        ++checked;
        const DeferredOutcome hard = HardDeferred(op, x, y), soft = SoftDeferred(op, x, y);
        if (hard == soft) continue;
        if (++mismatches <= 20)
          shown += std::string(NameOf(op)) + "(" + Show(x) + ", " + Show(y) + "): x87 " +
                   Show(hard.bits) + " flags " + std::to_string(hard.flags) + "; software " +
                   Show(soft.bits) + " flags " + std::to_string(soft.flags) + "\n";
      }
    }
  }
  ResetFloatEnvironment();
  EXPECT_EQ(mismatches, 0u) << "of " << checked << " operations\n" << shown;
  RecordProperty("operations", std::to_string(checked));
}

// Integer scales of both signs, near the ends of the range.
ExtRealBits ScaleOperand(OperandSource& s) {
  const int64_t n = static_cast<int64_t>(s.Below(2 * 33000)) - 33000;
  return BitsOf(SoftExtReal::FromInt(n));
}

INSTANTIATE_TEST_SUITE_P(
    Backends, Differential,
    testing::Values(
        Family{"Normals",
               [](OperandSource& s) {
                 return std::pair{s.Normal(), s.Normal()};
               }},
        Family{"CloseExponents",  // cancellation and rounding in sums
               [](OperandSource& s) {
                 const ExtRealBits a = s.Normal();
                 const long e = (a.signAndExponent & 0x7FFF) + static_cast<long>(s.Below(141)) - 70;
                 return std::pair{a, s.NormalWithExponent(e)};
               }},
        Family{"NearOverflow",  // products and quotients around the largest finite value
               [](OperandSource& s) {
                 const ExtRealBits a =
                     s.NormalWithExponent(0x7FFE - static_cast<long>(s.Below(64)));
                 const long e = 0x3FFF + static_cast<long>(s.Below(130)) - 65;
                 return std::pair{a, s.NormalWithExponent(e)};
               }},
        Family{"NearUnderflow",  // products and quotients around the smallest normal value
               [](OperandSource& s) {
                 const long ea = 1 + static_cast<long>(s.Below(0x3FFE));
                 const long near = static_cast<long>(s.Below(140)) - 70;
                 // Exponents that add up, or differ, to about the bias.
                 const long eb = s.Below(2) ? 0x3FFF - ea + near : ea + 0x3FFF + near;
                 return std::pair{s.NormalWithExponent(ea), s.NormalWithExponent(eb)};
               }},
        Family{"Denormals",
               [](OperandSource& s) {
                 return std::pair{s.Denormal(), s.Below(2) ? s.Denormal() : s.Normal()};
               }},
        Family{"Specials",
               [](OperandSource& s) {
                 return std::pair{s.Special(), s.Below(2) ? s.Special() : s.Normal()};
               }},
        Family{"Scales",
               [](OperandSource& s) {
                 return std::pair{s.Below(4) ? s.Normal() : s.Denormal(), ScaleOperand(s)};
               }},
        Family{"IntegersAndHalves",
               [](OperandSource& s) {
                 // Integers and halves for rounding, in the pair's first operand.
                 const int shift = static_cast<int>(s.Below(64));
                 const int64_t n = static_cast<int64_t>(s.Next()) >> shift;
                 const ExtRealBits a = BitsOf(
                     soft::Divide(SoftExtReal::FromInt(n), SoftExtReal::FromInt(1 + s.Below(4))));
                 return std::pair{a, BitsOf(SoftExtReal::FromInt(n))};
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Differential, ConversionsFromIntegersAgree) {
  OperandSource source(0x5EED);
  Mismatches mismatches;
  const uint64_t edges[] = {
      0, 1, ~uint64_t{0}, uint64_t{1} << 63, (uint64_t{1} << 63) - 1, (uint64_t{1} << 63) + 1};
  for (uint64_t n : edges) mismatches.CheckConversions(n);
  for (size_t i = 0; i < PairsPerFamily(); ++i)
    mismatches.CheckConversions(source.Next() >> source.Below(64));
  mismatches.Report();
}

// Every pair of a table of boundary values: zeros, denormal extremes, the normal range's ends,
// one and its neighbours, infinities and NaNs.
TEST(Differential, BoundaryValuesAgreeInEveryPair) {
  constexpr uint64_t kLead = uint64_t{1} << 63;
  std::vector<ExtRealBits> values;
  const ExtRealBits magnitudes[] = {
      {0, 0},
      {0, 1},
      {0, kLead - 1},
      {0, kLead},  // pseudo-denormal
      {1, kLead},
      {1, ~uint64_t{0}},
      {2, kLead},
      {0x3FFE, ~uint64_t{0}},
      {0x3FFF, kLead},
      {0x3FFF, kLead + 1},
      {0x3FFF, ~uint64_t{0}},
      {0x4000, kLead},
      {0x4000, 0xC000000000000000},
      {0x403E, kLead},
      {0x403D, ~uint64_t{0}},
      {0x7FFE, kLead},
      {0x7FFE, ~uint64_t{0}},
      {0x7FFF, kLead},
      {0x7FFF, 0xC000000000000000},
      {0x7FFF, kLead + 1},
      {0x3FFF, 0},
      {0x7FFF, 0},  // unnormal, pseudo-infinity
  };
  for (const ExtRealBits& m : magnitudes) {
    values.push_back(m);
    values.push_back({static_cast<uint16_t>(m.signAndExponent | 0x8000), m.significand});
  }
  Mismatches mismatches;
  for (const ExtRealBits& a : values)
    for (const ExtRealBits& b : values) CompareAll(a, b, mismatches);
  mismatches.Report();
}

// r + c p with both roundings: the software backend skips a zero coefficient's term where that
// changes nothing, so every triple of boundary values (zeros of both signs for c among them) and
// random triples with a zero c half the time must give the x87's two operations' bits and faults.
Outcome RunHardAddProduct(ExtRealBits r, ExtRealBits c, ExtRealBits p) {
  ExtReal x = Hard(r), y = Hard(c), z = Hard(p);
  return RunBothWays<ExtReal>(
      [&] {
        Pin(x);
        Pin(y);
        Pin(z);
        ExtReal v = AddProduct(x, y, z);
        Pin(v);
        return v;
      },
      [](const auto& calculation, unsigned& flags) { return DeferredOnX87(calculation, flags); });
}

Outcome RunSoftAddProduct(ExtRealBits r, ExtRealBits c, ExtRealBits p) {
  return RunBothWays<SoftExtReal>([&] { return soft::AddProduct(Soft(r), Soft(c), Soft(p)); },
                                  [](const auto& calculation, unsigned& flags) {
                                    return DeferredInSoftware(calculation, flags);
                                  });
}

void CompareAddProduct(ExtRealBits r, ExtRealBits c, ExtRealBits p, Mismatches& mismatches) {
  const std::string what = "AddProduct with r " + Show(r) + ", (c, p) ";
  mismatches.Check(what.c_str(), c, p, RunHardAddProduct(r, c, p), RunSoftAddProduct(r, c, p));
}

TEST(Differential, AddProductAgreesOnEveryTripleOfBoundaryValues) {
  constexpr uint64_t kLead = uint64_t{1} << 63;
  const ExtRealBits magnitudes[] = {
      {0, 0},
      {0, 1},
      {0, kLead},
      {1, kLead},
      {0x3FFF, kLead},
      {0x3FFF, kLead + 1},
      {0x7FFE, ~uint64_t{0}},
      {0x7FFF, kLead},
      {0x7FFF, 0xC000000000000000},
      {0x7FFF, kLead + 1},
      {0x3FFF, 0},
  };
  std::vector<ExtRealBits> values;
  for (const ExtRealBits& m : magnitudes) {
    values.push_back(m);
    values.push_back({static_cast<uint16_t>(m.signAndExponent | 0x8000), m.significand});
  }
  Mismatches mismatches;
  for (const ExtRealBits& r : values)
    for (const ExtRealBits& c : values)
      for (const ExtRealBits& p : values) CompareAddProduct(r, c, p, mismatches);
  mismatches.Report();
}

TEST(Differential, AddProductAgreesOnRandomTriples) {
  OperandSource source(0xADD9);
  const auto any = [&source] {
    switch (source.Below(4)) {
      case 0:
        return source.Denormal();
      case 1:
        return source.Special();
      default:
        return source.Normal();
    }
  };
  Mismatches mismatches;
  for (size_t i = 0; i < PairsPerFamily(); ++i) {
    const ExtRealBits r = any(), p = any();
    const uint16_t sign = source.Below(2) ? 0x8000 : 0;
    const ExtRealBits c = source.Below(2) ? ExtRealBits{sign, 0} : any();
    CompareAddProduct(r, c, p, mismatches);
  }
  mismatches.Report();
}

// The polynomial of degree five: the software backend leaves out the powers above the highest
// nonzero coefficient where that changes nothing, so every polynomial must still give the x87's
// bits and faults, in particular where leaving them out would not be sound: a power that
// overflows, an r that is not normal (a zero's sign can still change), an x that is not normal.
using Polynomial = std::array<ExtRealBits, 6>;

Outcome RunHardPolynomial(const Polynomial& c, ExtRealBits x) {
  std::array<ExtReal, 6> coefficients;
  for (size_t i = 0; i < 6; ++i) coefficients[i] = Hard(c[i]);
  ExtReal argument = Hard(x);
  return RunBothWays<ExtReal>(
      [&] {
        Pin(argument);
        ExtReal v = PolynomialValue(coefficients, argument);
        Pin(v);
        return v;
      },
      [](const auto& calculation, unsigned& flags) { return DeferredOnX87(calculation, flags); });
}

Outcome RunSoftPolynomial(const Polynomial& c, ExtRealBits x) {
  return RunBothWays<SoftExtReal>(
      [&] {
        return soft::PolynomialValue([&c](int i) { return Soft(c[static_cast<size_t>(i)]); },
                                     Soft(x));
      },
      [](const auto& calculation, unsigned& flags) {
        return DeferredInSoftware(calculation, flags);
      });
}

void ComparePolynomial(const Polynomial& c, ExtRealBits x, Mismatches& mismatches) {
  std::string what = "PolynomialValue with c";
  for (const ExtRealBits& ci : c) what += " " + Show(ci);
  what += " at x and c[0] ";
  mismatches.Check(what.c_str(), x, c[0], RunHardPolynomial(c, x), RunSoftPolynomial(c, x));
}

constexpr uint16_t kBias = 0x3FFF;
constexpr uint64_t kLeadBit = uint64_t{1} << 63;
constexpr ExtRealBits kPlusZero{0, 0}, kMinusZero{0x8000, 0};
ExtRealBits Integer(int64_t n) {
  return BitsOf(ExtReal::FromInt(n));
}
ExtRealBits PowerOfTwo(int e) {
  return {static_cast<uint16_t>(kBias + e), kLeadBit};
}

struct PolynomialRow {
  const char* name;
  Polynomial c;
  ExtRealBits x;
};

class PolynomialValueRow : public testing::TestWithParam<PolynomialRow> {};

TEST_P(PolynomialValueRow, GivesTheX87sBitsAndFaults) {
  Mismatches mismatches;
  ComparePolynomial(GetParam().c, GetParam().x, mismatches);
  // The same polynomial with x's sign turned.
  const ExtRealBits turned{static_cast<uint16_t>(GetParam().x.signAndExponent ^ 0x8000),
                           GetParam().x.significand};
  ComparePolynomial(GetParam().c, turned, mismatches);
  mismatches.Report();
}

const PolynomialRow kPolynomialRows[] = {
    {"QuadraticAtTwo", {{Integer(-2), kPlusZero, Integer(1)}}, Integer(2)},
    {"QuadraticAtOneAndAHalf", {{Integer(-2), kPlusZero, Integer(1)}}, {kBias, 0xC000000000000000}},
    {"ConstantOnly", {{Integer(7)}}, Integer(3)},
    {"EveryTermZero", {{kPlusZero}}, Integer(3)},
    // r = -4 + 4 = +0 at x = 2, then + 0 x^3: a zero r goes on through the terms.
    {"CancelledToZeroBeforeZeroTerms",
     {{Integer(-4), kPlusZero, Integer(1), kMinusZero}},
     Integer(2)},
    // -0 + (-0) x = -0, then + (+0) x^2 turns it to +0: only the two operations say so.
    {"MinusZeroTurnedByAZeroTerm", {{kMinusZero, kMinusZero, kPlusZero}}, Integer(2)},
    {"DenormalConstant", {{{0, 1}, kPlusZero}}, Integer(2)},
    // Powers just inside and outside the band where none can overflow, and where x^5, x^4,
    // x^3 overflow (the largest exponent is 16383: 5 x 3277 passes it).
    {"XJustBelowTwoTo3000", {{Integer(1), Integer(1)}}, {kBias + 2999, ~uint64_t{0}}},
    {"XAtTwoTo3000", {{Integer(1), Integer(1)}}, PowerOfTwo(3000)},
    {"FifthPowerOverflows", {{Integer(1), Integer(1)}}, PowerOfTwo(3277)},
    {"FourthPowerOverflows", {{Integer(1), kPlusZero, Integer(1)}}, PowerOfTwo(4096)},
    {"SquareOverflows", {{Integer(1), Integer(1)}}, PowerOfTwo(8192)},
    {"LargestFinite", {{Integer(1)}}, {0x7FFE, ~uint64_t{0}}},
    // Powers that underflow (silently) below the degree's terms.
    {"PowersUnderflow", {{Integer(1), Integer(1)}}, PowerOfTwo(-4000)},
    {"SquareUnderflowsIntoADenormal", {{Integer(1), kPlusZero, Integer(1)}}, PowerOfTwo(-8220)},
    {"DenormalX", {{Integer(1), Integer(3)}}, {0, 0x0000000100000001}},
    {"PseudoDenormalX", {{Integer(1), Integer(3)}}, {0, 0xC000000000000000}},
    {"ZeroX", {{Integer(1), Integer(3)}}, kPlusZero},
    {"ZeroXMinusZeroConstant", {{kMinusZero, Integer(3)}}, kMinusZero},
    {"InfiniteX", {{Integer(1)}}, {0x7FFF, kLeadBit}},
    {"QuietNaNX", {{Integer(1)}}, {0x7FFF, 0xC000000000000001}},
    {"SignalingNaNX", {{Integer(1)}}, {0x7FFF, kLeadBit | 1}},
    {"UnnormalX", {{Integer(1)}}, {kBias, 0x4000000000000000}},
    {"InfiniteTopCoefficient",
     {{Integer(1), kPlusZero, kPlusZero, kPlusZero, kPlusZero, {0x7FFF, kLeadBit}}},
     Integer(2)},
    {"NaNConstant", {{{0x7FFF, 0xC000000000000000}}}, Integer(2)},
    {"FullDegree",
     {{Integer(-3), Integer(1), Integer(1), Integer(1), Integer(1), Integer(1)}},
     {kBias - 1, 0xB504F333F9DE6484}},
};

INSTANTIATE_TEST_SUITE_P(Rows, PolynomialValueRow, testing::ValuesIn(kPolynomialRows),
                         testing_support::RowName());

TEST(Differential, PolynomialValueAgreesOnRandomPolynomials) {
  OperandSource source(0x901E);
  const auto coefficient = [&source]() -> ExtRealBits {
    switch (source.Below(8)) {
      case 0:
        return source.Special();
      case 1:
        return source.Denormal();
      default:
        return source.NormalWithExponent(kBias - 40 + static_cast<long>(source.Below(80)));
    }
  };
  const auto argument = [&source]() -> ExtRealBits {
    switch (source.Below(8)) {
      case 0:  // around the band where no power can overflow, and where they do
        return source.NormalWithExponent(kBias + 2990 + static_cast<long>(source.Below(300)));
      case 1:
        return source.NormalWithExponent(kBias - 3300 + static_cast<long>(source.Below(300)));
      case 2:
        return source.Below(2) ? source.Denormal() : source.Special();
      case 3:
        return source.Normal();
      default:
        return source.NormalWithExponent(kBias - 4 + static_cast<long>(source.Below(8)));
    }
  };
  Mismatches mismatches;
  for (size_t i = 0; i < PairsPerFamily(); ++i) {
    // Zeros above a random degree, and zeros inside it now and then.
    Polynomial c{};
    const size_t degree = source.Below(6);
    for (size_t k = 0; k <= degree; ++k)
      c[k] = source.Below(4) == 0 ? ExtRealBits{source.Sign(), 0} : coefficient();
    for (size_t k = degree + 1; k < 6; ++k) c[k] = {source.Sign(), 0};
    ComparePolynomial(c, argument(), mismatches);
  }
  mismatches.Report();
}

}  // namespace
}  // namespace zerocorda
