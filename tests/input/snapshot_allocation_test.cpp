#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "input/input_state_tracker.h"
#include "tracker_test_support.h"

// Counts every allocation in this test program, so a test can show that a stretch of code
// allocates nothing.
namespace {
std::size_t allocationCount = 0;
}  // namespace

// GCC 12 sees the replaced operators inlined into library code and wrongly reports a mismatch
// between them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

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
  driver.frames(4);

  const std::size_t before = allocationCount;
  for (int frame = 0; frame < 100; ++frame) {
    driver.frame();
    static_cast<void>(driver.tracker.currentActionPress(Action::jump));
    static_cast<void>(driver.tracker.inputTap());
    driver.tracker.inputWasHandled(Action::carry, 350);
  }
  EXPECT_EQ(allocationCount, before);
}

}  // namespace
}  // namespace twinnel::input
