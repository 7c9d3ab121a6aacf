// The chord iteration with one fixed end: the worked examples, the special cases and the faults.
#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>
#include <vector>

#include "numeric/arithmetic/errors.h"
#include "solver/constants.h"
#include "solver/root_finder.h"
#include "tests/support/named_rows.h"
#include "tests/support/same_bits.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

ExtReal Int(int64_t n) {
  return ExtReal::FromInt(n);
}

Coeff MakeCoeff(std::initializer_list<std::pair<int, ExtReal>> entries) {
  Coeff c{};
  for (const auto& [index, value] : entries) c[index] = value;
  return c;
}

class Recorder : public ZeroObserver {
 public:
  void OnInitialChord(const InitialChord& chord) override { chord_ = chord; }
  void OnCycle(const CycleRecord& cycle) override { cycles_.push_back(cycle); }
  std::optional<InitialChord> chord_;
  std::vector<CycleRecord> cycles_;
};

struct ExampleRow {
  const char* name;
  Choice choice;
  Coeff c;
  int64_t a, b;
  FixedEnd fixedEnd;
  int32_t cycles;
  int64_t shownTimes1e14;  // the shown X, as an integer count of 1e-14
};

class WorkedExample : public testing::TestWithParam<ExampleRow> {};

TEST_P(WorkedExample, GivesTheCycleCountFixedEndAndShownZero) {
  const ExampleRow& row = GetParam();
  ResetFloatEnvironment();
  Recorder recorder;
  const ZeroResult r = FindZero(Int(row.a), Int(row.b), row.choice, row.c, &recorder);
  ASSERT_TRUE(r.Applicable);
  EXPECT_EQ(r.Cycles, row.cycles);
  ASSERT_TRUE(recorder.chord_.has_value());
  EXPECT_EQ(recorder.chord_->fixedEnd, row.fixedEnd);
  ASSERT_EQ(recorder.cycles_.size(), static_cast<size_t>(row.cycles));
  EXPECT_TRUE(SameBits(recorder.cycles_.back().next, r.X));
  // RoundForDisplay gives k times the display step, k the zero rounded to 14 decimals.
  const ExtReal expected = Int(row.shownTimes1e14) * DisplayStep();
  const ExtReal shown = RoundForDisplay(r.X);
  EXPECT_TRUE(SameBits(shown, expected));
}

const Coeff kSqrt2 = MakeCoeff({{2, Int(1)}, {0, Int(-2)}});

INSTANTIATE_TEST_SUITE_P(
    Examples, WorkedExample,
    testing::Values(ExampleRow{"Sqrt2On0To2", 1, kSqrt2, 0, 2, FixedEnd::kB, 22, 141421356237310},
                    ExampleRow{"Sqrt2On1To2", 1, kSqrt2, 1, 2, FixedEnd::kB, 21, 141421356237310},
                    ExampleRow{"Sqrt2On2To0", 1, kSqrt2, 2, 0, FixedEnd::kA, 22, 141421356237310},
                    ExampleRow{"Sqrt3", 1, MakeCoeff({{2, Int(1)}, {0, Int(-3)}}), 1, 2,
                               FixedEnd::kB, 14, 173205080756888},
                    ExampleRow{"HalfSqrt2", 1, MakeCoeff({{2, Int(4)}, {0, Int(-2)}}), 0, 1,
                               FixedEnd::kB, 21, 70710678118655},
                    ExampleRow{"CubicOne", 1, MakeCoeff({{3, Int(1)}, {1, Int(-1)}, {0, Int(-2)}}),
                               1, 2, FixedEnd::kB, 30, 152137970680457},
                    ExampleRow{"CubicTwo", 1, MakeCoeff({{3, Int(1)}, {1, Int(-2)}, {0, Int(-5)}}),
                               2, 3, FixedEnd::kB, 35, 209455148154233},
                    ExampleRow{"Quintic", 1, MakeCoeff({{5, Int(1)}, {1, Int(-1)}, {0, Int(-1)}}),
                               1, 2, FixedEnd::kB, 125, 116730397826142},
                    ExampleRow{"LinearHalf", 1, MakeCoeff({{1, Int(2)}, {0, Int(-1)}}), 0, 1,
                               FixedEnd::kA, 1, 50000000000000},
                    ExampleRow{"LinearOne", 1, MakeCoeff({{1, Int(1)}, {0, Int(-1)}}), 0, 2,
                               FixedEnd::kA, 1, 100000000000000},
                    ExampleRow{"SinePi", 2, MakeCoeff({{5, Int(1)}}), 3, 4, FixedEnd::kA, 7,
                               314159265358979},
                    ExampleRow{"CosineHalfPi", 2, MakeCoeff({{4, Int(1)}}), 1, 2, FixedEnd::kB, 11,
                               157079632679490},
                    ExampleRow{"SinePlusCosine", 2, MakeCoeff({{5, Int(1)}, {4, Int(1)}}), 2, 3,
                               FixedEnd::kA, 10, 235619449019234},
                    ExampleRow{"Ln2", 2, MakeCoeff({{3, Int(1)}, {2, Int(1)}, {0, Int(-2)}}), 0, 1,
                               FixedEnd::kB, 19, 69314718055995},
                    ExampleRow{"ZeroAtB", 1, MakeCoeff({{2, Int(1)}, {1, Int(-2)}}), 1, 2,
                               FixedEnd::kA, 1, 200000000000000}),
    testing_support::RowName());

TEST(FindZero, FirstExampleEndsBelowSqrt2WithTheGivenCorrections) {
  ResetFloatEnvironment();
  Recorder recorder;
  const ZeroResult r = FindZero(Int(0), Int(2), 1, kSqrt2, &recorder);
  // 1.41421356237309504182..., 64 steps of the ExtReal grid below sqrt(2).
  EXPECT_TRUE(SameBits(r.X, ExtReal::FromBits(0x3FFF, 0xB504F333F9DE6444)))
      << std::hex << r.X.Significand();
  Recorder reversed;
  FindZero(Int(2), Int(0), 1, kSqrt2, &reversed);
  ASSERT_EQ(reversed.cycles_.size(), recorder.cycles_.size());
  for (size_t i = 0; i < recorder.cycles_.size(); ++i)
    EXPECT_TRUE(SameBits(reversed.cycles_[i].next, recorder.cycles_[i].next)) << "cycle " << i + 1;
}

struct OutcomeRow {
  const char* name;
  Choice choice;
  Coeff c;
  ExtReal a, b;
  const char* errorClass;  // nullptr: the method does not apply
};

class SpecialOutcome : public testing::TestWithParam<OutcomeRow> {};

TEST_P(SpecialOutcome, EndsAsExpectedAndLeavesACleanEnvironment) {
  const OutcomeRow& row = GetParam();
  ResetFloatEnvironment();
  Recorder recorder;
  if (row.errorClass == nullptr) {
    const ZeroResult r = FindZero(row.a, row.b, row.choice, row.c, &recorder);
    EXPECT_FALSE(r.Applicable);
    EXPECT_FALSE(recorder.chord_.has_value());
  } else {
    try {
      FindZero(row.a, row.b, row.choice, row.c, &recorder);
      FAIL() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.ClassName(), row.errorClass) << e.Message();
    }
    EXPECT_EQ(StickyFaultFlags(), 0u);
  }
  // Afterwards the first example gives its usual result.
  const ZeroResult again = FindZero(Int(0), Int(2), 1, kSqrt2);
  EXPECT_EQ(again.Cycles, 22);
  EXPECT_TRUE(SameBits(again.X, ExtReal::FromBits(0x3FFF, 0xB504F333F9DE6444)));
}

// 10^-2500 and 10^3000, to a few bits: only their size matters here.
const ExtReal kTiny = ExtReal::FromBits(0x3FFF - 8305, 0x8000000000000000);
const ExtReal kHuge = ExtReal::FromBits(0x3FFF + 9966, 0x8000000000000000);

INSTANTIATE_TEST_SUITE_P(
    Outcomes, SpecialOutcome,
    testing::Values(
        OutcomeRow{"SameSignAtBothEnds", 1, kSqrt2, Int(2), Int(3), nullptr},
        OutcomeRow{"EqualEndsWithNonZeroF", 1, kSqrt2, Int(3), Int(3), nullptr},
        OutcomeRow{"EqualEndsAtAZero", 1, MakeCoeff({{1, Int(1)}}), Int(0), Int(0), "EInvalidOp"},
        OutcomeRow{"ZeroAtAWithFixedEndA", 1, MakeCoeff({{2, Int(1)}, {1, Int(-2)}}), Int(0),
                   Int(3), "EInvalidOp"},
        OutcomeRow{"EveryCoefficientZero", 1, Coeff{}, Int(0), Int(0), "EInvalidOp"},
        OutcomeRow{"ProductUnderflowsThenDividesByZero", 1, MakeCoeff({{0, kTiny}}), Int(0), Int(1),
                   "EZeroDivide"},
        OutcomeRow{"ConstantProductOverflows", 1, MakeCoeff({{0, kHuge}}), Int(0), Int(1),
                   "EOverflow"},
        OutcomeRow{"ExpOverflowsWithZeroCoefficient", 2, MakeCoeff({{2, Int(1)}}), Int(0),
                   Int(12000), "EOverflow"},
        OutcomeRow{"FifthPowerOverflowsWhateverTheCoefficients", 1, MakeCoeff({{0, Int(1)}}),
                   Int(0), ExtReal::FromBits(0x3FFF + 3300, 0x8000000000000000), "EOverflow"},
        OutcomeRow{"StallAt14142", 1, MakeCoeff({{2, Int(1)}, {0, Int(-200000000)}}), Int(0),
                   Int(20000), "ENoConvergence"}),
    testing_support::RowName());

TEST(FindZero, StallReportsTheBoundAndTheLastIterate) {
  ResetFloatEnvironment();
  const Coeff c = MakeCoeff({{2, Int(1)}, {0, Int(-200000000)}});
  try {
    FindZero(Int(0), Int(20000), 1, c);
    FAIL() << "no error";
  } catch (const ENoConvergence& e) {
    EXPECT_EQ(e.Message(), "Tolerance not reached in 100000 cycles; last X=14142.135623731");
    EXPECT_GT(e.LastX(), Int(14142));
    EXPECT_LT(e.LastX(), Int(14143));
  }
}

TEST(FindZero, StallMessageShowsTheIterateAsTheWindowWould) {
  ResetFloatEnvironment();
  // Rounded to 14 decimals first: 0.123456789012345678 shows 0.12345678901235, not ...2346.
  const ExtReal x = Int(123456789012345678) / Int(1000000000000000000);
  EXPECT_EQ(ENoConvergence(x).Message(),
            "Tolerance not reached in 100000 cycles; last X=0.12345678901235");
  // MaxFinite() / 1e14 is rounded up: times 1e14 it would overflow, so it is shown as it is; the
  // value just below it is rounded for display.
  const ExtReal bound = ExtReal::FromBits(0x7FD0, 0xB424DC35095CD80F);
  EXPECT_THROW(RoundForDisplay(bound), EOverflow);
  EXPECT_EQ(ENoConvergence(bound).Message(),
            "Tolerance not reached in 100000 cycles; last X=1.18973149535723E4918");
  EXPECT_EQ(ENoConvergence(ExtReal::FromBits(0xFFD0, 0xB424DC35095CD80E)).Message(),
            "Tolerance not reached in 100000 cycles; last X=-1.18973149535723E4918");
  EXPECT_EQ(ENoConvergence(MaxFinite()).Message(),
            "Tolerance not reached in 100000 cycles; last X=1.18973149535723E4932");
  EXPECT_EQ(StickyFaultFlags(), 0u);
}

TEST(FindZero, ObserverSeesOnlyTheCyclesBeforeAFaultOnce) {
  ResetFloatEnvironment();
  Recorder recorder;
  EXPECT_THROW(FindZero(Int(0), Int(3), 1, MakeCoeff({{2, Int(1)}, {1, Int(-2)}}), &recorder),
               EInvalidOp);
  ASSERT_TRUE(recorder.chord_.has_value());
  EXPECT_TRUE(IsZero(recorder.chord_->x0));
  EXPECT_TRUE(recorder.cycles_.empty());
}

TEST(FormulaTwo, SineBeyondTwoTo63IsExactlyZero) {
  ResetFloatEnvironment();
  const Coeff c = MakeCoeff({{5, Int(1)}});
  const ExtReal twoTo63 = ExtReal::FromBits(0x3FFF + 63, 0x8000000000000000);
  EXPECT_TRUE(IsZero(FValue(2, c, ExtReal::FromUnsigned(10000000000000000000u))));
  EXPECT_TRUE(IsZero(FValue(2, c, -twoTo63)));
  EXPECT_FALSE(IsZero(FValue(2, c, ExtReal::FromInt(INT64_MAX))));
}

struct DisplayRow {
  const char* name;
  ExtReal x;
  ExtReal expected;
};

class DisplayRounding : public testing::TestWithParam<DisplayRow> {};

TEST_P(DisplayRounding, GivesTheGridValue) {
  ResetFloatEnvironment();
  const ExtReal r = RoundForDisplay(GetParam().x);
  EXPECT_TRUE(SameBits(r, GetParam().expected))
      << std::hex << r.SignAndExponent() << " " << r.Significand();
}

INSTANTIATE_TEST_SUITE_P(
    Display, DisplayRounding,
    testing::Values(DisplayRow{"TinyNegativeBecomesPositiveZero", Int(-3) / Int(1000000000000000),
                               ExtReal()},
                    DisplayRow{"LargeValueOnTheCoarserGrid", Int(100000123456789) / Int(1000000000),
                               ExtReal::FromUnsigned(10000012345678900000u) * DisplayStep()},
                    DisplayRow{"OneStaysOne", Int(1), Int(100000000000000) * DisplayStep()}),
    testing_support::RowName());

TEST(DisplayRounding, OverflowsOnlyBeyondTheRange) {
  ResetFloatEnvironment();
  EXPECT_THROW(RoundForDisplay(MaxFinite()), EOverflow);
  EXPECT_EQ(StickyFaultFlags(), 0u);
}

}  // namespace
}  // namespace zerocorda
