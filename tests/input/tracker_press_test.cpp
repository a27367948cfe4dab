/*
 * Checks how InputStateTracker turns held keys, pad buttons, stick axes, hats and on-screen
 * buttons into per-action press states through an InputAssignment. A press reads as tap on the
 * first snapshot that sees it and as hold on later ones. inputWasHandled hides a press until
 * release or until its time-out passes. Most tests use the Default assignment from TrackerDriver,
 * and the assignment is read through the settings pointer on every snapshot.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "input/input_state_tracker.h"
#include "tracker_test_support.h"

namespace twinnel::input {
namespace {

using testing::TrackerDriver;

// Before any snapshot the tracker has no frames, so every action reads released and there is no
// tap.
TEST(TrackerPressTest, EverythingIsReleasedBeforeTheFirstSnapshot) {
  const InputStateTracker tracker;
  EXPECT_EQ(tracker.currentActionPress(Action::jump), PressState::released);
  EXPECT_EQ(tracker.inputTap(), std::nullopt);
}

// The empty frame first makes the press new on the second frame. That frame reads tap, the next
// reads hold and is no longer tapped, and the frame after release reads released.
TEST(TrackerPressTest, AKeyHeldAcrossFramesTapsThenHoldsThenIsReleased) {
  TrackerDriver driver;
  driver.frame();
  driver.press(" ");
  driver.frame();
  EXPECT_EQ(driver.tracker.currentActionPress(Action::jump), PressState::tap);
  EXPECT_TRUE(driver.tracker.tapped(Action::jump));
  driver.frame();
  EXPECT_EQ(driver.tracker.currentActionPress(Action::jump), PressState::hold);
  EXPECT_TRUE(driver.tracker.held(Action::jump));
  EXPECT_FALSE(driver.tracker.tapped(Action::jump));
  driver.release(" ");
  driver.frame();
  EXPECT_EQ(driver.tracker.currentActionPress(Action::jump), PressState::released);
}

// In the Default assignment Z is bound to both jump and carry but not to fire, so a single key
// sets both actions.
TEST(TrackerPressTest, AKeySharedByTwoActionsPressesBoth) {
  TrackerDriver driver;
  driver.press("Z");
  driver.frame();
  EXPECT_TRUE(driver.tracker.tapped(Action::jump));
  EXPECT_TRUE(driver.tracker.tapped(Action::carry));
  EXPECT_FALSE(driver.tracker.tapped(Action::fire));
}

// Q is added to jump in the driver's own assignment, which settings points to. The next snapshot
// sees the change, so the tracker keeps no copy of the bindings between frames.
TEST(TrackerPressTest, TheAssignmentIsReadFreshEachFrame) {
  TrackerDriver driver;
  driver.press("Q");
  driver.frame();
  EXPECT_FALSE(driver.tracker.held(Action::jump));
  pressesOf(driver.assignment, Action::jump).keys.push_back(keyNamed("Q"));
  driver.frame();
  EXPECT_TRUE(driver.tracker.held(Action::jump));
}

// With a null assignment the Default bindings still apply, and D fires.
TEST(TrackerPressTest, AnAbsentAssignmentReadsAsTheDefault) {
  TrackerDriver driver;
  driver.settings.assignment = nullptr;
  driver.press("D");
  driver.frame();
  EXPECT_TRUE(driver.tracker.tapped(Action::fire));
}

// After inputWasHandled, menu_select reads released. Passing true as the second argument still
// shows the tap. Swop is bound to the same Enter key and is unaffected. Ten more frames with Enter
// held do not bring menu_select back.
TEST(TrackerPressTest, AHandledTapIsNotSeenTwice) {
  TrackerDriver driver;
  driver.press("Enter");
  driver.frame();
  ASSERT_TRUE(driver.tracker.tapped(Action::menu_select));
  driver.tracker.inputWasHandled(Action::menu_select);
  EXPECT_EQ(driver.tracker.currentActionPress(Action::menu_select), PressState::released);
  EXPECT_EQ(driver.tracker.currentActionPress(Action::menu_select, true), PressState::tap);
  // Enter is also swop, which nobody handled.
  EXPECT_TRUE(driver.tracker.tapped(Action::swop));
  driver.frames(10);
  EXPECT_EQ(driver.tracker.currentActionPress(Action::menu_select), PressState::released);
}

// Letting go of the key ends the handled state, so the next press is a fresh tap.
TEST(TrackerPressTest, AHandledActionComesBackOnceLetGo) {
  TrackerDriver driver;
  driver.press("Enter");
  driver.frame();
  driver.tracker.inputWasHandled(Action::menu_select);
  driver.release("Enter");
  driver.frame();
  driver.press("Enter");
  driver.frame();
  EXPECT_EQ(driver.tracker.currentActionPress(Action::menu_select), PressState::tap);
}

// The press is handled at t = 10 ms with a 500 ms time-out. At t = 500 only 490 ms have passed, so
// it still reads released. At t = 510 the full 500 ms have passed and the held key reads hold, not
// tap.
TEST(TrackerPressTest, AHandledActionWithATimeOutHoldsAgainOnceItPasses) {
  TrackerDriver driver;
  driver.press("D");
  driver.frame(10);
  driver.tracker.inputWasHandled(Action::fire, 500);
  driver.frame(490);
  EXPECT_EQ(driver.tracker.currentActionPress(Action::fire), PressState::released);
  driver.frame(10);
  EXPECT_EQ(driver.tracker.currentActionPress(Action::fire), PressState::hold);
}

// releaseAllKeys clears every key on the devices. The next snapshot drops both the arrow and D.
TEST(TrackerPressTest, LosingFocusReleasesHeldKeys) {
  TrackerDriver driver;
  driver.press("ArrowUp");
  driver.press("D");
  driver.frame();
  ASSERT_TRUE(driver.tracker.held(Action::away));
  driver.devices.releaseAllKeys();
  driver.frame();
  EXPECT_FALSE(driver.tracker.held(Action::away));
  EXPECT_FALSE(driver.tracker.held(Action::fire));
}

// On-screen action flags go through the same tap-then-hold sequence as keys.
TEST(TrackerPressTest, OnScreenButtonsTapAndHoldLikeKeys) {
  TrackerDriver driver;
  driver.tracker.hudInputState().action(Action::carry) = true;
  driver.tracker.hudInputState().action(Action::jump) = true;
  driver.frame();
  EXPECT_TRUE(driver.tracker.tapped(Action::carry));
  EXPECT_TRUE(driver.tracker.tapped(Action::jump));
  driver.frame();
  EXPECT_EQ(driver.tracker.currentActionPress(Action::jump), PressState::hold);
}

// Any connected slot counts, not only slot 0. Once the slot is disconnected its buttons stop
// counting. TrackerDriver::pad gives 17 buttons, so binding button 20 presses nothing even when
// that entry is set.
TEST(TrackerPressTest, GamepadButtonsPressOnAnyConnectedPadThatHasThem) {
  TrackerDriver driver;
  driver.pad(1).buttons[0] = true;
  driver.frame();
  EXPECT_TRUE(driver.tracker.tapped(Action::jump));
  EXPECT_TRUE(driver.tracker.tapped(Action::menu_select));

  driver.devices.gamepads[1].connected = false;
  driver.frame();
  EXPECT_FALSE(driver.tracker.held(Action::jump));

  // A pad too small for the button does not count.
  pressesOf(driver.assignment, Action::map).gamepadButtons = {20};
  driver.pad().buttons[20] = true;
  driver.frame();
  EXPECT_FALSE(driver.tracker.held(Action::map));
}

// One stick case: a reading on an axis, an action, and whether that action must be held.
struct StickPressCase {
  double value;
  std::size_t axis;
  Action action;
  bool pressed;
};

void PrintTo(const StickPressCase& stick, std::ostream* out) {
  *out << "axis " << stick.axis << " at " << stick.value << " on " << actionName(stick.action);
}

class StickPressTest : public ::testing::TestWithParam<StickPressCase> {};

// The cases put the threshold strictly above 0.5: 0.6 presses and 0.5 does not. Axis 1 negative
// presses away and positive presses towards. Axis 2 presses no direction, even at 0.9.
TEST_P(StickPressTest, AStickPressesItsDirectionPastHalfway) {
  TrackerDriver driver;
  driver.pad().axes[GetParam().axis] = GetParam().value;
  driver.frame();
  EXPECT_EQ(driver.tracker.held(GetParam().action), GetParam().pressed);
}

INSTANTIATE_TEST_SUITE_P(Sticks, StickPressTest,
                         ::testing::Values(StickPressCase{0.6, 0, Action::right, true},
                                           StickPressCase{0.6, 0, Action::left, false},
                                           StickPressCase{-0.6, 0, Action::left, true},
                                           StickPressCase{0.5, 0, Action::right, false},
                                           StickPressCase{0.15, 0, Action::right, false},
                                           StickPressCase{-0.6, 1, Action::away, true},
                                           StickPressCase{0.6, 1, Action::towards, true},
                                           StickPressCase{0.9, 2, Action::right, false}));

// radialAxes.xy binds axis 9 as a hat, and axisCount is raised to 10 so that the axis exists. The
// set position must press exactly away and right.
TEST(TrackerPressTest, AHatPressesTheDirectionsOfItsDpadPosition) {
  TrackerDriver driver;
  driver.assignment.radialAxes.xy = {9};
  GamepadState& pad = driver.pad();
  pad.axisCount = 10;
  pad.axes[9] = -1 + 1 / 3.5;  // up-right
  driver.frame();
  EXPECT_TRUE(driver.tracker.held(Action::away));
  EXPECT_TRUE(driver.tracker.held(Action::right));
  EXPECT_FALSE(driver.tracker.held(Action::left));
  EXPECT_FALSE(driver.tracker.held(Action::towards));
}

// Two 100 ms frames each exceed the history length, yet the second frame still compares with the
// first, so the key reads hold.
TEST(TrackerPressTest, KeepsOnlyAbout45MsOfHistoryButAlwaysTheFrameBefore) {
  TrackerDriver driver;
  driver.press(" ");
  driver.frame(100);
  driver.frame(100);
  // Even after a long frame the one before still counts: this is a hold, not a tap.
  EXPECT_EQ(driver.tracker.currentActionPress(Action::jump), PressState::hold);
}

}  // namespace
}  // namespace twinnel::input
