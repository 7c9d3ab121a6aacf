// ParseReal takes most texts' digits as one integer and scales them once in integer arithmetic;
// the steps it documents (every digit one ExtReal operation, then ScaleByPowerOfTen) must give
// the same bits there. Against those steps (parse_real_reference.cpp): every text up to
// five characters over an alphabet of the grammar's characters, longer ones over a smaller
// alphabet, every small integer and random 64-bit ones at every scale a step can take and the
// scales around, the ties of the one rounding, digit strings around 2^64, and a million random
// texts of every shape. ZEROCORDA_PARSE_REAL_COUNT sets another count of random texts, and with
// it a 500th of that many integers per scale; below a million the texts over all characters stop
// at four (the ARM64 build under qemu asks for a tenth). Each must give the same bits or the same
// error and message, and leave the same flags (none) and the same fault mode, testing each
// operation and, for every eighth text, with faults deferred and flags set before.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "numeric/arithmetic/errors.h"
#include "numeric/arithmetic/wide_integer.h"
#include "numeric/text/number_text.h"
#include "tests/numeric/text/parse_real_reference.h"
#include "tests/support/pin.h"

namespace zerocorda {
namespace {

struct Outcome {
  ExtRealBits bits{};
  std::string error;  // the class and the message
  unsigned flags = 0;
  unsigned statusWord = 0;  // the x87's exception bits, where it is the backend
  FaultMode mode = FaultMode::kEachOperation;
  bool operator==(const Outcome&) const = default;
};

unsigned ExceptionBitsOfTheX87() {
#if ZEROCORDA_SOFT_EXTREAL
  return 0;
#else
  uint16_t status;
  __asm__ volatile("fnstsw %0" : "=am"(status));
  return status & 0x80FF;  // what fnclex clears
#endif
}

using Parser = std::function<ExtReal(std::string_view, char)>;

Outcome Run(const Parser& parse, const std::string& text, char mark) {
  Outcome outcome;
  try {
    outcome.bits = parse(text, mark).Bits();
  } catch (const Exception& e) {
    outcome.error = e.ClassName() + ": " + e.Message();
  }
  outcome.flags = StickyFaultFlags();
  outcome.statusWord = ExceptionBitsOfTheX87();
  outcome.mode = CurrentFaultMode();
  return outcome;
}

// From a clear environment, testing each operation.
Outcome Plain(const Parser& parse, const std::string& text, char mark) {
  ResetFloatEnvironment();
  return Run(parse, text, mark);
}

// With faults deferred and overflow, inexact and invalid flags raised before.
Outcome DeferredWithFlagsSet(const Parser& parse, const std::string& text, char mark) {
  ResetFloatEnvironment();
  DeferredFaultsScope deferred;
  ExtReal big = MaxFinite() * ExtReal::FromInt(2);
  testing_support::Pin(big);
  ExtReal nan = big - big;
  testing_support::Pin(nan);
  Outcome outcome = Run(parse, text, mark);
  ResetFloatEnvironment();
  return outcome;
}

class Comparison {
 public:
  void Check(const std::string& text, char mark = '.') {
    ++texts_;
    accepted_ += Compare(Plain, text, mark, "");
    if (texts_ % 8 == 0) Compare(DeferredWithFlagsSet, text, mark, " (deferred, flags set)");
  }
  uint64_t Texts() const { return texts_; }
  uint64_t Accepted() const { return accepted_; }

 private:
  // Whether the text was accepted.
  template <class Way>
  bool Compare(Way way, const std::string& text, char mark, const char* how) {
    const Outcome expected = way(testing_support::ParseRealReference, text, mark);
    const Outcome got = way(ParseReal, text, mark);
    if (got == expected || ++failures_ > 10) return expected.error.empty();
    ADD_FAILURE() << "'" << text << "'" << how << ": " << std::hex << got.bits.signAndExponent
                  << ":" << got.bits.significand << " [" << got.error << "] flags " << got.flags
                  << "/" << got.statusWord << ", before " << expected.bits.signAndExponent << ":"
                  << expected.bits.significand << " [" << expected.error << "] flags "
                  << expected.flags << "/" << expected.statusWord;
    return expected.error.empty();
  }

  uint64_t texts_ = 0, accepted_ = 0;
  int failures_ = 0;
};

uint64_t FromEnvironment(const char* name, uint64_t fallback) {
  const char* text = std::getenv(name);
  return text ? std::strtoull(text, nullptr, 10) : fallback;
}

uint64_t RandomCount() {
  return FromEnvironment("ZEROCORDA_PARSE_REAL_COUNT", 1000000);
}

// The longest texts tried over all the characters: five, four when fewer texts are asked for.
int Longest() {
  return RandomCount() >= 1000000 ? 5 : 4;
}

// Every text of `length` characters over `alphabet`.
void EveryText(const std::string& alphabet, int length,
               const std::function<void(const std::string&)>& use) {
  std::string text(length, alphabet[0]);
  std::vector<size_t> digit(length, 0);
  while (true) {
    use(text);
    int i = 0;
    while (i < length && ++digit[i] == alphabet.size()) {
      digit[i] = 0;
      text[i] = alphabet[0];
      ++i;
    }
    if (i == length) return;
    text[i] = alphabet[digit[i]];
  }
}

TEST(ParseRealEquivalence, ShortTextsOverTheGrammarsCharacters) {
  Comparison comparison;
  auto check = [&](const std::string& text) { comparison.Check(text); };
  const int longest = Longest();
  for (int length = 0; length <= longest; ++length) EveryText("0159.,eE-+ x", length, check);
  for (int length = longest + 1; length <= longest + 2; ++length)
    EveryText("095.e-", length, check);
  // The mark is the caller's: a comma, with the point then a foreign character.
  EveryText("01.,e-", longest + 1, [&](const std::string& text) { comparison.Check(text, ','); });
  std::printf("%llu texts, %llu accepted\n", static_cast<unsigned long long>(comparison.Texts()),
              static_cast<unsigned long long>(comparison.Accepted()));
}

// n 10^scale written as digits and an exponent, and with the mark moved into the digits.
void CheckScaled(Comparison& comparison, uint64_t n, int scale, std::mt19937_64& random) {
  const std::string digits = std::to_string(n);
  comparison.Check(digits + "e" + std::to_string(scale));
  const int fraction = static_cast<int>(random() % (digits.size() + 1));
  const std::string marked =
      digits.substr(0, digits.size() - fraction) + "." + digits.substr(digits.size() - fraction);
  comparison.Check((random() % 2 ? "-" : "") + marked + "E" + std::to_string(scale + fraction));
}

TEST(ParseRealEquivalence, IntegersAtEveryScaleOfOneStepAndAround) {
  Comparison comparison;
  std::mt19937_64 random(31);
  const uint64_t perScale = RandomCount() / 500;  // 2000 by default
  for (int scale = -40; scale <= 40; ++scale) {
    for (uint64_t n = 0; n <= perScale; ++n) CheckScaled(comparison, n, scale, random);
    for (uint64_t i = 0; i < perScale; ++i)
      CheckScaled(comparison, random() >> (random() % 64), scale, random);
    // Around 2^64, where the digits stop fitting the integer.
    for (uint64_t n = ~uint64_t{0} - perScale / 8; n != 0; ++n)
      CheckScaled(comparison, n, scale, random);
  }
  std::printf("%llu texts\n", static_cast<unsigned long long>(comparison.Texts()));
}

// n 10^s rounds at a tie when the odd n times 5^s has 65 bits: the one rounding goes to even.
TEST(ParseRealEquivalence, TiesOfTheOneRounding) {
  Comparison comparison;
  std::mt19937_64 random(47);
  int ties = 0;
  for (int s = 1; s <= 27; ++s) {
    uint64_t five = 1;  // 5^27 < 2^63
    for (int k = 0; k < s; ++k) five *= 5;
    // The n with 2^64 <= n 5^s < 2^65: from ceil(2^64 / 5^s) to floor(2^65 / 5^s), both below
    // 2^64 as 5^s >= 5.
    uint64_t remainder;
    const uint64_t low = DivideWide(1, five - 1, five, &remainder);
    const uint64_t high = DivideWide(2, 0, five, &remainder);
    if (low > high) continue;
    for (int i = 0; i < 300; ++i) {
      const uint64_t n = (low + random() % (high - low + 1)) | 1;
      if (MultiplyWide(n, five).high >> 1 != 0) continue;
      CheckScaled(comparison, n, s, random);
      ++ties;
    }
  }
  EXPECT_GT(ties, 5000);
}

// Texts of every shape: up to 40 digits, leading zeros, the mark anywhere or nowhere, exponents
// small and near the range's ends and the reading limit, signs, spaces, now and then a stray
// character.
std::string RandomText(std::mt19937_64& random) {
  auto below = [&](uint64_t n) { return static_cast<int>(random() % n); };
  std::string text(below(4) == 0 ? below(3) : 0, ' ');
  if (below(3) == 0) text += below(2) ? '-' : '+';
  const int zeros = below(4) == 0 ? below(30) : 0;
  const int digits = below(8) == 0 ? below(41) : 1 + below(20);
  const int point = below(4) == 0 ? -1 : below(zeros + digits + 1);
  for (int k = 0; k < zeros + digits; ++k) {
    if (k == point) text += '.';
    text += static_cast<char>('0' + (k < zeros ? 0 : below(10)));
  }
  if (point == zeros + digits) text += '.';
  switch (below(6)) {
    case 0:
      text += (below(2) ? "e" : "E") + std::to_string(below(81) - 40);
      break;
    case 1: {
      static const int edges[] = {4900, 4932, 4950, 4951, 4966, 4999, 499, 500, 5000, 12345};
      text += "e" +
              std::string(below(2)   ? "-"
                          : below(2) ? "+"
                                     : "") +
              std::to_string(edges[below(10)] + below(5) - 2);
      break;
    }
    case 2:
      text += "e" + std::to_string(below(61) - 30);
      break;
    default:
      break;
  }
  if (below(4) == 0) text += std::string(below(3), ' ');
  if (below(50) == 0) text.insert(below(text.size() + 1), 1, "xe.-+ 5"[below(7)]);
  return text;
}

TEST(ParseRealEquivalence, RandomTextsOfEveryShape) {
  Comparison comparison;
  std::mt19937_64 random(59);
  for (uint64_t i = 0, count = RandomCount(); i < count; ++i) comparison.Check(RandomText(random));
  std::printf("%llu texts, %llu accepted\n", static_cast<unsigned long long>(comparison.Texts()),
              static_cast<unsigned long long>(comparison.Accepted()));
}

}  // namespace
}  // namespace zerocorda
