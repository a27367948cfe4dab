/*
 * Checks kickSlidingItem, which sets a slider's sliding velocity from a touch, and
 * stopSlidingAgainst, which clears it, each driven by a touch built in a MoverRoom. A last test
 * moves a kicked ball step by step until it meets a wall.
 */
#include <gtest/gtest.h>

#include <string>

#include "mover_fixtures.h"

// Kicking balls and sliding blocks into a slide, and stopping them against what lies ahead.

namespace twinnel::sim {
namespace {

using testing::MoverRoom;
using world::ItemType;
using world::Velocity;
using world::Xyz;

// The sliding speed a square kick is expected to give.
constexpr double kKickedSpeed = 0.0625;

// A kicker at x 88.5 is 12 px wide, so it reaches x 100.5, 0.5 px into the slider's -x face; at y
// 111.5 it sits 0.5 px into the +y face, which ends at 112.
struct KickCase {
  const char* name;
  ItemType kicker;
  ItemType slider;
  Xyz kickerAt;  // the slider sits at (100, 100, 0), 12 px each way
  Xyz movement;
  Xyz sliding;
};

class MoverKick : public ::testing::TestWithParam<KickCase> {};

// Whatever the kick, the slide must have no vertical part.
TEST_P(MoverKick, SendsTheSliderAwayAlongTheKickUnlessTheTouchGlances) {
  MoverRoom t;
  t.add("slider", GetParam().slider, {100, 100, 0, 12, 12, 12});
  t.setVelocity("slider", Velocity::sliding, {});
  const Xyz& at = GetParam().kickerAt;
  t.add("kicker", GetParam().kicker, {at.x, at.y, at.z, 12, 12, 12});
  kickSlidingItem(t.touch("kicker", "slider", GetParam().movement));
  const Xyz& sliding = t.velocity("slider", Velocity::sliding);
  EXPECT_NEAR(sliding.x, GetParam().sliding.x, 1e-12);
  EXPECT_NEAR(sliding.y, GetParam().sliding.y, 1e-12);
  EXPECT_EQ(sliding.z, 0);
}

// glancing overlaps on y while moving along x; tooShort moves only 0.00001; floatingText is not
// solid; a pushableBlock is not a slider; each of these must leave the sliding velocity zero.
INSTANTIATE_TEST_SUITE_P(
    Kicks, MoverKick,
    ::testing::Values(KickCase{"squareFromTheLeft", ItemType::block, ItemType::ball, {88.5, 100, 0}, {1, 0, 0},
                               {kKickedSpeed, 0, 0}},
                      KickCase{"squareFromBelow", ItemType::pushableBlock, ItemType::slidingBlock, {100, 111.5, 0},
                               {0, -1, 0}, {0, -kKickedSpeed, 0}},
                      KickCase{"byADoughnut", ItemType::firedDoughnut, ItemType::ball, {88.5, 100, 0}, {1, 0, 0},
                               {kKickedSpeed, 0, 0}},
                      KickCase{"glancing", ItemType::block, ItemType::ball, {95, 88.5, 0}, {1, 0, 0}, {}},
                      KickCase{"tooShort", ItemType::block, ItemType::ball, {88.5, 100, 0}, {0.00001, 0, 0}, {}},
                      KickCase{"byANonSolid", ItemType::floatingText, ItemType::ball, {88.5, 100, 0}, {1, 0, 0}, {}},
                      KickCase{"notASlider", ItemType::block, ItemType::pushableBlock, {88.5, 100, 0}, {1, 0, 0},
                               {}}),
    [](const ::testing::TestParamInfo<KickCase>& caseInfo) { return std::string(caseInfo.param.name); });

// An obstacle box and whether the ball, sliding +x, must stop against it.
struct StopCase {
  const char* name;
  world::Box obstacle;
  bool stops;
};

class MoverSlideStop : public ::testing::TestWithParam<StopCase> {};

// The touch moves the ball +x by 0.5, so only an obstacle on that side counts as ahead.
TEST_P(MoverSlideStop, StopsOnlyAgainstSomethingSolidAhead) {
  MoverRoom t;
  t.addDescribed("ball", ItemType::ball, world::BallConfig{}, {100, 100, 0, 12, 12, 12});
  t.setVelocity("ball", Velocity::sliding, {kKickedSpeed, 0, 0});
  t.add("obstacle", ItemType::block, GetParam().obstacle);
  stopSlidingAgainst(t.touch("ball", "obstacle", {0.5, 0, 0}));
  EXPECT_EQ(t.velocity("ball", Velocity::sliding) == Xyz{}, GetParam().stops);
}

// ahead starts at 111.5, 0.5 px inside the ball's +x face at 112; behind ends at 100.5, inside its
// -x face; beneath has its top 0.1 px above the ball's base.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, MoverSlideStop,
    ::testing::Values(StopCase{"ahead", {111.5, 90, 0, 16, 40, 24}, true},
                      StopCase{"behind", {84.5, 90, 0, 16, 40, 24}, false},
                      StopCase{"beneath", {90, 90, -11.9, 40, 40, 12}, false}),
    [](const ::testing::TestParamInfo<StopCase>& caseInfo) { return std::string(caseInfo.param.name); });

// The wall starts at x 160 and the ball is 12 wide, so the ball must come to rest at x 148 with
// its slide cleared.
TEST(MoverSlideStop, AKickedBallSlidesUntilItMeetsAWall) {
  MoverRoom t;
  t.addDescribed("ball", ItemType::ball, world::BallConfig{}, {100, 100, 0, 12, 12, 12});
  t.addBlock("wall", {160, 0, 0, 16, 300, 24});
  t.setVelocity("ball", Velocity::sliding, {kKickedSpeed, 0, 0});
  for (int step = 0; step < 200; ++step) t.moveByVelocities("ball");
  EXPECT_EQ(t.velocity("ball", Velocity::sliding), Xyz{});
  EXPECT_NEAR(t.box("ball").x, 148, 0.01);
}

}  // namespace
}  // namespace twinnel::sim
