/*
 * Tests ResizeThrottle, which collects window resize events and reports at most one due read per
 * 100 ms interval. The interval starts at the first resize of a burst, and later resizes do not
 * push it back. takeDue returns true once when the interval has passed and clears the pending
 * state, so the next burst starts a new interval.
 */
#include "host/resize_throttle.h"

#include <gtest/gtest.h>

namespace twinnel::host {
namespace {

TEST(ResizeThrottle, NothingIsDueWithoutAResize) {
  ResizeThrottle throttle;
  EXPECT_FALSE(throttle.takeDue(0));
  EXPECT_FALSE(throttle.takeDue(100000));
}

TEST(ResizeThrottle, ABurstIsReadOnceAtTheEndOfItsInterval) {
  ResizeThrottle throttle;
  throttle.noteResize(1000);
  throttle.noteResize(1030);
  EXPECT_FALSE(throttle.takeDue(1050));
  throttle.noteResize(1090);
  EXPECT_FALSE(throttle.takeDue(1099));
  // Due at 1100 because the interval counts from the resize at 1000; the resizes at 1030 and 1090
  // do not delay it.
  EXPECT_TRUE(throttle.takeDue(1100));
  EXPECT_FALSE(throttle.takeDue(1101));
  EXPECT_FALSE(throttle.takeDue(5000));
}

TEST(ResizeThrottle, ALongBurstIsReadAtMostOncePerInterval) {
  ResizeThrottle throttle;
  int reads = 0;
  for (std::uint64_t now = 0; now < 1000; now += 10) {
    throttle.noteResize(now);
    if (throttle.takeDue(now)) ++reads;
  }
  // Resizes every 10 ms from 0 to 990 become due at 100, 200 and so on up to 900, which is 9
  // reads. The loop ends before 1000.
  EXPECT_EQ(reads, 9);
}

TEST(ResizeThrottle, TheNextBurstStartsAFreshInterval) {
  ResizeThrottle throttle;
  throttle.noteResize(0);
  EXPECT_TRUE(throttle.takeDue(100));
  throttle.noteResize(500);
  EXPECT_FALSE(throttle.takeDue(550));
  EXPECT_TRUE(throttle.takeDue(600));
}

}  // namespace
}  // namespace twinnel::host
