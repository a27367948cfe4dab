/*
 * Checks how updateAppearance animates the moving mechanics: a conveyor's animation speed and
 * sprite direction, a spring's one-shot picture commands, and a rolling deadly ball's alternating
 * frames. The belt and spring fixtures keep their AppearanceScene, item, AppearanceMemory and
 * ItemAppearance across calls, so each update sees what earlier ones left behind; the ball tests
 * build the same parts inline. Tests drive room time, pause and the item's stoodOnBy list, then
 * read appearance.frame or appearance.sprites.
 */
#include <string>

#include <gtest/gtest.h>

#include "appearance_fixtures.h"

namespace twinnel::render {
namespace {

using appearance_fixtures::AppearanceScene;
using appearance_fixtures::itemOf;
using world::ItemType;

// A belt in a room with one rider who can step on and off; the sheet plays belts at 0.5.
struct BeltScene {
  AppearanceScene scene;
  world::LiveItem belt = itemOf(ItemType::conveyor, world::ConveyorConfig{});
  world::ItemHandle rider = world::kNoItem;
  // Memory and appearance persist across speedAt calls, which the coast-down test relies on to
  // carry what earlier updates saw.
  AppearanceMemory memory;
  ItemAppearance appearance;

  BeltScene() {
    // Registers the d0 belt animation with speed 0.5, the value speedAt reports while the belt
    // runs at full speed.
    scene.sheet.animations["conveyor.d0"] = {{"conveyor.d0.1"}, 0.5};
    // Points the belt along +x; the sprite test turns it to −x to get a reversed animation at
    // quarter 0.
    std::get<world::ConveyorPayload>(belt.payload).direction = {1, 0, 0};
    // The rider only needs to be a stored handle; tests push it onto the belt's stoodOnBy to mark
    // the belt ridden.
    rider = scene.room.store(itemOf(ItemType::zozo));
  }

  // Sets room time, runs one update and reads the animation speed; −1 stands for no speed at all,
  // so a missing value fails the tests that expect 0.
  double speedAt(double roomTime) {
    scene.room.roomTime = roomTime;
    updateAppearance(belt, scene.context(), memory, appearance);
    return appearance.frame.animationSpeed.value_or(-1);
  }
};

TEST(ConveyorSpeed, ABeltNeverStoodOnNeverAnimates) {
  BeltScene belt;
  // Even far along in room time an unridden belt stays at speed 0.
  for (const double time : {0.0, 100.0, 5000.0}) EXPECT_EQ(belt.speedAt(time), 0) << time;
}

TEST(ConveyorSpeed, RunsWhileRiddenAndCoastsToAStopOver250Ms) {
  BeltScene belt;
  belt.belt.state.stoodOnBy.push_back(belt.rider);
  EXPECT_DOUBLE_EQ(belt.speedAt(900), 0.5);
  belt.belt.state.stoodOnBy.clear();
  // The first update without a rider still runs at full speed, and the 250 ms coast is timed from
  // here, 1000 ms, reaching 0 at 1250.
  EXPECT_DOUBLE_EQ(belt.speedAt(1000), 0.5);
  // 125 ms into the 250 ms coast the expected factor is 0.75, not the 0.5 a straight-line slowdown
  // would give.
  EXPECT_DOUBLE_EQ(belt.speedAt(1125), 0.5 * 0.75);
  EXPECT_DOUBLE_EQ(belt.speedAt(1250), 0);
  EXPECT_DOUBLE_EQ(belt.speedAt(2000), 0);
}

TEST(ConveyorSpeed, StopsWhilePausedOrDisabled) {
  BeltScene belt;
  // The rider stays on for both checks, so only pausing and then disabling make the speed 0.
  belt.belt.state.stoodOnBy.push_back(belt.rider);
  belt.scene.paused = true;
  EXPECT_EQ(belt.speedAt(10), 0);
  belt.scene.paused = false;
  std::get<world::ConveyorPayload>(belt.belt.payload).disabled = true;
  EXPECT_EQ(belt.speedAt(20), 0);
}

TEST(ConveyorSprites, RunBackwardsWhenTheBeltPointsTowardsTheViewerAndStaggerTheirCells) {
  BeltScene belt;
  std::get<world::ConveyorPayload>(belt.belt.payload).direction = {-1, 0, 0};
  belt.speedAt(0);
  ASSERT_EQ(belt.appearance.sprites.size(), 1u);
  EXPECT_TRUE(belt.appearance.sprites[0].reverse);
  // The belt's sprite carries cellStartEntryStep 3, the step layOutGrid uses to stagger the start
  // entries of grid cells.
  EXPECT_EQ(belt.appearance.sprites[0].cellStartEntryStep, 3);
  // At quarter 2 the same −x belt is no longer drawn reversed.
  belt.scene.quarterIndex = 2;
  belt.speedAt(0);
  EXPECT_FALSE(belt.appearance.sprites[0].reverse);
}

struct SpringScene {
  AppearanceScene scene;
  world::LiveItem spring = itemOf(ItemType::spring, world::SpringConfig{});
  world::ItemHandle rider = world::kNoItem;
  AppearanceMemory memory;
  ItemAppearance appearance;

  SpringScene() { rider = scene.room.store(itemOf(ItemType::viroz)); }

  SpringCommand next() {
    updateAppearance(spring, scene.context(), memory, appearance);
    return appearance.frame.spring;
  }
};

TEST(SpringPlayback, StartsReleasedHoldsCompressedWhileRiddenAndBouncesOnceWhenLeft) {
  SpringScene spring;
  // A fresh spring first shows released, with its sprite set to play once and stop.
  EXPECT_EQ(spring.next(), SpringCommand::showReleased);
  EXPECT_EQ(spring.appearance.sprites[0].playOnce, PlayOnce::andStop);

  spring.spring.state.stoodOnBy.push_back(spring.rider);
  spring.spring.state.stoodOnUntilRoomTime = 100;
  EXPECT_EQ(spring.next(), SpringCommand::showCompressed);
  spring.spring.state.stoodOnUntilRoomTime = 120;
  // Each command is given once: a second ridden update, even with a later stoodOnUntilRoomTime,
  // yields none.
  EXPECT_EQ(spring.next(), SpringCommand::none);

  spring.spring.state.stoodOnBy.clear();
  spring.spring.state.stoodOnUntilRoomTime = 140;
  // Leaving triggers a single bounce, and the next update with nothing changed yields none.
  EXPECT_EQ(spring.next(), SpringCommand::playBounce);
  EXPECT_EQ(spring.next(), SpringCommand::none);
}

TEST(SpringPlayback, JustReleasesWhenTheRiderLeavesWhilePaused) {
  SpringScene spring;
  spring.next();
  spring.spring.state.stoodOnBy.push_back(spring.rider);
  spring.next();
  spring.scene.paused = true;
  spring.spring.state.stoodOnBy.clear();
  spring.spring.state.stoodOnUntilRoomTime = 50;
  // Unlike the unpaused case above, which bounces, a rider leaving during a pause only makes the
  // spring show released.
  EXPECT_EQ(spring.next(), SpringCommand::showReleased);
}

// Rolled 1 px a frame; frames alternate every 8 px.
TEST(RollingBallFrame, AlternatesEvery8PixelsRolled) {
  AppearanceScene scene;
  scene.frameMs = 8;
  world::LiveItem ball = itemOf(ItemType::slidingDeadly, world::SlidingDeadlyConfig{});
  // With frameMs 8, a sliding speed of 0.125 gives 8 × 0.125 = 1 px per update.
  ball.state.vels.set(world::Velocity::sliding, {0, -0.125, 0});
  AppearanceMemory memory;
  ItemAppearance appearance;
  std::string shown;
  for (int frame = 0; frame < 24; ++frame) {
    // Only the first update is expected to return true, including on later updates where the shown
    // picture switches.
    EXPECT_EQ(updateAppearance(ball, scene.context(), memory, appearance), frame == 0);
    // Keeps the last character of the texture id, the frame number.
    shown += appearance.frame.textureOfFirstSprite.back();
  }
  // Update n has rolled n + 1 px, so the picture switches at updates 7, 15 and 23, after 8, 16 and
  // 24 px; hence the first run is seven long.
  EXPECT_EQ(shown, "222222211111111222222221");
}

TEST(RollingBallFrame, MovesOnAFrameForEachQuarterTurnAndStaysWhilePaused) {
  AppearanceScene scene;
  world::LiveItem ball = itemOf(ItemType::slidingDeadly, world::SlidingDeadlyConfig{});
  ball.state.vels.set(world::Velocity::sliding, {1, 0, 0});
  AppearanceMemory memory;
  ItemAppearance appearance;
  // Paused, the ball rolls no further, so only the quarter changes the frame: even quarters show
  // .2, odd ones .1.
  scene.paused = true;
  scene.frameMs = 100;
  for (std::size_t quarter = 0; quarter < 4; ++quarter) {
    scene.quarterIndex = quarter;
    updateAppearance(ball, scene.context(), memory, appearance);
    EXPECT_EQ(appearance.frame.textureOfFirstSprite, quarter % 2 == 0 ? "spikyBall.2" : "spikyBall.1") << quarter;
  }
}

}  // namespace
}  // namespace twinnel::render
