#include <gtest/gtest.h>

#include <string>

#include "sim/light/mirror_flip.h"
#include "world/room/room_operations.h"
#include "world/room_fixtures.h"

// Touching a mirror flips it once per contact, turning the way the mover swept past its centre.

namespace twinnel::sim {
namespace {

using world::FlipDirection;
using world::ItemHandle;
using world::ItemType;
using world::MirrorOrientation;

// A block-sized mirror at the origin, its centre at (8, 8), and zozo touching it.
struct MirrorTouches {
  world::LiveRoom room;
  ItemHandle mirror = world::addItemToRoom(room, world::testing::makeItem("mirror", ItemType::mirror, {0, 0, 0, 16, 16, 12}));
  ItemHandle zozo = world::addItemToRoom(room, world::testing::makeItem("zozo", ItemType::zozo, {16, 10, 0, 12, 12, 12}));

  void touchAt(double roomTime, const world::Xyz& movement = {-1, 0, 0}) {
    room.roomTime = roomTime;
    flipMirror(Touch{room, zozo, mirror, movement, 10});
  }
  const world::MirrorPayload& state() const { return std::get<world::MirrorPayload>(room.item(mirror).payload); }
};

TEST(MirrorFlip, ATouchFlipsToTheOtherDiagonalAndStartsTheAnimation) {
  MirrorTouches t;
  t.touchAt(1000);
  EXPECT_EQ(t.state().orientation, MirrorOrientation::awayRight);
  EXPECT_EQ(t.state().flippedAtRoomTime, 1000);
  EXPECT_EQ(t.state().lastFlippedAtRoomTime, 1000);
  t.touchAt(2000);
  EXPECT_EQ(t.state().orientation, MirrorOrientation::awayLeft);
  EXPECT_EQ(t.state().flippedAtRoomTime, 2000);
}

TEST(MirrorFlip, ContinuousContactFlipsOnce) {
  MirrorTouches t;
  t.touchAt(1000);
  // Each touch within 100 ms of the one before renews the wait.
  for (const double roomTime : {1050.0, 1140.0, 1230.0}) t.touchAt(roomTime);
  EXPECT_EQ(t.state().orientation, MirrorOrientation::awayRight);
  EXPECT_EQ(t.state().flippedAtRoomTime, 1000);
  EXPECT_EQ(t.state().lastFlippedAtRoomTime, 1230);
  t.touchAt(1330);
  EXPECT_EQ(t.state().orientation, MirrorOrientation::awayLeft);
}

struct SweepCase {
  const char* name;
  world::Xyz moverAt;
  world::Xyz movement;
  FlipDirection expected;
};

class MirrorFlipDirection : public ::testing::TestWithParam<SweepCase> {};

TEST_P(MirrorFlipDirection, FollowsTheSignOfTheSweep) {
  MirrorTouches t;
  world::setItemPosition(t.room, t.zozo, GetParam().moverAt);
  t.touchAt(1000, GetParam().movement);
  EXPECT_EQ(t.state().flipDirection, GetParam().expected);
}

// The overlap's centre against the mirror's centre (8, 8), crossed with the movement.
INSTANTIATE_TEST_SUITE_P(
    Cases, MirrorFlipDirection,
    ::testing::Values(
        // Contact at (16, 13): 8 × 0 - 5 × -1 = 5.
        SweepCase{"fromPlusXAboveCentre", {16, 10, 0}, {-1, 0, 0}, FlipDirection::clockwise},
        // Contact at (16, 3): 8 × 0 - -5 × -1 = -5.
        SweepCase{"fromPlusXBelowCentre", {16, -6, 0}, {-1, 0, 0}, FlipDirection::anticlockwise},
        // Contact at (13, 16): 5 × -1 - 8 × 0 = -5.
        SweepCase{"fromPlusYRightOfCentre", {10, 16, 0}, {0, -1, 0}, FlipDirection::anticlockwise},
        // Contact at (8, 16) dead centre: 0 reads as clockwise.
        SweepCase{"headOn", {2, 16, 0}, {0, -1, 0}, FlipDirection::clockwise}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace twinnel::sim
