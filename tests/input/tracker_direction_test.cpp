/*
 * Checks how InputStateTracker turns arrow keys, sticks and the on-screen joystick into its
 * direction and look vectors. Each test drives a TrackerDriver frame by frame, 16 ms apart by
 * default, and reads the vectors after the snapshots. In the world frame +x is left, −x is right
 * and +y is away; a stick pushed right reads −x and a stick pushed up reads +y. The tests cover
 * eight-way timing, four-way choice of direction, analogue stick dead zone, snapping and clamping,
 * screen-relative rotation, and the look shift that sends direction input to the look vector
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "input/input_state_tracker.h"
#include "tracker_test_support.h"
#include "world/geometry/printing.h"

namespace twinnel::input {
namespace {

using testing::TrackerDriver;
using world::Xyz;

// Half of √2 is the length of each component of a unit diagonal.
constexpr double kHalfRoot2 = std::numbers::sqrt2 / 2;
constexpr Xyz kZero{0, 0, 0};
constexpr Xyz kLeft{1, 0, 0};
constexpr Xyz kAway{0, 1, 0};
constexpr Xyz kRight{-1, 0, 0};
// kAwayLeft and kAwayRight are unit vectors, so a result that matches them must have been
// normalised or clamped.
constexpr Xyz kAwayLeft{kHalfRoot2, kHalfRoot2, 0};
constexpr Xyz kAwayRight{-kHalfRoot2, kHalfRoot2, 0};

::testing::AssertionResult near(const Xyz& actual, const Xyz& expected) {
  // x and y may differ by up to 1e-9 to absorb rounding from normalising, but z is compared
  // exactly because every expected vector here has z equal to 0.
  if (std::abs(actual.x - expected.x) < 1e-9 && std::abs(actual.y - expected.y) < 1e-9 && actual.z == expected.z) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// The settings are set before the first frame so that the tracker takes the mode in with an empty
// snapshot, before any key in the test is pressed.
TrackerDriver driverIn(InputDirectionMode mode, DirectionsRelativeTo relativeTo = kDefaultDirectionsRelativeTo) {
  TrackerDriver driver;
  driver.settings.directionMode = mode;
  driver.settings.directionsRelativeTo = relativeTo;
  driver.frame();
  return driver;
}

// The direction vectors of the next frames.
std::vector<Xyz> vectorsOver(TrackerDriver& driver, int frames) {
  std::vector<Xyz> vectors;
  for (int i = 0; i < frames; ++i) {
    driver.frame();
    vectors.push_back(driver.tracker.directionVector());
  }
  return vectors;
}

// The moving variable counts the leading frames that read zero before the first non-zero vector.
// At 16 ms a frame the bounds 45 ≤ moving·16 ≤ 77 allow only 3 or 4 waiting frames. Every frame
// after that must already be fully away, with no partial step in between.
TEST(EightWayTest, ASinglePressWaitsOutTheHistoryThenMoves) {
  TrackerDriver driver = driverIn(InputDirectionMode::eightWay);
  driver.press("ArrowUp");
  const std::vector<Xyz> vectors = vectorsOver(driver, 8);
  EXPECT_TRUE(near(vectors.front(), kZero));
  EXPECT_TRUE(near(vectors.back(), kAway));
  std::size_t moving = 0;
  while (moving < vectors.size() && vectors[moving] == kZero) ++moving;
  for (std::size_t i = moving; i < vectors.size(); ++i) EXPECT_TRUE(near(vectors[i], kAway)) << "frame " << i;
  // Some 45 ms of history must pass with the key held, and not much more.
  EXPECT_GE(moving * 16, 45U);
  EXPECT_LE(moving * 16, 45U + 2 * 16);
}

// Left arrives one frame after Up, inside the waiting history, so no frame may show Up alone. Each
// vector is either zero or the finished diagonal.
TEST(EightWayTest, TwoKeysPressedCloseTogetherMakeACleanDiagonal) {
  TrackerDriver driver = driverIn(InputDirectionMode::eightWay);
  driver.press("ArrowUp");
  driver.frame();
  driver.press("ArrowLeft");
  for (const Xyz& vector : vectorsOver(driver, 8)) {
    EXPECT_TRUE(vector == kZero || near(vector, kAwayLeft)) << vector;
  }
  EXPECT_TRUE(near(driver.tracker.directionVector(), kAwayLeft));
}

// After Up is released, the two frames that follow must still read diagonal. Only once Left is
// also up does the vector fall to zero within two frames.
TEST(EightWayTest, ADiagonalReleasedAFewFramesApartStaysDiagonalUntilBothAreUp) {
  TrackerDriver driver = driverIn(InputDirectionMode::eightWay);
  driver.press("ArrowUp");
  driver.press("ArrowLeft");
  driver.frames(8);
  ASSERT_TRUE(near(driver.tracker.directionVector(), kAwayLeft));
  driver.release("ArrowUp");
  for (const Xyz& vector : vectorsOver(driver, 2)) EXPECT_TRUE(near(vector, kAwayLeft));
  driver.release("ArrowLeft");
  driver.frames(2);
  EXPECT_TRUE(near(driver.tracker.directionVector(), kZero));
}

// With C held, the left arrow moves nothing and steers the look vector to the left instead.
TEST(EightWayTest, LookShiftStopsMovementAndSteersTheLookInstead) {
  TrackerDriver driver = driverIn(InputDirectionMode::eightWay);
  driver.press("C");
  driver.press("ArrowLeft");
  driver.frames(8);
  EXPECT_TRUE(near(driver.tracker.directionVector(), kZero));
  EXPECT_TRUE(near(driver.tracker.lookVector(), kLeft));
}

// In four-way mode the newest key wins: Up overrides the held Left. The extra frame checks that
// Left does not take over again while Up is still held. Releasing Up brings back Left, which was
// never released.
TEST(FourWayTest, ANewPressWinsAndLettingGoReturnsToTheKeyStillHeld) {
  TrackerDriver driver = driverIn(InputDirectionMode::fourWay);
  driver.press("ArrowLeft");
  driver.frames(2);
  EXPECT_TRUE(near(driver.tracker.directionVector(), kLeft));
  driver.press("ArrowUp");
  driver.frames(2);
  EXPECT_TRUE(near(driver.tracker.directionVector(), kAway));
  driver.frame();
  EXPECT_TRUE(near(driver.tracker.directionVector(), kAway));
  driver.release("ArrowUp");
  driver.frames(2);
  EXPECT_TRUE(near(driver.tracker.directionVector(), kLeft));
}

// Right, pressed last, wins at first. It must stay chosen through five more frames of both keys
// held, with no flip back to Left.
TEST(FourWayTest, OppositeDirectionsHeldTogetherKeepThePreviousDirection) {
  TrackerDriver driver = driverIn(InputDirectionMode::fourWay);
  driver.press("ArrowLeft");
  driver.frames(3);
  driver.press("ArrowRight");
  driver.frames(2);
  ASSERT_TRUE(near(driver.tracker.directionVector(), kRight));
  driver.frames(5);
  EXPECT_TRUE(near(driver.tracker.directionVector(), kRight));
}

// World-relative settings keep the stick from being rotated. x = −0.9 outweighs y = −0.3, so the
// vector snaps fully to left, with no away part and full length.
TEST(FourWayTest, ADiagonalStickSnapsToOneDirection) {
  TrackerDriver driver = driverIn(InputDirectionMode::fourWay, DirectionsRelativeTo::world);
  driver.pad().axes[0] = -0.9;
  driver.pad().axes[1] = -0.3;
  driver.frames(2);
  EXPECT_TRUE(near(driver.tracker.directionVector(), kLeft));
}

// One stick case. name becomes the test suffix and must therefore be unique. stickX and stickY go
// to pad axes 0 and 1.
struct StickDirectionCase {
  const char* name;
  InputDirectionMode mode;
  DirectionsRelativeTo relativeTo;
  double stickX;
  double stickY;
  Xyz expected;
};

void PrintTo(const StickDirectionCase& stick, std::ostream* out) { *out << stick.name; }

class StickDirectionTest : public ::testing::TestWithParam<StickDirectionCase> {};

// Two frames let the stick reading pass through the tracker before the vector is read.
TEST_P(StickDirectionTest, TheLeftStickMoves) {
  TrackerDriver driver = driverIn(GetParam().mode, GetParam().relativeTo);
  driver.pad().axes[0] = GetParam().stickX;
  driver.pad().axes[1] = GetParam().stickY;
  driver.frames(2);
  EXPECT_TRUE(near(driver.tracker.directionVector(), GetParam().expected));
}

// The angles are 10° and 16° off the x axis, so the snapping threshold lies between them. In the
// snap case the stick length, 0.5·hypot(1, tan 10°) ≈ 0.508, is kept and put wholly on the axis.
// In the other case the vector is only mirrored into the world frame.
const double kSnapOff = std::tan(10 * std::numbers::pi / 180);
const double kNoSnapOff = std::tan(16 * std::numbers::pi / 180);

// The dead-zone cases show that 0.15 reads as zero while 0.21 passes through as exactly 0.21, with
// no rescaling. The 0.6 case shows that a stick past its press threshold is not counted a second
// time as a key direction. Eight-way turns even a 0.4 push into a unit vector. A (1, 1) stick of
// length √2 is clamped to length 1.
INSTANTIATE_TEST_SUITE_P(
    Sticks, StickDirectionTest,
    ::testing::Values(
        StickDirectionCase{"InsideTheDeadZone", InputDirectionMode::analogue, DirectionsRelativeTo::world, 0.15, 0, kZero},
        StickDirectionCase{"JustOutsideTheDeadZone", InputDirectionMode::analogue, DirectionsRelativeTo::world, 0.21, 0,
                  {-0.21, 0, 0}},
        StickDirectionCase{"PartlyDeflectedCountsOnceNotAsAPressToo", InputDirectionMode::analogue,
                  DirectionsRelativeTo::world, 0.6, 0, {-0.6, 0, 0}},
        StickDirectionCase{"FullyDeflectedIsFullSpeed", InputDirectionMode::analogue, DirectionsRelativeTo::world, 0, -1,
                  kAway},
        StickDirectionCase{"ScreenRightIsAwayRightWhenMixed", InputDirectionMode::analogue, DirectionsRelativeTo::mixed, 1, 0,
                  kAwayRight},
        StickDirectionCase{"ScreenRightIsAwayRightOnScreen", InputDirectionMode::eightWay, DirectionsRelativeTo::screen, 1, 0,
                  kAwayRight},
        StickDirectionCase{"ScreenRightIsRightInTheWorld", InputDirectionMode::eightWay, DirectionsRelativeTo::world, 1, 0,
                  kRight},
        StickDirectionCase{"EightWayNormalisesPartDeflection", InputDirectionMode::eightWay, DirectionsRelativeTo::mixed, 0.4,
                  0, kAwayRight},
        StickDirectionCase{"CloseToAnAxisSnapsToIt", InputDirectionMode::analogue, DirectionsRelativeTo::world, -0.5,
                  -0.5 * kSnapOff, {0.5 * std::hypot(1, kSnapOff), 0, 0}},
        StickDirectionCase{"FurtherFromAnAxisStaysAsItIs", InputDirectionMode::analogue, DirectionsRelativeTo::world, -0.5,
                  -0.5 * kNoSnapOff, {0.5, 0.5 * kNoSnapOff, 0}},
        StickDirectionCase{"BeyondUnitLengthIsClamped", InputDirectionMode::analogue, DirectionsRelativeTo::world, 1, 1,
                  {-kHalfRoot2, -kHalfRoot2, 0}}),
    [](const ::testing::TestParamInfo<StickDirectionCase>& caseInfo) { return std::string(caseInfo.param.name); });

// One case for arrow keys under each DirectionsRelativeTo value, with the vector expected after
// holding the right arrow.
struct KeyRelativeCase {
  const char* name;
  DirectionsRelativeTo relativeTo;
  Xyz expected;
};

void PrintTo(const KeyRelativeCase& keys, std::ostream* out) { *out << keys.name; }

class KeyRelativeTest : public ::testing::TestWithParam<KeyRelativeCase> {};

// Eight frames outlast the eight-way waiting history, so the vector is read after it has settled.
TEST_P(KeyRelativeTest, ArrowKeysFollowTheWorldUnlessScreenRelative) {
  TrackerDriver driver = driverIn(InputDirectionMode::eightWay, GetParam().relativeTo);
  driver.press("ArrowRight");
  driver.frames(8);
  EXPECT_TRUE(near(driver.tracker.directionVector(), GetParam().expected));
}

// Mixed leaves arrow keys in the world frame, as world does. Only screen rotates the right arrow
// to away-right, whereas the stick cases above show mixed rotating the stick.
INSTANTIATE_TEST_SUITE_P(Keys, KeyRelativeTest,
                         ::testing::Values(KeyRelativeCase{"World", DirectionsRelativeTo::world, kRight},
                                           KeyRelativeCase{"Mixed", DirectionsRelativeTo::mixed, kRight},
                                           KeyRelativeCase{"Screen", DirectionsRelativeTo::screen, kAwayRight}),
                         [](const ::testing::TestParamInfo<KeyRelativeCase>& caseInfo) {
                           return std::string(caseInfo.param.name);
                         });

// The on-screen vector {0.3, 0, 0} passes through unchanged in analogue mode. {2, 0, 0} is clamped
// to length 1.
TEST(DirectionTest, TheOnScreenJoystickAddsToTheOtherSources) {
  TrackerDriver driver = driverIn(InputDirectionMode::analogue);
  driver.tracker.hudInputState().directionVector = {0.3, 0, 0};
  driver.frame();
  EXPECT_TRUE(near(driver.tracker.directionVector(), {0.3, 0, 0}));
  driver.tracker.hudInputState().directionVector = {2, 0, 0};
  driver.frame();
  EXPECT_TRUE(near(driver.tracker.directionVector(), kLeft));
}

TEST(LookTest, LookKeysAndTheRightStickAddUpToAtMostLengthOne) {
  TrackerDriver driver;
  driver.press("I");
  driver.frames(2);
  EXPECT_TRUE(near(driver.tracker.lookVector(), kAway));
  driver.pad().axes[2] = 1;
  driver.frames(2);
  EXPECT_TRUE(near(driver.tracker.lookVector(), kAwayRight));
  driver.release("I");
  driver.pad().axes[2] = 0.1;
  driver.frames(2);
  EXPECT_TRUE(near(driver.tracker.lookVector(), kZero));
}

// Button 5 is the right shoulder in the standard layout. Without it the left stick at 0.5 only
// moves. With it held, the same reading becomes a look of −0.5 and movement stops.
TEST(LookTest, WhileLookShiftIsHeldTheLeftStickLooksToo) {
  TrackerDriver driver;
  driver.pad().axes[0] = 0.5;
  driver.frames(2);
  EXPECT_TRUE(near(driver.tracker.lookVector(), kZero));
  driver.pad().buttons[5] = true;
  driver.frames(2);
  EXPECT_TRUE(near(driver.tracker.lookVector(), {-0.5, 0, 0}));
  EXPECT_TRUE(near(driver.tracker.directionVector(), kZero));
}

}  // namespace
}  // namespace twinnel::input
