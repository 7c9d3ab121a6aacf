// The plot: its chords are the iteration's own, its curve the program's F on the correct side of
// the axis, the inapplicable and failed calculations still show F, and files are written or the
// failure is reported.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <deque>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/plot/axis_ticks.h"
#include "analysis/plot/label_space.h"
#include "analysis/plot/pixel_mapping.h"
#include "analysis/plot/plot_file.h"
#include "analysis/plot/plot_scene.h"
#include "cli/observer_fan_out.h"
#include "cli/read_calculation_inputs.h"
#include "cli/trace_recorder.h"
#include "numeric/text/number_text.h"
#include "tests/support/exact_reference.h"
#include "tests/support/same_bits.h"
#include "ui/calculate/calculate_command.h"
#include "ui/calculate/map_text_boxes.h"

namespace zerocorda {
namespace {

struct Boxes {
  const char* choice;
  const char* a;
  const char* b;
  const char* c5;
  const char* c4;
  const char* c3;
  const char* c2;
  const char* c1;
  const char* c0;
};

// A calculation as solve runs it, watched by the plot's recorder and by the trace.
struct PlotRun {
  MapTextBoxes boxes;
  ChordRecorder recorder{kChordsDrawn};
  TraceRecorder trace;
  CalculationEnd end;
  PlotScene scene;
};

void Calculate(const Boxes& input, PlotRun& run) {
  ResetFloatEnvironment();
  const std::pair<Box, const char*> texts[] = {
      {Box::Edit12, input.choice}, {Box::Edit1, input.a},   {Box::Edit5, input.b},
      {Box::Edit4, input.c5},      {Box::Edit7, input.c4},  {Box::Edit8, input.c3},
      {Box::Edit9, input.c2},      {Box::Edit10, input.c1}, {Box::Edit11, input.c0}};
  for (const auto& [box, text] : texts) run.boxes.SetText(box, text);
  Coeff coeff{};
  ObserverFanOut observers(&run.recorder, &run.trace);
  try {
    Calculate(run.boxes, coeff, '.', observers.Get());
    run.end.notApplicable = run.boxes.Text(Box::Edit2) == kNotApplicableText;
    if (!run.end.notApplicable) {
      run.end.shownX = run.boxes.Text(Box::Edit2);
      run.end.shownCycles = run.boxes.Text(Box::Edit3);
    }
  } catch (const Exception& e) {
    run.end.errorMessage = e.Message();
  }
  run.scene = BuildPlotScene(ReadCalculationInputs(run.boxes, '.'), run.recorder, run.end);
}

struct ChordRow {
  const char* name;
  Boxes boxes;
  size_t cycles;
};

void PrintTo(const ChordRow& row, std::ostream* os) {
  *os << row.name;
}

class Chords : public testing::TestWithParam<ChordRow> {};

TEST_P(Chords, EndWhereTheTraceSays) {
  PlotRun run;
  Calculate(GetParam().boxes, run);
  const std::deque<CycleRecord>& cycles = run.trace.Cycles();
  ASSERT_EQ(cycles.size(), GetParam().cycles);
  ASSERT_TRUE(run.trace.Chord().has_value());
  const InitialChord& initial = *run.trace.Chord();
  const PlotScene& scene = run.scene;
  const size_t drawn = std::min(cycles.size(), kChordsDrawn);
  ASSERT_EQ(scene.chords.size(), 1 + drawn);
  EXPECT_EQ(static_cast<size_t>(scene.chordsLeftOut), cycles.size() - drawn);

  // The initial chord joins (a, F(a)) and (b, F(b)) and meets the axis at x0.
  const DrawnChord& first = scene.chords.front();
  EXPECT_EQ(first.cycle, 0);
  EXPECT_TRUE(SameBits(first.fromX, scene.a) && SameBits(first.toX, scene.b));
  EXPECT_TRUE(SameBits(first.fromY, initial.fa) && SameBits(first.toY, initial.fb));
  EXPECT_TRUE(SameBits(first.axisX, initial.x0));

  // Each cycle's chord joins the fixed end's point to (x, F(x)) and meets the axis at x - d.
  const ExtReal fixedX = initial.fixedEnd == FixedEnd::kA ? scene.a : scene.b;
  const ExtReal fixedY = initial.fixedEnd == FixedEnd::kA ? initial.fa : initial.fb;
  ASSERT_TRUE(scene.fixedEnd.has_value());
  EXPECT_EQ(*scene.fixedEnd, initial.fixedEnd);
  for (size_t i = 0; i < drawn; ++i) {
    const DrawnChord& chord = scene.chords[i + 1];
    SCOPED_TRACE("cycle " + std::to_string(i + 1));
    EXPECT_EQ(chord.cycle, cycles[i].counter);
    EXPECT_TRUE(SameBits(chord.fromX, fixedX) && SameBits(chord.fromY, fixedY));
    EXPECT_TRUE(SameBits(chord.toX, cycles[i].x) && SameBits(chord.toY, cycles[i].fx));
    EXPECT_TRUE(SameBits(chord.axisX, cycles[i].next));
  }
  // Every correction is kept for the second panel, the last iterate is the zero shown.
  ASSERT_EQ(scene.corrections.size(), cycles.size());
  for (size_t i = 0; i < cycles.size(); ++i)
    EXPECT_TRUE(SameBits(scene.corrections[i], cycles[i].correction));
  ASSERT_TRUE(scene.zero.has_value());
  EXPECT_TRUE(SameBits(*scene.zero, cycles.back().next));
  EXPECT_EQ(scene.zeroLabel,
            "X=" + run.boxes.Text(Box::Edit2) + "  N° cicli=" + run.boxes.Text(Box::Edit3));
}

INSTANTIATE_TEST_SUITE_P(
    Plot, Chords,
    testing::Values(
        ChordRow{"Sqrt2FixedEndB", {"1", "0", "2", "", "", "", "1", "", "-2"}, 22},
        ChordRow{"Sqrt2FixedEndA", {"1", "2", "0", "", "", "", "1", "", "-2"}, 22},
        ChordRow{"SineFixedEndA", {"2", "3", "4", "1", "", "", "", "", ""}, 7},
        // 125 cycles: the first 40 chords are drawn, 85 are left out.
        ChordRow{"QuinticLeavesChordsOut", {"1", "1", "2", "1", "", "", "", "-1", "-1"}, 125}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Plot, CurveIsTheProgramsFSampledOverTheIntervalWithAMargin) {
  PlotRun run;
  Calculate({"1", "0", "2", "", "", "", "1", "", "-2"}, run);
  const PlotScene& scene = run.scene;
  ASSERT_EQ(scene.curve.size(), static_cast<size_t>(kCurveSamples));
  EXPECT_TRUE(scene.viewLo < ExtReal() && scene.viewHi > ExtReal::FromInt(2));
  EXPECT_TRUE(SameBits(scene.curve.front().x, scene.viewLo));
  EXPECT_TRUE(SameBits(scene.curve.back().x, scene.viewHi));
  Coeff coeff{};
  coeff[2] = ExtReal::FromInt(1);
  coeff[0] = ExtReal::FromInt(-2);
  for (size_t i = 0; i < scene.curve.size(); ++i) {
    ASSERT_TRUE(scene.curve[i].fx.has_value());
    EXPECT_TRUE(SameBits(*scene.curve[i].fx, FValue(1, coeff, scene.curve[i].x))) << i;
    if (i > 0) {
      EXPECT_TRUE(scene.curve[i - 1].x < scene.curve[i].x) << i;
    }
  }
  EXPECT_TRUE(scene.yLo < ExtReal() && ExtReal() < scene.yHi);
}

TEST(Plot, SamplesWhereFFaultsAreGaps) {
  // exp(x) overflows from x of about 11356.18 on; the interval reaches beyond it.
  PlotRun run;
  Calculate({"2", "11000", "11400", "", "", "1", "1", "", "-1"}, run);
  size_t gaps = 0, values = 0;
  for (const CurvePoint& point : run.scene.curve) (point.fx ? values : gaps)++;
  EXPECT_GT(gaps, 0u);
  EXPECT_GT(values, 0u);
  EXPECT_FALSE(run.scene.curve.back().fx.has_value());
  EXPECT_TRUE(run.scene.curve.front().fx.has_value());
}

struct NoChordRow {
  const char* name;
  Boxes boxes;
  bool hasFunction;
  const char* note;
};

void PrintTo(const NoChordRow& row, std::ostream* os) {
  *os << row.name;
}

class NoChord : public testing::TestWithParam<NoChordRow> {};

TEST_P(NoChord, StillShowsFAndSaysWhy) {
  PlotRun run;
  Calculate(GetParam().boxes, run);
  const PlotScene& scene = run.scene;
  EXPECT_TRUE(scene.chords.empty());
  EXPECT_FALSE(scene.zero.has_value());
  EXPECT_EQ(scene.hasFunction, GetParam().hasFunction);
  EXPECT_EQ(scene.curve.empty(), !GetParam().hasFunction);
  ASSERT_FALSE(scene.notes.empty());
  EXPECT_NE(scene.notes.front().find(GetParam().note), std::string::npos) << scene.notes.front();
}

INSTANTIATE_TEST_SUITE_P(
    Plot, NoChord,
    testing::Values(NoChordRow{"NotApplicable",
                               {"1", "2", "3", "", "", "", "1", "", "-2"},
                               true,
                               "Metodo non applicabile"},
                    NoChordRow{"FaultBeforeTheChord",
                               {"1", "0", "1e4000", "", "", "", "", "", "1"},
                               true,
                               "\"Floating point overflow.\" before the initial chord"},
                    NoChordRow{"TextThatIsNoNumber",
                               {"1", "x y", "1", "", "", "", "", "", ""},
                               false,
                               "'x y' is not a valid floating point value."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Plot, FaultAfterTheInitialChordKeepsIt) {
  // F(a) = 0 with fixed end a: the initial chord exists, cycle 1 divides 0 by 0.
  PlotRun run;
  Calculate({"1", "0", "3", "", "", "", "1", "-2", ""}, run);
  ASSERT_EQ(run.scene.chords.size(), 1u);
  ASSERT_FALSE(run.scene.notes.empty());
  EXPECT_EQ(run.scene.notes.front(),
            "the calculation ended with \"Invalid floating point operation.\" in cycle 1");
}

struct SideRow {
  const char* name;
  const char* value;
  int side;  // -1 above the axis (smaller y), 0 on it, 1 below
};

void PrintTo(const SideRow& row, std::ostream* os) {
  *os << row.name;
}

class AxisSide : public testing::TestWithParam<SideRow> {};

TEST_P(AxisSide, FollowsTheSignOfThe80BitValue) {
  const PixelMapping map(ParseReal("-1", '.'), ParseReal("1", '.'), ParseReal("-1e30", '.'),
                         ParseReal("1e30", '.'), PixelRect{90, 60, 870, 470});
  ASSERT_EQ(map.AxisY(), 60 + 235);
  const double y = map.Y(ParseReal(GetParam().value, '.'));
  if (GetParam().side < 0) {
    EXPECT_LE(y, map.AxisY() - kOffAxis);
  } else if (GetParam().side == 0) {
    EXPECT_EQ(y, map.AxisY());
  } else {
    EXPECT_GE(y, map.AxisY() + kOffAxis);
  }
}

// Against a range of ±1e30, 1e10 is 2e-18 of a pixel from the axis: a double would put it on it.
INSTANTIATE_TEST_SUITE_P(Plot, AxisSide,
                         testing::Values(SideRow{"TinyPositive", "1e-4000", -1},
                                         SideRow{"SmallPositive", "1e10", -1},
                                         SideRow{"TinyNegative", "-1e-4000", 1},
                                         SideRow{"SmallNegative", "-1e10", 1},
                                         SideRow{"Zero", "0", 0}, SideRow{"NegativeZero", "-0", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Plot, MapsTheViewOntoTheRectangle) {
  const PixelMapping map(ParseReal("0", '.'), ParseReal("2", '.'), ParseReal("-3", '.'),
                         ParseReal("1", '.'), PixelRect{10, 20, 400, 200});
  EXPECT_EQ(map.X(ParseReal("0", '.')), 10);
  EXPECT_EQ(map.X(ParseReal("0.5", '.')), 110);
  EXPECT_EQ(map.X(ParseReal("2", '.')), 410);
  EXPECT_EQ(map.Y(ParseReal("1", '.')), 20);
  EXPECT_EQ(map.AxisY(), 70);
  EXPECT_EQ(map.Y(ParseReal("-3", '.')), 220);
}

struct FileRow {
  const char* name;
  const char* extension;
  std::string magic;
};

void PrintTo(const FileRow& row, std::ostream* os) {
  *os << row.name;
}

class PlotFile : public testing::TestWithParam<FileRow> {};

TEST_P(PlotFile, IsWrittenInTheFormatOfItsExtension) {
  PlotRun run;
  Calculate({"1", "0", "2", "", "", "", "1", "", "-2"}, run);
  const std::string path = testing::TempDir() + "plot_" + GetParam().name + GetParam().extension;
  std::remove(path.c_str());
  const std::optional<std::string> failure = WritePlotFile(run.scene, path);
  ASSERT_FALSE(failure) << *failure;
  std::stringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  EXPECT_EQ(bytes.str().substr(0, GetParam().magic.size()), GetParam().magic);
  EXPECT_GT(bytes.str().size(), 10000u);
  std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Plot, PlotFile,
                         testing::Values(FileRow{"Svg", ".svg", "<?xml"},
                                         FileRow{"Png", ".PNG", "\x89PNG\r\n"},
                                         FileRow{"Pdf", ".pdf", "%PDF-"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Plot, FileThatCannotBeWrittenIsAFailure) {
  PlotRun run;
  Calculate({"1", "0", "2", "", "", "", "1", "", "-2"}, run);
  const std::optional<std::string> failure =
      WritePlotFile(run.scene, testing::TempDir() + "no_such_folder/plot.svg");
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(*failure, "No such file or directory");
  EXPECT_FALSE(PlotFormatOf("plot.svg.txt").has_value());
}

TEST(Plot, WriteErrorOnFlushIsAFailure) {
  // /dev/full accepts the open and fails when the bytes reach it.
  PlotRun run;
  Calculate({"1", "0", "2", "", "", "", "1", "", "-2"}, run);
  const std::string link = testing::TempDir() + "plot_full_" + std::to_string(getpid()) + ".svg";
  std::remove(link.c_str());
  ASSERT_EQ(symlink("/dev/full", link.c_str()), 0);
  EXPECT_EQ(WritePlotFile(run.scene, link), "No space left on device");
  std::remove(link.c_str());
}

struct WarningRow {
  const char* name;
  Boxes boxes;
  std::vector<std::string> warnings;
};

void PrintTo(const WarningRow& row, std::ostream* os) {
  *os << row.name;
}

class Warnings : public testing::TestWithParam<WarningRow> {};

TEST_P(Warnings, SayWhereTheIterationWentAstray) {
  PlotRun run;
  Calculate(GetParam().boxes, run);
  EXPECT_EQ(run.scene.warnings, GetParam().warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Plot, Warnings,
    testing::Values(
        WarningRow{"StaysInside", {"1", "0", "2", "", "", "", "1", "", "-2"}, {}},
        // sin x on [2, 41]: the chord method runs off to -1.49e19, beyond 2^63.
        WarningRow{"SineRunsOffBeyondTwoToThe63",
                   {"2", "2", "41", "1", "", "", "", "", ""},
                   {"warning: the iterates leave [a, b]: x65 = -1.488e+19 is the lowest, x57 = "
                    "6.424e+17 the highest",
                    "warning: x65 = -1.488e+19 is at or beyond 2^63, where the program takes sin "
                    "x and cos x as 0: F there is not the F of the formula"}},
        // x^3 - 2x + 2 on [-2, 1]: x0 = -1/3 lies inside; the iterates stay inside too.
        WarningRow{"CubicInside", {"1", "-2", "1", "", "", "1", "", "-2", "2"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The command letters of an SVG path's d attribute: "MCC", "MLLZ".
std::string Commands(const std::string& d) {
  std::string letters;
  for (char c : d)
    if (std::isalpha(static_cast<unsigned char>(c))) letters += c;
  return letters;
}

TEST(Plot, ArcsStartWhereTheyAreDrawnNotWhereTheLastTextEnded) {
  // cos x - x on [0, 1]: before the fix the zero's dot began with a line from the end of the
  // "fixed end b" text, which every SVG and PDF viewer drew.
  PlotRun run;
  Calculate({"2", "0", "1", "", "1", "", "", "-1", ""}, run);
  const std::string path = testing::TempDir() + "plot_arcs_" + std::to_string(getpid()) + ".svg";
  ASSERT_FALSE(WritePlotFile(run.scene, path));
  std::stringstream bytes;
  bytes << std::ifstream(path).rdbuf();
  std::remove(path.c_str());
  const std::string svg = bytes.str();
  int circles = 0, stray = 0;
  for (size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) {
    const size_t end = svg.find("/>", at);
    const std::string element = svg.substr(at, end - at);
    const size_t d = element.find(" d=\"");
    if (d == std::string::npos || element.find("fill:rgb(") == std::string::npos) continue;
    const std::string commands = Commands(element.substr(d + 4));
    // A filled arc alone is "M" and Bezier pieces; a stray line is one "L" before them.
    if (commands.find_first_not_of('C', 1) == std::string::npos && commands.size() > 1) ++circles;
    if (commands.size() > 2 && commands.substr(0, 2) == "ML" &&
        commands.find_first_not_of('C', 2) == std::string::npos)
      ++stray;
  }
  EXPECT_GE(circles, 14) << "the zero's dot and a dot per cycle";
  EXPECT_EQ(stray, 0);
}

struct TickRow {
  const char* name;
  const char* lo;
  const char* hi;
  int target;
  std::vector<std::string> texts;
};

void PrintTo(const TickRow& row, std::ostream* os) {
  *os << row.name;
}

class Ticks : public testing::TestWithParam<TickRow> {};

TEST_P(Ticks, AreRoundValuesInsideTheRange) {
  const ExtReal lo = ParseReal(GetParam().lo, '.'), hi = ParseReal(GetParam().hi, '.');
  const std::vector<Tick> ticks = RoundTicks(lo, hi, GetParam().target);
  std::vector<std::string> texts;
  for (const Tick& tick : ticks) {
    texts.push_back(tick.text);
    EXPECT_TRUE(lo <= tick.value && tick.value <= hi) << tick.text;
    EXPECT_TRUE(SameBits(tick.value, testing_support::Nearest(tick.text))) << tick.text;
  }
  EXPECT_EQ(texts, GetParam().texts);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Plot, Ticks,
    testing::Values(
        TickRow{"UnitInterval", "-0.05", "1.05", 5, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        TickRow{"Fifties", "-322", "61", 8, {"-300", "-250", "-200", "-150", "-100", "-50", "0",
                                              "50"}},
        TickRow{"Large", "0.95e300", "2.05e300", 5,
                {"1e+300", "1.2e+300", "1.4e+300", "1.6e+300", "1.8e+300", "2e+300"}},
        TickRow{"BeyondDoubles", "-1e400", "1e400", 5, {}},
        TickRow{"TooNarrowForItsMagnitude", "1", "1.0000000000000002", 5, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct SpaceRow {
  const char* name;
  double left, right;
  bool free;
};

void PrintTo(const SpaceRow& row, std::ostream* os) {
  *os << row.name;
}

class Labels : public testing::TestWithParam<SpaceRow> {};

// "x35" over [100, 117] is taken: a label goes only where it keeps 4 units clear of it.
TEST_P(Labels, GoOnlyWhereTheyOverlapNoOther) {
  LabelSpace space;
  space.Take(100, 117);
  EXPECT_EQ(space.Free(GetParam().left, GetParam().right), GetParam().free);
}

INSTANTIATE_TEST_SUITE_P(Plot, Labels,
                         testing::Values(SpaceRow{"Overlapping", 110, 127, false},
                                         SpaceRow{"TouchingOnTheRight", 118, 135, false},
                                         SpaceRow{"ClearOnTheRight", 121, 138, true},
                                         SpaceRow{"ClearOnTheLeft", 79, 95.5, true},
                                         SpaceRow{"Inside", 105, 110, false},
                                         SpaceRow{"Around", 90, 130, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zerocorda
