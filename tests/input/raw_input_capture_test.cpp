/*
 * Tests inputTap, which reports the one raw input first activated since the previous frame, for
 * use when rebinding. Each test drives an InputStateTracker through TrackerDriver: it presses keys
 * or sets pad buttons and axes, then calls frame() to take a snapshot before it asks. Inputs still
 * held from the previous frame never count again. When several inputs are new in the same frame,
 * the tests show this priority: keys come first, in press order, then gamepads in slot order, and
 * within a pad a button comes before an axis.
 */
#include <gtest/gtest.h>

#include "input/input_state_tracker.h"
#include "tracker_test_support.h"

namespace twinnel::input {
namespace {

using testing::TrackerDriver;

TEST(RawInputCaptureTest, ReturnsTheKeyPressedSinceTheFrameBefore) {
  TrackerDriver driver;
  driver.press("Q");
  driver.frame();
  EXPECT_EQ(driver.tracker.inputTap(), RawInput::ofKey(keyNamed("Q")));
  // Q is still held while W goes down, so only W is new in this frame.
  driver.press("W");
  driver.frame();
  EXPECT_EQ(driver.tracker.inputTap(), RawInput::ofKey(keyNamed("W")));
  driver.frame();
  // A frame with nothing newly pressed gives nullopt even though keys are still held.
  EXPECT_EQ(driver.tracker.inputTap(), std::nullopt);
}

TEST(RawInputCaptureTest, TakesTheEarliestPressedOfSeveralNewKeys) {
  TrackerDriver driver;
  driver.frame();
  // Both keys become new in the same frame, and the one pressed first wins.
  driver.press("F5");
  driver.press("A");
  driver.frame();
  EXPECT_EQ(driver.tracker.inputTap(), RawInput::ofKey(keyNamed("F5")));
}

TEST(RawInputCaptureTest, CapturesKeysNoActionUses) {
  TrackerDriver driver;
  // Capture works from the full key table, not from the keys the current assignment binds.
  driver.press("Numpad7");
  driver.frame();
  EXPECT_EQ(driver.tracker.inputTap(), RawInput::ofKey(keyNamed("Numpad7")));
}

TEST(RawInputCaptureTest, ReturnsANewGamepadButtonBeforeANewAxis) {
  TrackerDriver driver;
  driver.pad().buttons[0] = true;
  driver.frame();
  // Button 0 stays held across both frames, so it is not new. Button 7 and axis 3 both become
  // active in the second frame.
  driver.pad().buttons[0] = true;
  driver.pad().buttons[7] = true;
  driver.pad().axes[3] = -0.7;
  driver.frame();
  EXPECT_EQ(driver.tracker.inputTap(), RawInput::ofButton(7));
  // The next frame sees button 7 and the axis still held, so neither is reported again.
  driver.frame();
  EXPECT_EQ(driver.tracker.inputTap(), std::nullopt);
}

TEST(RawInputCaptureTest, ReturnsAnAxisNewlyPastHalfway) {
  TrackerDriver driver;
  // 0.4 is below halfway, so the axis does not count as active.
  driver.pad().axes[1] = 0.4;
  driver.frame();
  EXPECT_EQ(driver.tracker.inputTap(), std::nullopt);
  // The axis's magnitude, 0.6, is past halfway, and crossing in the opposite direction still
  // counts, so the sign does not matter.
  driver.pad().axes[1] = -0.6;
  driver.frame();
  EXPECT_EQ(driver.tracker.inputTap(), RawInput::ofAxis(1));
}

TEST(RawInputCaptureTest, KeysComeBeforeGamepadsAndPadsInSlotOrder) {
  TrackerDriver driver;
  driver.frame();
  // Pad 2 is set before pad 1, yet pad 1's button is reported, so order comes from slot number and
  // not from when an input changed.
  driver.pad(2).buttons[3] = true;
  driver.pad(1).buttons[4] = true;
  driver.frame();
  EXPECT_EQ(driver.tracker.inputTap(), RawInput::ofButton(4));
  driver.press("Z");
  driver.frame();
  EXPECT_EQ(driver.tracker.inputTap(), RawInput::ofKey(keyNamed("Z")));
}

}  // namespace
}  // namespace twinnel::input
