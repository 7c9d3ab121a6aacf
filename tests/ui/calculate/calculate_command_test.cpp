// The Calculate command through a set of boxes held in memory: repairs, conversions, results and
// exactly what each box holds when an error ends it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "numeric/arithmetic/errors.h"
#include "numeric/text/number_text.h"
#include "tests/support/named_rows.h"
#include "tests/support/same_bits.h"
#include "ui/calculate/calculate_command.h"
#include "ui/calculate/map_text_boxes.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

using Texts = std::map<Box, std::string>;

// Boxes that also count the writes, to show what a click changes.
class CountingBoxes : public MapTextBoxes {
 public:
  void SetText(Box box, const std::string& text) override {
    if (Text(box) != text) ++changes;
    MapTextBoxes::SetText(box, text);
  }
  int changes = 0;
};

struct CommandRow {
  const char* name;
  Texts before;
  Texts after;  // every box not listed is expected empty
  const char* errorClass = nullptr;
  const char* message = nullptr;
};

const Texts kSqrt2 = {{Box::Edit12, "1"},
                      {Box::Edit9, "1"},
                      {Box::Edit11, "-2"},
                      {Box::Edit1, "0"},
                      {Box::Edit5, "2"}};

Texts With(Texts texts, std::initializer_list<std::pair<const Box, std::string>> changes) {
  for (const auto& [box, text] : changes) texts[box] = text;
  return texts;
}

Texts Filled(Texts texts) {
  for (Box box : {Box::Edit4, Box::Edit7, Box::Edit8, Box::Edit9, Box::Edit10, Box::Edit11,
                  Box::Edit1, Box::Edit5})
    texts.try_emplace(box, "0");
  return texts;
}

class CalculateCommand : public testing::TestWithParam<CommandRow> {};

TEST_P(CalculateCommand, LeavesExactlyTheExpectedTexts) {
  const CommandRow& row = GetParam();
  ResetFloatEnvironment();
  MapTextBoxes boxes;
  for (const auto& [box, text] : row.before) boxes.SetText(box, text);
  Coeff coeff{};
  try {
    Calculate(boxes, coeff, '.');
    EXPECT_EQ(row.errorClass, nullptr) << "expected an error";
  } catch (const Exception& e) {
    ASSERT_NE(row.errorClass, nullptr) << e.Message();
    EXPECT_EQ(e.ClassName(), row.errorClass);
    EXPECT_EQ(e.Message(), row.message);
  }
  for (const BoxInfo& info : kBoxTable) {
    const auto it = row.after.find(info.box);
    EXPECT_EQ(boxes.Text(info.box), it == row.after.end() ? "" : it->second) << info.controlName;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Road, CalculateCommand,
    testing::Values(
        CommandRow{"EmptyWindowDividesZeroByZero",
                   {},
                   Filled({{Box::Edit12, "1"}}),
                   "EInvalidOp",
                   "Invalid floating point operation"},
        CommandRow{"Sqrt2", kSqrt2,
                   Filled(With(kSqrt2, {{Box::Edit2, "1.4142135623731"}, {Box::Edit3, "22"}}))},
        CommandRow{"LinearZeroAtOne",
                   {{Box::Edit12, "1"},
                    {Box::Edit10, "1"},
                    {Box::Edit11, "-1"},
                    {Box::Edit1, "0"},
                    {Box::Edit5, "2"}},
                   Filled({{Box::Edit12, "1"},
                           {Box::Edit10, "1"},
                           {Box::Edit11, "-1"},
                           {Box::Edit1, "0"},
                           {Box::Edit5, "2"},
                           {Box::Edit2, "1"},
                           {Box::Edit3, "1"}})},
        CommandRow{"NotApplicableKeepsTheCycleBox",
                   With(kSqrt2, {{Box::Edit11, "1"}, {Box::Edit3, "22"}, {Box::Edit2, "old"}}),
                   Filled(With(kSqrt2, {{Box::Edit11, "1"},
                                        {Box::Edit3, "22"},
                                        {Box::Edit2, "Metodo non applicabile"}}))},
        CommandRow{"ChoiceFiveBecomesTwoAndSelectsFormulaTwo",
                   With(kSqrt2, {{Box::Edit12, "5"},
                                 {Box::Edit4, "1"},
                                 {Box::Edit9, ""},
                                 {Box::Edit11, ""},
                                 {Box::Edit1, "3"},
                                 {Box::Edit5, "4"}}),
                   Filled({{Box::Edit12, "2"},
                           {Box::Edit4, "1"},
                           {Box::Edit1, "3"},
                           {Box::Edit5, "4"},
                           {Box::Edit2, "3.14159265358979"},
                           {Box::Edit3, "7"}})},
        CommandRow{"ChoiceTenStaysAndSelectsFormulaTwo",
                   With(kSqrt2, {{Box::Edit12, "10"},
                                 {Box::Edit4, "1"},
                                 {Box::Edit9, ""},
                                 {Box::Edit11, ""},
                                 {Box::Edit1, "3"},
                                 {Box::Edit5, "4"}}),
                   Filled({{Box::Edit12, "10"},
                           {Box::Edit4, "1"},
                           {Box::Edit1, "3"},
                           {Box::Edit5, "4"},
                           {Box::Edit2, "3.14159265358979"},
                           {Box::Edit3, "7"}})},
        CommandRow{"ChoiceWithLeadingSpaceBecomesOne", With(kSqrt2, {{Box::Edit12, " 2"}}),
                   Filled(With(kSqrt2, {{Box::Edit2, "1.4142135623731"}, {Box::Edit3, "22"}}))},
        CommandRow{"ChoiceMinusOneBecomesOne", With(kSqrt2, {{Box::Edit12, "-1"}}),
                   Filled(With(kSqrt2, {{Box::Edit2, "1.4142135623731"}, {Box::Edit3, "22"}}))},
        CommandRow{"ChoiceOneAndAHalfStopsBeforeTheFills",
                   {{Box::Edit12, "1.5"}},
                   {{Box::Edit12, "1.5"}},
                   "EConvertError",
                   "'1.5' is not a valid integer value"},
        CommandRow{"ChoiceBeyondAsciiBecomesTwo",
                   {{Box::Edit12, "\xC3\xA8"}, {Box::Edit1, "x"}},
                   Filled({{Box::Edit12, "2"}, {Box::Edit1, "x"}}),
                   "EConvertError",
                   "'x' is not a valid floating point value"},
        CommandRow{"FirstRejectedTextInConversionOrderIsQuoted",
                   With(kSqrt2, {{Box::Edit1, "x"}, {Box::Edit8, "y"}}),
                   Filled(With(kSqrt2, {{Box::Edit1, "x"}, {Box::Edit8, "y"}})), "EConvertError",
                   "'x' is not a valid floating point value"},
        CommandRow{
            "ErrorKeepsTheOutputBoxes",
            With(kSqrt2, {{Box::Edit8, " y "}, {Box::Edit2, "1"}, {Box::Edit3, "9"}}),
            Filled(With(kSqrt2, {{Box::Edit8, " y "}, {Box::Edit2, "1"}, {Box::Edit3, "9"}})),
            "EConvertError", "' y ' is not a valid floating point value"},
        CommandRow{"SpacesOnlyAreNotEmpty", With(kSqrt2, {{Box::Edit4, "   "}}),
                   Filled(With(kSqrt2, {{Box::Edit4, "   "}})), "EConvertError",
                   "'   ' is not a valid floating point value"},
        CommandRow{"StallEndsWithTheCycleBound",
                   {{Box::Edit12, "1"},
                    {Box::Edit9, "1"},
                    {Box::Edit11, "-200000000"},
                    {Box::Edit1, "0"},
                    {Box::Edit5, "20000"}},
                   Filled({{Box::Edit12, "1"},
                           {Box::Edit9, "1"},
                           {Box::Edit11, "-200000000"},
                           {Box::Edit1, "0"},
                           {Box::Edit5, "20000"}}),
                   "ENoConvergence",
                   "Tolerance not reached in 100000 cycles; last X=14142.135623731"}),
    testing_support::RowName());

TEST(CalculateCommand, StoresCoefficientsUntilTheFirstRejectedOne) {
  ResetFloatEnvironment();
  MapTextBoxes boxes;
  for (const auto& [box, text] :
       With(kSqrt2, {{Box::Edit4, "5"}, {Box::Edit7, "4"}, {Box::Edit8, "y"}, {Box::Edit10, "7"}}))
    boxes.SetText(box, text);
  Coeff coeff{};
  coeff[1] = ExtReal::FromInt(99);
  EXPECT_THROW(Calculate(boxes, coeff, '.'), EConvertError);
  EXPECT_TRUE(SameBits(coeff[5], ExtReal::FromInt(5)));
  EXPECT_TRUE(SameBits(coeff[4], ExtReal::FromInt(4)));
  EXPECT_TRUE(SameBits(coeff[1], ExtReal::FromInt(99)));
}

TEST(CalculateCommand, SecondClickGivesTheSameTextsAndRepairsNothing) {
  ResetFloatEnvironment();
  CountingBoxes boxes;
  boxes.SetText(Box::Edit9, "1");
  boxes.SetText(Box::Edit11, "-2");
  boxes.SetText(Box::Edit5, "2");
  Coeff coeff{};
  Calculate(boxes, coeff, '.');
  const int changesOfFirstClick = boxes.changes;
  Calculate(boxes, coeff, '.');
  EXPECT_EQ(boxes.changes, changesOfFirstClick);
  EXPECT_EQ(boxes.Text(Box::Edit2), "1.4142135623731");
  EXPECT_EQ(boxes.Text(Box::Edit3), "22");
}

TEST(CalculateCommand, ReadsAndShowsWithTheDecimalComma) {
  ResetFloatEnvironment();
  MapTextBoxes boxes;
  for (const auto& [box, text] :
       Texts{{Box::Edit12, "1"}, {Box::Edit10, "2"}, {Box::Edit11, "-1"}, {Box::Edit5, "1,0"}})
    boxes.SetText(box, text);
  Coeff coeff{};
  Calculate(boxes, coeff, ',');
  EXPECT_EQ(boxes.Text(Box::Edit2), "0,5");
  boxes.SetText(Box::Edit5, "1.0");
  EXPECT_THROW(Calculate(boxes, coeff, ','), EConvertError);
}

}  // namespace
}  // namespace zerocorda
