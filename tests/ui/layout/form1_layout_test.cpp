// The layout table itself: the controls it must hold, and how it meets the box table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "ui/calculate/box_table.h"
#include "ui/layout/form1_layout.h"

namespace zerocorda {
namespace {

int CountOf(ControlKind kind) {
  return static_cast<int>(
      std::count_if(kForm1Controls.begin(), kForm1Controls.end(),
                    [kind](const auto& control) { return control.kind == kind; }));
}

TEST(Form1Layout, HoldsSixteenLabelsElevenEditBoxesAndTwoButtons) {
  EXPECT_EQ(CountOf(ControlKind::TLabel), 16);
  EXPECT_EQ(CountOf(ControlKind::TEdit), 11);
  EXPECT_EQ(CountOf(ControlKind::TButton), 2);
}

// The labels come first: every edit box and button lies above every label.
TEST(Form1Layout, CreatesTheLabelsFirst) {
  const auto firstOther = std::find_if(kForm1Controls.begin(), kForm1Controls.end(),
                                       [](const auto& c) { return c.kind != ControlKind::TLabel; });
  EXPECT_TRUE(std::all_of(firstOther, kForm1Controls.end(),
                          [](const auto& c) { return c.kind != ControlKind::TLabel; }));
}

TEST(Form1Layout, EditBoxesAreTheBoxesOfTheCalculateCommand) {
  std::set<std::string_view> edits, boxes;
  for (const ControlLayout& control : kForm1Controls)
    if (control.kind == ControlKind::TEdit) edits.insert(control.name);
  for (const BoxInfo& info : kBoxTable) boxes.insert(info.controlName);
  EXPECT_EQ(edits, boxes);
}

TEST(Form1Layout, EveryEditBoxAndButtonIsATabStopOnceAndNoLabelIs) {
  std::set<int> orders;
  for (const ControlLayout& control : kForm1Controls) {
    EXPECT_EQ(control.kind == ControlKind::TLabel, control.tabOrder == kNoTabStop) << control.name;
    if (control.tabOrder != kNoTabStop) {
      EXPECT_TRUE(orders.insert(control.tabOrder).second) << control.name;
    }
  }
  EXPECT_EQ(orders.size(), TabStops().size());
  EXPECT_EQ(TabStops().front()->name, "Edit1");  // the first to get the focus
}

// The controls reach 552 pixels to the right (Label16) and 505 down (Button1): a smaller client
// area brings up scroll bars.
TEST(Form1Layout, ControlsExtendTo552By505) {
  int right = 0, bottom = 0;
  for (const ControlLayout& control : kForm1Controls) {
    right = std::max(right, control.left + control.width);
    bottom = std::max(bottom, control.top + control.height);
  }
  EXPECT_EQ(right, 552);
  EXPECT_EQ(bottom, 505);
}

TEST(Form1Layout, NamesAreUniqueAndFound) {
  std::set<std::string_view> names;
  for (const ControlLayout& control : kForm1Controls) {
    EXPECT_TRUE(names.insert(control.name).second) << control.name;
    EXPECT_EQ(FindControl(control.name), &control);
  }
  EXPECT_EQ(FindControl("Label8"), nullptr);
  EXPECT_EQ(FindControl("Edit6"), nullptr);
}

}  // namespace
}  // namespace zerocorda
