// The page's C++ side under node: the Calculate command as a click runs it (the box texts and
// the error box), the layout table as the page receives it, and the plot as SVG.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "analysis/plot/plot_scene.h"
#include "tests/support/named_rows.h"
#include "ui/layout/form1_layout.h"
#include "web/layout_export.h"
#include "web/page_calculation.h"
#include "web/plot_svg.h"

namespace zerocorda {
namespace {

using testing_support::PrintTo;

struct ClickRow {
  std::string name;
  std::map<std::string, std::string> typed;  // by control name; the others empty
  std::string x, cycles;                     // Edit2 and Edit3 after the click
  std::string errorClass, errorText;         // empty: no error box
};

const ClickRow kClicks[] = {
    {"SquareRootOfTwo",
     {{"Edit12", "1"}, {"Edit1", "0"}, {"Edit5", "2"}, {"Edit9", "1"}, {"Edit11", "-2"}},
     "1.4142135623731",
     "22",
     "",
     ""},
    {"SameSignKeepsTheCycles",
     {{"Edit12", "1"},
      {"Edit1", "0"},
      {"Edit5", "2"},
      {"Edit9", "1"},
      {"Edit11", "1"},
      {"Edit3", "22"}},
     "Metodo non applicabile",
     "22",
     "",
     ""},
    {"EveryBoxEmptyIsZeroOverZero", {}, "", "", "EInvalidOp", "Invalid floating point operation."},
    {"TextThatIsNoNumber",
     {{"Edit1", "abc"}, {"Edit3", "kept"}},
     "",
     "kept",
     "EConvertError",
     "'abc' is not a valid floating point value."},
};

class Click : public ::testing::TestWithParam<ClickRow> {};

TEST_P(Click, WritesTheBoxesAndOpensTheErrorBoxAsTheWindowDoes) {
  const ClickRow& row = GetParam();
  PageCalculation run;
  for (const auto& [name, text] : row.typed)
    for (const BoxInfo& info : kBoxTable)
      if (info.controlName == name) run.boxes.SetText(info.box, text);
  Coeff coeff{};
  RunCalculation(run, coeff);
  const nlohmann::json outcome = nlohmann::json::parse(OutcomeJson(run));
  EXPECT_EQ(outcome["boxes"]["Edit2"], row.x);
  EXPECT_EQ(outcome["boxes"]["Edit3"], row.cycles);
  if (row.errorText.empty()) {
    EXPECT_TRUE(outcome["error"].is_null());
  } else {
    EXPECT_EQ(outcome["error"]["className"], row.errorClass);
    EXPECT_EQ(outcome["error"]["text"], row.errorText);
    EXPECT_EQ(outcome["error"]["caption"], "Zerocorda");
  }
  EXPECT_EQ(outcome["boxes"].size(), kBoxTable.size());
}

INSTANTIATE_TEST_SUITE_P(Page, Click, ::testing::ValuesIn(kClicks), testing_support::RowName());

TEST(PageLayout, CarriesEveryControlOfTheTableInCreationOrder) {
  FontMeasures measures;
  measures.textHeight = [](int characterHeight) { return characterHeight + characterHeight / 4; };
  measures.textWidth = [](int, std::string_view) { return 0; };
  const nlohmann::json layout = nlohmann::json::parse(LayoutJson(measures));
  ASSERT_EQ(layout["controls"].size(), kForm1Controls.size());
  int boxes = 0;
  for (size_t i = 0; i < kForm1Controls.size(); ++i) {
    const ControlLayout& c = kForm1Controls[i];
    const nlohmann::json& j = layout["controls"][i];
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(j["name"], c.name);
    EXPECT_EQ(j["caption"], c.caption);
    EXPECT_EQ(j["designed"]["left"], c.left);
    EXPECT_EQ(j["designed"]["width"], c.width);
    // 13 pixels measure 16, as designed: the controls stand where the table puts them.
    EXPECT_EQ(j["placed"]["left"], c.left);
    EXPECT_EQ(j["placed"]["top"], c.top);
    EXPECT_EQ(j["tabOrder"].is_null(), c.tabOrder == kNoTabStop);
    if (const std::optional<Rgb> rgb = FixedRgb(c.text))
      EXPECT_EQ(j["text"], "rgb(" + std::to_string(rgb->red) + "," + std::to_string(rgb->green) +
                               "," + std::to_string(rgb->blue) + ")");
    if (c.kind == ControlKind::TEdit) {
      ++boxes;
      EXPECT_FALSE(j["box"]["role"].get<std::string>().empty());
      EXPECT_EQ(j["placed"]["height"], c.characterHeight + c.characterHeight / 4 + 8);
    } else {
      EXPECT_TRUE(j["box"].is_null());
    }
  }
  EXPECT_EQ(boxes, 11);
  EXPECT_EQ(layout["form"]["background"], "clActiveCaption");
}

TEST(PagePlot, DrawsEveryChordWithAttributesOnlyAndValidText) {
  PageCalculation run;
  for (const auto& [box, text] : std::map<Box, std::string>{{Box::Edit12, "1"},
                                                            {Box::Edit1, "0"},
                                                            {Box::Edit5, "2"},
                                                            {Box::Edit9, "1"},
                                                            {Box::Edit11, "-2"},
                                                            {Box::Edit10, "\xff<&\">"}})
    run.boxes.SetText(box, text);
  Coeff coeff{};
  RunCalculation(run, coeff);  // c(1) holds no number: the plot says so and draws no F
  const std::string broken = PlotSvgOf(run);
  EXPECT_NE(broken.find("no F to draw"), std::string::npos);
  EXPECT_NE(broken.find("?&lt;&amp;&quot;&gt;"), std::string::npos) << "the typed text, escaped";
  EXPECT_EQ(broken.find('\xff'), std::string::npos) << "a byte that is no UTF-8";

  run = PageCalculation();
  run.boxes.SetText(Box::Edit12, "1");
  run.boxes.SetText(Box::Edit1, "0");
  run.boxes.SetText(Box::Edit5, "2");
  run.boxes.SetText(Box::Edit9, "1");
  run.boxes.SetText(Box::Edit11, "-2");
  RunCalculation(run, coeff);
  const std::string svg = PlotSvgOf(run);
  const size_t chords = svg.find("<g class=\"chords\">");
  ASSERT_NE(chords, std::string::npos);
  size_t lines = 0;
  for (size_t at = svg.find("<line", chords); at < svg.find("</g>", chords);
       at = svg.find("<line", at + 1))
    ++lines;
  EXPECT_EQ(lines, 23u) << "the initial chord and one per cycle";
  EXPECT_EQ(svg.find("style="), std::string::npos);
  EXPECT_NE(svg.find("X=1.4142135623731"), std::string::npos);
  EXPECT_EQ(svg.rfind("</svg>"), svg.size() - 6);
}

}  // namespace
}  // namespace zerocorda
