/*
 * Checks how standardPadState turns raw SDL game-controller readings into a GamepadState laid out
 * by standard indices. A parameterised test presses one SDL button at a time and checks that it
 * lands at exactly one index. Two plain tests check that triggers become buttons 6 and 7 past a
 * threshold, and that the four stick axes become axes 0 to 3 scaled to the range −1 to 1.
 */
#include "input/sdl/standard_pad.h"

#include <gtest/gtest.h>

#include <ostream>

namespace twinnel::input::sdl {
namespace {

// One parameter: an SDL button and the standard index it must light, with no other index lit.
struct ButtonCase {
  SDL_GameControllerButton sdl;
  GamepadIndex standard;
};

// googletest prints a parameter through this overload, so a failing case names its SDL button
// number.
void PrintTo(const ButtonCase& button, std::ostream* out) { *out << "SDL button " << button.sdl; }

class StandardPadButtonTest : public ::testing::TestWithParam<ButtonCase> {};

// The button array is zeroed and the axes are empty, so any lit index can only come from the one
// button set here. Every index below kStandardButtonCount is checked, which catches a button that
// lands twice as well as one that lands in the wrong place.
TEST_P(StandardPadButtonTest, PutsTheButtonAtItsStandardIndexAlone) {
  SdlButtonReadings buttons{};
  buttons[static_cast<std::size_t>(GetParam().sdl)] = true;
  const GamepadState pad = standardPadState(buttons, {});
  for (GamepadIndex index = 0; index < static_cast<GamepadIndex>(kStandardButtonCount); ++index) {
    EXPECT_EQ(buttonPressed(pad, index), index == GetParam().standard) << "index " << index;
  }
}

// Indices 6 and 7 are left out because the triggers fill them, as the next test expects.
INSTANTIATE_TEST_SUITE_P(Buttons, StandardPadButtonTest,
                         ::testing::Values(ButtonCase{SDL_CONTROLLER_BUTTON_A, 0}, ButtonCase{SDL_CONTROLLER_BUTTON_B, 1},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_X, 2}, ButtonCase{SDL_CONTROLLER_BUTTON_Y, 3},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_BACK, 8},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_START, 9},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_LEFTSTICK, 10},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_RIGHTSTICK, 11},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_DPAD_UP, 12},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_DPAD_DOWN, 13},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_DPAD_LEFT, 14},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 15},
                                           ButtonCase{SDL_CONTROLLER_BUTTON_GUIDE, 16}));

// The left trigger at 4000 must not press button 6 while the right at 20000 presses button 7, so
// the press threshold lies somewhere between those two readings.
TEST(StandardPadTest, TriggersAreButtonsSixAndSevenPastALightSqueeze) {
  SdlAxisReadings axes{};
  axes[SDL_CONTROLLER_AXIS_TRIGGERLEFT] = 4000;
  axes[SDL_CONTROLLER_AXIS_TRIGGERRIGHT] = 20000;
  const GamepadState pad = standardPadState({}, axes);
  EXPECT_FALSE(buttonPressed(pad, 6));
  EXPECT_TRUE(buttonPressed(pad, 7));
}

// The extremes −32768 and 32767 must map to exactly −1 and 1. The right stick's x reading is left
// at zero, so axis 2 must read 0. The reading −16384 only has to come within 1e-4 of −0.5. The pad
// must report itself connected with exactly four axes, so trigger readings are not exposed as
// axes.
TEST(StandardPadTest, SticksAreAxesZeroToThreeFromMinusOneToOne) {
  SdlAxisReadings axes{};
  axes[SDL_CONTROLLER_AXIS_LEFTX] = -32768;
  axes[SDL_CONTROLLER_AXIS_LEFTY] = 32767;
  axes[SDL_CONTROLLER_AXIS_RIGHTY] = -16384;
  const GamepadState pad = standardPadState({}, axes);
  EXPECT_TRUE(pad.connected);
  EXPECT_EQ(pad.axisCount, 4U);
  EXPECT_DOUBLE_EQ(axisValue(pad, 0), -1);
  EXPECT_DOUBLE_EQ(axisValue(pad, 1), 1);
  EXPECT_DOUBLE_EQ(axisValue(pad, 2), 0);
  EXPECT_NEAR(axisValue(pad, 3), -0.5, 1e-4);
}

}  // namespace
}  // namespace twinnel::input::sdl
