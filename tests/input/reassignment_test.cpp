/*
 * Tests capturing new bindings for one action. assignInputStart opens an AssigningInput for the
 * action. inputAddedDuringAssignment adds each distinct raw input, accepting axes only for
 * movement actions. doneAssigningInput writes the result into the stored assignment, starting from
 * Default when nothing is stored, and clears the capture. Calling either of the last two with no
 * capture open throws Error with fixed messages.
 */
#include "input/reassignment.h"

#include <gtest/gtest.h>

#include "input/presets.h"
#include "world/error.h"

namespace twinnel::input {
namespace {

// Wraps the start in an optional, because the add and done functions take the capture as an
// optional that done resets.
std::optional<AssigningInput> assigning(Action action) { return assignInputStart(action); }

TEST(ReassignmentTest, StartsWithNothingCaptured) {
  // A new capture holds the action with empty presses and an empty axis list.
  EXPECT_EQ(assignInputStart(Action::fire), (AssigningInput{Action::fire, {}, {}}));
}

TEST(ReassignmentTest, CollectsEachInputOnce) {
  auto capture = assigning(Action::fire);
  inputAddedDuringAssignment(capture, RawInput::ofKey(keyNamed("Q")));
  inputAddedDuringAssignment(capture, RawInput::ofKey(keyNamed("Q")));
  inputAddedDuringAssignment(capture, RawInput::ofButton(2));
  inputAddedDuringAssignment(capture, RawInput::ofButton(2));
  // Repeating a key or a button does not add it twice, so each input is recorded once in arrival
  // order.
  EXPECT_EQ(capture->presses, (ActionPresses{{keyNamed("Q")}, {2}}));
}

TEST(ReassignmentTest, AcceptsAxesOnlyForMovement) {
  auto fire = assigning(Action::fire);
  inputAddedDuringAssignment(fire, RawInput::ofAxis(0));
  // Fire is not a movement action, so an axis input is dropped silently rather than raising an
  // error.
  EXPECT_TRUE(fire->axes.empty());
  auto left = assigning(Action::left);
  inputAddedDuringAssignment(left, RawInput::ofAxis(0));
  EXPECT_EQ(left->axes, std::vector<GamepadIndex>{0});
}

TEST(ReassignmentTest, ReplacesTheActionsPressesStartingFromTheDefault) {
  auto capture = assigning(Action::fire);
  inputAddedDuringAssignment(capture, RawInput::ofKey(keyNamed("Q")));
  std::optional<InputAssignment> stored;
  // stored starts empty, so the result is the Default assignment with only fire's presses
  // replaced.
  doneAssigningInput(capture, stored);
  // Finishing resets the capture, so a later add or done would throw.
  EXPECT_FALSE(capture);
  ASSERT_TRUE(stored);
  InputAssignment expected = defaultInputAssignment();
  // The whole presses entry is replaced: fire's default button 1 is gone, not merged with the new
  // key.
  pressesOf(expected, Action::fire) = {{keyNamed("Q")}, {}};
  EXPECT_EQ(*stored, expected);
}

TEST(ReassignmentTest, CapturingNothingChangesNothing) {
  auto capture = assigning(Action::left);
  std::optional<InputAssignment> stored = presetNamed("WASD")->assignment;
  // An empty capture leaves the stored WASD assignment exactly as it was, rather than clearing the
  // action's bindings.
  doneAssigningInput(capture, stored);
  EXPECT_EQ(*stored, presetNamed("WASD")->assignment);
  EXPECT_FALSE(capture);
}

TEST(ReassignmentTest, ADirectionGivenOnlyKeysLosesItsStickAxis) {
  auto capture = assigning(Action::left);
  inputAddedDuringAssignment(capture, RawInput::ofKey(keyNamed("J")));
  std::optional<InputAssignment> stored;
  doneAssigningInput(capture, stored);
  // left is on the x axis, and a capture with keys but no axis empties axes.x, while y keeps its
  // default {1}.
  EXPECT_TRUE(stored->axes.x.empty());
  EXPECT_EQ(stored->axes.y, std::vector<GamepadIndex>{1});
}

TEST(ReassignmentTest, ADirectionGivenAnAxisReplacesItsAxisList) {
  auto capture = assigning(Action::towards);
  inputAddedDuringAssignment(capture, RawInput::ofAxis(5));
  std::optional<InputAssignment> stored;
  doneAssigningInput(capture, stored);
  // towards maps to the y axis, so capturing axis 5 makes axes.y exactly {5} instead of adding it
  // to the default.
  EXPECT_EQ(stored->axes.y, std::vector<GamepadIndex>{5});
  // Only an axis was captured, so towards keeps no keys or buttons: its presses are replaced by an
  // empty entry.
  EXPECT_EQ(pressesOf(*stored, Action::towards), ActionPresses{});
}

TEST(ReassignmentTest, MisuseFailsWithTheStoresMessages) {
  std::optional<AssigningInput> none;
  std::optional<InputAssignment> stored;
  try {
    inputAddedDuringAssignment(none, RawInput::ofButton(0));
    FAIL();
  } catch (const Error& error) {
    // Adding with no capture open throws with this exact message text.
    EXPECT_EQ(error.message(), "reducer called while not assigning keys");
  }
  try {
    doneAssigningInput(none, stored);
    FAIL();
  } catch (const Error& error) {
    // Finishing with no capture open throws a different message from adding, so the two misuses
    // can be told apart.
    EXPECT_EQ(error.message(), "illegal action for state");
  }
}

}  // namespace
}  // namespace twinnel::input
