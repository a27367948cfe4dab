/*
 * Runs single characters through the whole main loop and measures their motion. It covers walking
 * up to top speed, jump height and timing with and without a spring, terminal fall speed, and how
 * a short tap rounds to a pixel. It also covers repeated jumps while jump is held, pushing a
 * block, and the grace time for a jump after walking off a ledge. Each test builds a one-room game
 * with gameAs, sets controls by hand, steps frames and reads the item's box or velocities. Most
 * tests are parameterised, with the expected numbers in their case lists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "loop_fixtures.h"
#include "world/game_fixtures.h"

// Whole characters in a whole game: the main loop at 60 frames a second, input set by hand.

namespace twinnel::sim {
namespace {

using testing::TestGame;
using world::Velocity;
using world::testing::describedItem;
using world::testing::gameRoom;

using testing::kFrameMs;

// The player item's id is the character's own name, which is how the tests find it with game.item;
// extra items go into the same room.
world::Campaign roomWith(const std::string& which, double z, nlohmann::json extra = nlohmann::json::object()) {
  extra[which] = describedItem("player", 1, 1, z, {{"which", which}});
  return world::testing::campaignOf({gameRoom("start", std::move(extra))});
}

// Only "viroz" sets playAsViroz; any other name leaves it false.
TestGame gameAs(const std::string& which, double z = 0, nlohmann::json extra = nlohmann::json::object()) {
  world::GameOptions options;
  options.playAsViroz = which == "viroz";
  return TestGame(roomWith(which, z, std::move(extra)), options);
}

// Only the walking velocity counts, so gravity is left out; diagonal walking is measured by its
// length.
double horizontalSpeed(const world::LiveItem& item) {
  const world::Xyz& walking = item.state.vels.get(Velocity::walking);
  return std::hypot(walking.x, walking.y);
}

struct WalkCase {
  const char* character;
  double topSpeed;
  double msToTopSpeed;
};

class WalkingUpToSpeed : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkingUpToSpeed, ReachesGroundSpeedAfterTheRunUp) {
  TestGame game = gameAs(GetParam().character);
  game.controls.walk = {0, 1, 0};
  double reachedAt = -1;
  // `time` is the game time at the end of the frame just run; being a running sum of kFrameMs, it
  // carries small rounding error.
  for (double time = kFrameMs; time < 600; time += kFrameMs) {
    game.frame(kFrameMs);
    const double speed = horizontalSpeed(game.item(GetParam().character));
    EXPECT_LE(speed, GetParam().topSpeed + 1e-12);
    // Keeps the first frame at top speed; the 1e-12 slack lets a speed that reached the top up to
    // rounding count.
    if (reachedAt < 0 && speed >= GetParam().topSpeed - 1e-12) reachedAt = time;
  }
  // Reached on the first frame that ends at or after the run-up.
  EXPECT_GE(reachedAt, GetParam().msToTopSpeed - 1e-9);
  EXPECT_LT(reachedAt, GetParam().msToTopSpeed + kFrameMs);
}

// zozo reaches 0.03 px/ms after 200 ms, which is 12 frames, and viroz reaches 0.05 px/ms after
// 1000/3 ms, which is 20 frames. Both run-ups end on a frame boundary, so the window picks exactly
// that frame.
INSTANTIATE_TEST_SUITE_P(CharacterScenario, WalkingUpToSpeed,
                         ::testing::Values(WalkCase{"zozo", 0.03, 200}, WalkCase{"viroz", 0.05, 1000.0 / 3}),
                         [](const auto& testInfo) { return std::string(testInfo.param.character); });

struct JumpCase {
  const char* name;
  const char* character;
  bool onSpring;
  double peakPx;
  double peakMs;
};

class JumpPeak : public ::testing::TestWithParam<JumpCase> {};

TEST_P(JumpPeak, RisesToItsHeightInItsTime) {
  nlohmann::json extra = nlohmann::json::object();
  if (GetParam().onSpring) extra["spring"] = describedItem("spring", 1, 1, 0);
  // On a spring the character starts at z 1 instead of 0; height is measured from that start.
  TestGame game = gameAs(GetParam().character, GetParam().onSpring ? 1 : 0, extra);
  const double startZ = game.item(GetParam().character).box().z;
  // Tapped for one frame and then released, so the run sees a single jump that a held button
  // cannot repeat.
  game.controls.set(PlayAction::jump, Press::tap);
  game.frame(kFrameMs);
  game.controls.set(PlayAction::jump, Press::released);
  double peak = 0;
  double peakAt = 0;
  // Starts at 2*kFrameMs because the tap frame came first; the strict comparison keeps the
  // earliest frame at the highest point.
  for (double time = 2 * kFrameMs; time < 1500; time += kFrameMs) {
    game.frame(kFrameMs);
    const double height = game.item(GetParam().character).box().z - startZ;
    if (height > peak) {
      peak = height;
      peakAt = time;
    }
  }
  // 0.6 px and two frames of slack let the measured peak fall between frames.
  EXPECT_NEAR(peak, GetParam().peakPx, 0.6);
  EXPECT_NEAR(peakAt, GetParam().peakMs, 2 * kFrameMs);
}

INSTANTIATE_TEST_SUITE_P(CharacterScenario, JumpPeak,
                         ::testing::Values(JumpCase{"zozo", "zozo", false, 31.6, 562},
                                           JumpCase{"viroz", "viroz", false, 14.4, 380},
                                           JumpCase{"virozOnASpring", "viroz", true, 25, 500}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct FallCase {
  const char* character;
  double terminalSpeed;
};

class TerminalFall : public ::testing::TestWithParam<FallCase> {};

TEST_P(TerminalFall, FallsNoFasterThanItsTerminalSpeed) {
  // Dropped from z 9 so there is room to speed up; exact equality below means the fall speed is
  // held at the limit, not just approached.
  TestGame game = gameAs(GetParam().character, 9);
  double fastest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    game.frame(kFrameMs);
    // Falling makes the gravity velocity negative, so it is negated to compare speeds.
    fastest = std::max(fastest, -game.item(GetParam().character).state.vels.get(Velocity::gravity).z);
  }
  EXPECT_DOUBLE_EQ(fastest, GetParam().terminalSpeed);
}

INSTANTIATE_TEST_SUITE_P(CharacterScenario, TerminalFall,
                         ::testing::Values(FallCase{"zozo", 0.024}, FallCase{"viroz", 0.072}),
                         [](const auto& testInfo) { return std::string(testInfo.param.character); });

// One frame of walking moves zozo less than a pixel, yet after the key is let go the box ends
// exactly one pixel on, so a tap completes the pixel it began.
TEST(CharacterScenario, AQuickTapMovesExactlyOnePixel) {
  TestGame game = gameAs("zozo");
  const double startX = game.item("zozo").box().x;
  game.controls.walk = {1, 0, 0};
  game.frame(kFrameMs);
  EXPECT_LT(game.item("zozo").box().x - startX, 1) << "still inside the first pixel";
  game.controls.walk = {};
  game.frame(kFrameMs);
  game.frame(kFrameMs);
  EXPECT_EQ(game.item("zozo").box().x, startX + 1);
}

TEST(CharacterScenario, HoldingJumpJumpsAgainOnLanding) {
  // zozo, who jumps straight up: viroz would leap forwards off the small room.
  TestGame game = gameAs("zozo");
  game.controls.set(PlayAction::jump, Press::hold);
  // Landing and taking off again may fall in one frame: count launches, seen as the upward
  // speed growing, which nothing but a launch does.
  int launches = 0;
  double previousRise = 0;
  for (int frame = 0; frame < 300; ++frame) {
    game.frame(kFrameMs);
    // zozo must never sink below the floor at z 0 through any landing.
    EXPECT_GE(game.item("zozo").box().z, 0);
    const double rise = game.item("zozo").state.vels.get(Velocity::gravity).z;
    if (rise > previousRise) ++launches;
    previousRise = rise;
  }
  EXPECT_EQ(launches, 3) << "five seconds hold three jumps of about 1.9 s";
}

TEST(CharacterScenario, PushingABlockGoesAtSixtyPercentOfWalkingSpeed) {
  // The block sits just ahead of zozo along +x, in its walking line.
  TestGame game = gameAs("zozo", 0, {{"block", describedItem("portableBlock", 2, 1, 0, {{"style", "cube"}})}});
  game.controls.walk = {1, 0, 0};
  game.run(300);
  // 300 ms of walking first, so that the measurement starts only once zozo is pushing.
  ASSERT_GT(game.item("block").box().x, 33) << "zozo has reached the block and is pushing";
  const double zozoFrom = game.item("zozo").box().x;
  const double blockFrom = game.item("block").box().x;
  game.run(100);
  // 0.6 × 0.03 px/ms × 100 ms = 1.8 px, and zozo moves with the block at that pace.
  EXPECT_NEAR(game.item("block").box().x - blockFrom, 0.6 * 0.03 * 100, 0.05);
  EXPECT_NEAR(game.item("zozo").box().x - zozoFrom, 0.6 * 0.03 * 100, 0.05);
}

struct GraceCase {
  const char* name;
  double jumpAfterMs;
  bool takesOff;
};

class JumpAfterLeavingAnEdge : public ::testing::TestWithParam<GraceCase> {};

TEST_P(JumpAfterLeavingAnEdge, TakesOffOnlyWithinTheGraceTime) {
  // viroz walks off a block and presses jump a while after leaving it, still in the air.
  TestGame game = gameAs("viroz", 1, {{"ledge", describedItem("block", 1, 1, 0, {{"style", "organic"}})}});
  game.controls.walk = {0, -1, 0};
  double leftAt = -1;
  // `time` is the start of each frame here, and the loop stops at the first frame after which
  // viroz stands on nothing.
  for (double time = 0; time < 1000 && leftAt < 0; time += kFrameMs) {
    game.frame(kFrameMs);
    if (game.item("viroz").free->standingOn == world::kNoItem) leftAt = time;
  }
  ASSERT_GE(leftAt, 0) << "viroz never left the ledge";
  // This run and the tap frame after it last jumpAfterMs in total, counted from the end of the
  // frame in which viroz left the ledge.
  game.run(GetParam().jumpAfterMs - kFrameMs);
  game.controls.set(PlayAction::jump, Press::tap);
  game.frame(kFrameMs);
  // A takeoff shows as the gravity velocity turning upward within the tap frame.
  EXPECT_EQ(game.item("viroz").state.vels.get(Velocity::gravity).z > 0, GetParam().takesOff);
}

// 50 ms after leaving still launches and 120 ms does not, so the grace ends somewhere between.
INSTANTIATE_TEST_SUITE_P(CharacterScenario, JumpAfterLeavingAnEdge,
                         ::testing::Values(GraceCase{"soonAfter", 50, true}, GraceCase{"tooLate", 120, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace twinnel::sim
