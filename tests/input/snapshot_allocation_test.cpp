/*
 * Checks that a warmed-up InputStateTracker allocates no heap memory in steady use. Four frames
 * with analogue direction mode, two held keys, a stick axis and a held button let internal buffers
 * grow first. After that, 100 frames of snapshots, action queries, tap queries and handled-input
 * reports must leave testAllocationsMade unchanged.
 */
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "input/input_state_tracker.h"
#include "tracker_test_support.h"

namespace twinnel::input {
namespace {

using testing::TrackerDriver;

TEST(SnapshotAllocationTest, AWarmTrackerTakesSnapshotsAndAnswersWithoutAllocating) {
  TrackerDriver driver;
  driver.settings.directionMode = InputDirectionMode::analogue;
  driver.press("ArrowUp");
  driver.press("Z");
  driver.pad().axes[0] = 0.7;
  driver.pad().buttons[5] = true;
  // The warm-up frames let every buffer reach its working size, so growth during them is not
  // counted.
  driver.frames(4);

  const long before = testAllocationsMade;
  for (int frame = 0; frame < 100; ++frame) {
    driver.frame();
    // The results are discarded, since only allocations during the calls matter here.
    static_cast<void>(driver.tracker.currentActionPress(Action::jump));
    static_cast<void>(driver.tracker.inputTap());
    driver.tracker.inputWasHandled(Action::carry, 350);
  }
  // Any allocation inside the loop, even a single one in 100 frames, fails the test.
  EXPECT_EQ(testAllocationsMade - before, 0);
}

}  // namespace
}  // namespace twinnel::input
