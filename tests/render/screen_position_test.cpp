/*
 * Checks how items are placed on screen: snapping a projected point to a grid whose step is one
 * pixel divided by the scale, deciding which items count as static, and the near-corner offset
 * that anchors an item at the corner facing the camera. Items come from the fixture helpers
 * configuredItem and plainItem. The static set matters because static items keep their exact
 * projection while the camera turns, and other items are still snapped. The expected offsets are
 * written as projectToScreen of a world point, so they hold whatever the projection's constants
 * are.
 */
#include "render/depth/screen_position.h"

#include <cmath>

#include <gtest/gtest.h>

#include "render/depth/near_corner_offset.h"
#include "render/depth/projection.h"
#include "depth_fixtures.h"
#include "world/geometry/printing.h"

namespace twinnel::render {
namespace {

using world::Xy;

TEST(SnapToPixelGrid, RoundsToMultiplesOfTheScaleHalvesUp) {
  // Rounding happens on value times scale, with halves going towards plus infinity. So -2.5 gives
  // -2, not -3. At scale 2, 2.3 becomes 4.6, rounds to 5, and comes back as 2.5. 2.2 becomes 4.4,
  // rounds to 4, and gives 2. At scale 4, -0.75 is exactly -3 and is left unchanged.
  EXPECT_EQ(snapToPixelGrid(2.5, 1), 3);
  EXPECT_EQ(snapToPixelGrid(-2.5, 1), -2);
  EXPECT_EQ(snapToPixelGrid(2.3, 2), 2.5);
  EXPECT_EQ(snapToPixelGrid(2.2, 2), 2);
  EXPECT_EQ(snapToPixelGrid(-0.75, 4), -0.75);
}

// Plain blocks, plain portable blocks, walls and scroll pickups are static. A tower style, a drum
// style, a sliding block, a pickup with default settings and a monster are not, so the style or
// the gift decides, and not only the item type.
TEST(StaticSet, HoldsStillSurfacesButNotTheirMovingStyles) {
  EXPECT_TRUE(inStaticSet(wallFacing(world::DirectionXy4::away)));
  EXPECT_TRUE(inStaticSet(configuredItem("b", {}, world::BlockConfig{})));
  world::BlockConfig tower;
  tower.style = world::BlockStyle::tower;
  EXPECT_FALSE(inStaticSet(configuredItem("t", {}, tower)));
  world::PortableBlockConfig drum;
  drum.style = world::PortableBlockStyle::drum;
  EXPECT_FALSE(inStaticSet(configuredItem("d", {}, drum)));
  EXPECT_TRUE(inStaticSet(configuredItem("c", {}, world::PortableBlockConfig{})));
  EXPECT_FALSE(inStaticSet(configuredItem("p", {}, world::SlidingBlockConfig{})));
  world::PickupConfig scroll;
  scroll.gives = world::PickupKind::scroll;
  EXPECT_TRUE(inStaticSet(configuredItem("s", {}, scroll)));
  EXPECT_FALSE(inStaticSet(configuredItem("l", {}, world::PickupConfig{})));
  EXPECT_FALSE(inStaticSet(plainItem("m", {}, world::ItemType::monster)));
}

TEST(ItemScreenPosition, SnapsTheBoxCornerToTheGrid) {
  const world::LiveItem item = plainItem("ball", {0.3, 0, 0, 12, 12, 12}, world::ItemType::ball);
  // At scale 1 the corner's projection rounds to the origin. At scale 4 the grid step is 0.25, so
  // the same point settles one step below zero on both axes instead.
  EXPECT_EQ(itemScreenPosition(item, {1, 0}, 1), (Xy{0, 0}));
  EXPECT_EQ(itemScreenPosition(item, {1, 0}, 4), (Xy{-0.25, -0.25}));
}

TEST(ItemScreenPosition, LeavesStaticItemsUnsnappedMidTurn) {
  // A camera direction between the axes gives fractional projections, which shows whether snapping
  // was skipped.
  const Xy midTurn{0.8, 0.6};
  const world::LiveItem block = configuredItem("b", {0.3, 0, 0, 16, 16, 12}, world::BlockConfig{});
  // The block is static, so its position is exactly the raw projection of its corner. The ball is
  // not static, so at scale 1 its coordinates are whole numbers.
  EXPECT_EQ(itemScreenPosition(block, midTurn, 1), projectToScreen({0.3, 0, 0}, midTurn));
  const world::LiveItem ball = plainItem("ball", {0.3, 0, 0, 12, 12, 12}, world::ItemType::ball);
  const Xy snapped = itemScreenPosition(ball, midTurn, 1);
  EXPECT_EQ(snapped.x, std::floor(snapped.x));
  EXPECT_EQ(snapped.y, std::floor(snapped.y));
}

TEST(NearCornerOffset, IsZeroAtTheDefaultQuarter) {
  const world::LiveItem ball = plainItem("ball", {5, 5, 0, 12, 12, 12}, world::ItemType::ball);
  // At camera direction {1, 0} the offset equals the projection of the origin, so the anchor does
  // not move.
  EXPECT_EQ(nearCornerOffset(ball, {1, 0}), projectToScreen({0, 0, 0}));
}

TEST(NearCornerOffset, MovesToTheCornerOfOneRepeatTheCameraFaces) {
  // Three repeats along x make a box 48 wide, three times 16, while each offset below stays within
  // one 16 by 16 repeat.
  world::BlockConfig row;
  row.times = world::PartialXyz{3, std::nullopt, std::nullopt};
  const world::LiveItem blocks = configuredItem("row", {0, 0, 0, 48, 16, 12}, row);
  // Each camera direction picks a different corner of one repeat: {16, 16} for -x, {0, 16} for +y
  // and {16, 0} for -y.
  EXPECT_EQ(nearCornerOffset(blocks, {-1, 0}), projectToScreen({16, 16, 0}, {-1, 0}));
  EXPECT_EQ(nearCornerOffset(blocks, {0, 1}), projectToScreen({0, 16, 0}, {0, 1}));
  EXPECT_EQ(nearCornerOffset(blocks, {0, -1}), projectToScreen({16, 0, 0}, {0, -1}));
}

TEST(NearCornerOffset, SurfacesThatDrawTheirWholeExtentHaveNone) {
  // These types draw their whole extent, so the anchor never shifts. A character type such as zozo
  // does take the offset.
  for (const auto type : {world::ItemType::floor, world::ItemType::wall, world::ItemType::doorFrame,
                          world::ItemType::doorLegs, world::ItemType::floatingText, world::ItemType::lightBeam}) {
    EXPECT_FALSE(hasNearCornerOffset(type));
  }
  EXPECT_TRUE(hasNearCornerOffset(world::ItemType::zozo));
}

}  // namespace
}  // namespace twinnel::render
