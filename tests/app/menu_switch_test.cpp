#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menus/switch_display.h"

// Switches shown as item values keep one width whatever their value, and show the value by
// where it sits in the box.

namespace twinnel::app::menus {
namespace {

TEST(TwoStateSwitch, PadsLikeASlideSwitch) {
  // One more than the longer label: "ON" pushed to the right end, "OFF" to the left.
  const SwitchDisplay on = twoStateSwitch(true);
  const SwitchDisplay off = twoStateSwitch(false);
  EXPECT_EQ(on.text, "  ON");
  EXPECT_EQ(off.text, "OFF ");
  EXPECT_EQ(on.textColour, ColourRole::switchOnText);
  EXPECT_EQ(on.background, ColourRole::switchOnBackground);
  EXPECT_EQ(off.textColour, ColourRole::switchOffText);
  EXPECT_EQ(off.background, ColourRole::switchOffBackground);
  EXPECT_FALSE(on.error.has_value());
}

TEST(TwoStateSwitch, PadsOtherLabelsToTheLongerPlusOne) {
  EXPECT_EQ(twoStateSwitch(true, "yes", "no").text, " YES");
  EXPECT_EQ(twoStateSwitch(false, "yes", "no").text, "NO  ");
}

struct MultiStateCase {
  std::vector<std::string> labels;
  std::string value;
  std::string text;
  ColourRole textColour;
};

class MultiStateSwitch : public ::testing::TestWithParam<MultiStateCase> {};

TEST_P(MultiStateSwitch, StepsAcrossTheBox) {
  const MultiStateCase& c = GetParam();
  const SwitchDisplay display = multiStateSwitch(c.labels, c.value);
  EXPECT_EQ(display.text, c.text);
  EXPECT_EQ(display.textColour, c.textColour);
  EXPECT_FALSE(display.error.has_value());
}

const std::vector<std::string> kDirectionModes = {"4-way", "8-way", "analogue"};
const std::vector<std::string> kSpeeds = {"a", "b", "c", "d", "e"};

// Direction modes are 10 wide: "analogue" (8) at position 2.
INSTANTIATE_TEST_SUITE_P(
    Menus, MultiStateSwitch,
    ::testing::Values(MultiStateCase{kDirectionModes, "4-way", "4-way     ", ColourRole::switchState0Text},
                      MultiStateCase{kDirectionModes, "8-way", " 8-way    ", ColourRole::switchState1Text},
                      MultiStateCase{kDirectionModes, "analogue", "  analogue", ColourRole::switchState2Text},
                      // The last label is right-aligned, even where its position would leave room.
                      MultiStateCase{{"long label", "b", "c"}, "c", "         c", ColourRole::switchState2Text},
                      MultiStateCase{{"long label", "b", "c"}, "b", " b        ", ColourRole::switchState1Text},
                      // Positions past the fourth reuse the colours from the first.
                      MultiStateCase{kSpeeds, "d", "   d ", ColourRole::switchState3Text},
                      MultiStateCase{kSpeeds, "e", "    e", ColourRole::switchState0Text}));

TEST(MultiStateSwitchValue, OutsideTheListShowsItselfAndReportsIt) {
  const SwitchDisplay display = multiStateSwitch(kDirectionModes, "sideways");
  EXPECT_EQ(display.text, "sideways");
  EXPECT_EQ(display.textColour, ColourRole::switchInvalidText);
  EXPECT_EQ(display.background, ColourRole::switchInvalidBackground);
  ASSERT_TRUE(display.error.has_value());
  EXPECT_TRUE(display.error->starts_with("SwitchN: value")) << *display.error;
}

TEST(MultiStateSwitchValue, ClickingChoosesTheNextWrappingRound) {
  EXPECT_EQ(nextSwitchValue(kDirectionModes, "4-way"), "8-way");
  EXPECT_EQ(nextSwitchValue(kDirectionModes, "analogue"), "4-way");
  EXPECT_EQ(nextSwitchValue(kDirectionModes, "sideways"), "4-way");
}

}  // namespace
}  // namespace twinnel::app::menus
