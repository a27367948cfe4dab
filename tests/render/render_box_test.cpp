/*
 * Checks renderBoxFor, which looks an item up in an extents table by extentsKeyOf. It returns the
 * box the depth sort uses at the current camera quarter, or nullopt when the item falls back on
 * its own box or is left out. A RenderBox holds a size and then an offset from the corner of the
 * item's box, and depthBoxOf adds that offset to the item's position.
 */
#include "render/depth/render_box.h"

#include <gtest/gtest.h>

#include "render/depth/camera_angles.h"
#include "render/depth/standard_render_extents.h"
#include "depth_fixtures.h"
#include "world/geometry/camera_orientation.h"
#include "world/geometry/printing.h"

namespace twinnel::render {
namespace {

using world::DirectionXy4;
using world::Xy;
using world::Xyz;

constexpr Xy kDefaultQuarter{1, 0};
constexpr Xy kHalfTurn{-1, 0};

std::optional<RenderBox> standardRenderBox(const world::LiveItem& item, const Xy& quarter) {
  return renderBoxFor(item, quarter, standardItemRenderExtents());
}

struct ExtentsKeyCase {
  world::LiveItem item;
  std::string key;
};

class ExtentsKeyTest : public ::testing::TestWithParam<ExtentsKeyCase> {};

// A key joins the item type and its style or kind with a dot. A default MoveableDeadlyConfig gives
// the type alone, while a default PickupConfig still yields a kind.
TEST_P(ExtentsKeyTest, NamesTheShapeOfTheSprite) { EXPECT_EQ(extentsKeyOf(GetParam().item), GetParam().key); }

std::vector<ExtentsKeyCase> extentsKeyCases() {
  world::BlockConfig tower;
  tower.style = world::BlockStyle::tower;
  world::MonsterConfig dalek;
  dalek.which = world::MonsterKind::dalek;
  world::SceneryPlayerConfig viroz;
  viroz.which = world::SceneryCharacter::viroz;
  world::MoveableDeadlyConfig fish;
  fish.style = world::MoveableDeadlyStyle::deadFish;
  return {
      {configuredItem("tower", {}, tower), "block.tower"},
      {configuredItem("dalek", {}, dalek), "monster.dalek"},
      {configuredItem("life", {}, world::PickupConfig{}), "pickup.extra-life"},
      {configuredItem("viroz", {}, viroz), "sceneryPlayer.viroz"},
      {configuredItem("fish", {}, fish), "moveableDeadly.deadFish"},
      {configuredItem("plainFish", {}, world::MoveableDeadlyConfig{}), "moveableDeadly"},
      {configuredItem("book", {}, world::SlidingBlockConfig{world::SlidingBlockStyle::book}), "slidingBlock.book"},
      {configuredItem("switch", {}, world::SwitchConfig{}), "switch"},
      {plainItem("zozo", {}, world::ItemType::zozo), "zozo"},
  };
}

INSTANTIATE_TEST_SUITE_P(Types, ExtentsKeyTest, ::testing::ValuesIn(extentsKeyCases()),
                         [](const ::testing::TestParamInfo<ExtentsKeyCase>& testCase) { return testCase.param.item.id; });

TEST(RenderBox, GrowsByTheSpritesOverhangs) {
  const world::LiveItem zozo = plainItem("zozo", {10, 20, 30, 12, 12, 24}, world::ItemType::zozo);
  // The 12 × 12 × 24 body grows to 15 × 15 × 25 and starts 0.5 before the item in x and y, so 2.5
  // of the extra 3 lies past the far end. The item's own position does not appear in the result.
  EXPECT_EQ(standardRenderBox(zozo, kDefaultQuarter), (RenderBox{{15, 15, 25}, {-0.5, -0.5, 0}}));
}

TEST(RenderBox, OverhangsSwapEndsWhereTheCameraReversesAnAxis) {
  const world::LiveItem zozo = plainItem("zozo", {10, 20, 30, 12, 12, 24}, world::ItemType::zozo);
  // After a half turn both offsets become −2.5, which moves the 0.5 to the other end; a quarter
  // turn to {0, 1} reverses only y.
  EXPECT_EQ(standardRenderBox(zozo, kHalfTurn), (RenderBox{{15, 15, 25}, {-2.5, -2.5, 0}}));
  EXPECT_EQ(standardRenderBox(zozo, Xy{0, 1}), (RenderBox{{15, 15, 25}, {-0.5, -2.5, 0}}));
}

TEST(RenderBox, TheOverhangTowardsTheViewerStaysTowardsTheViewer) {
  const world::Box box{0, 0, 0, 12, 12, 12};
  for (const auto& [key, extents] : standardItemRenderExtents()) {
    if (!extents) continue;
    const ItemRenderExtents table{{"ball", extents}};
    for (const Xy& quarter : world::kQuarterOrientations) {
      // For every table entry and every quarter, the growth at the end facing the camera must
      // equal the entry's xNeg or yNeg.
      const NearSides near = nearSidesOf(quarter);
      const world::Box depth = depthBoxOf(box, renderBoxFor(plainItem("ball", box, world::ItemType::ball), quarter, table));
      EXPECT_EQ(near.nearX ? depth.x + depth.xd - (box.x + box.xd) : box.x - depth.x, extents->xNeg) << key;
      EXPECT_EQ(near.nearY ? depth.y + depth.yd - (box.y + box.yd) : box.y - depth.y, extents->yNeg) << key;
      EXPECT_EQ(box.z - depth.z, extents->zNeg) << key;
    }
  }
}

TEST(RenderBox, NoneIsAPointAtTheNearCorner) {
  const world::LiveItem blocker = plainItem("blocker", {0, 0, 0, 32, 24, 9999}, world::ItemType::blocker);
  EXPECT_EQ(standardRenderBox(blocker, kDefaultQuarter), (RenderBox{{0, 0, 0}, {0, 0, 0}}));
  // With zero size the box is a point at the corner nearest the camera: the origin by default, and
  // the 32, 24 corner after a half turn.
  EXPECT_EQ(standardRenderBox(blocker, kHalfTurn), (RenderBox{{0, 0, 0}, {32, 24, 0}}));
}

TEST(RenderBox, ItemsWithoutExtentsUseTheirOwnBox) {
  const world::Box box{1, 2, 3, 16, 16, 12};
  const world::LiveItem block = configuredItem("block", box, world::BlockConfig{});
  EXPECT_EQ(standardRenderBox(block, kDefaultQuarter), std::nullopt);
  EXPECT_EQ(depthBoxOf(box, std::nullopt), box);
  // The offset {−1, 0, 2} moves the corner from {1, 2, 3} to {0, 2, 5}, and the size {4, 5, 6}
  // replaces the item's own.
  EXPECT_EQ(depthBoxOf(box, RenderBox{{4, 5, 6}, {-1, 0, 2}}), (world::Box{0, 2, 5, 4, 5, 6}));
}

TEST(RenderBox, FloorsOrderByTheirTopSlabWidenedUnderDoors) {
  world::LiveItem floor = configuredItem("floor", {0, 0, -12, 64, 48, 12}, world::FloorConfig{});
  // The 12-high floor keeps only its top 10: offset 2 from z −12 puts it at −10 to 0.
  EXPECT_EQ(standardRenderBox(floor, kDefaultQuarter), (RenderBox{{64, 48, 10}, {0, 0, 2}}));
  std::get<world::FloorPayload>(floor.payload).doorExpandedSides = {{1, 0, 0}, {0, -1, 0}};
  // The listed sides stretch x by 0.32 and leave y at 48. The extra length sits at the positive x
  // end by default and at the negative end after a half turn.
  EXPECT_EQ(standardRenderBox(floor, kDefaultQuarter), (RenderBox{{64.32, 48, 10}, {0, 0, 2}}));
  EXPECT_EQ(standardRenderBox(floor, kHalfTurn), (RenderBox{{64.32, 48, 10}, {-0.32, 0, 2}}));
}

struct WallBoxCase {
  DirectionXy4 direction;
  Xy quarter;
  std::optional<RenderBox> box;
};

class WallBoxTest : public ::testing::TestWithParam<WallBoxCase> {};

TEST_P(WallBoxTest, IsAFlatSlabWhereTheArtStands) {
  const auto& [direction, quarter, box] = GetParam();
  EXPECT_EQ(standardRenderBox(wallFacing(direction, {0, 0, 0, 16, 64, 48}), quarter), box);
}

// A wall is a slab with no thickness across its facing axis. One facing right is left out at the
// default quarter, and after a half turn it lies at x 16.
INSTANTIATE_TEST_SUITE_P(
    Sides, WallBoxTest,
    ::testing::Values(WallBoxCase{DirectionXy4::left, kDefaultQuarter, RenderBox{{0, 64, 55.75}, {0, 0, 0}}},
                      WallBoxCase{DirectionXy4::away, kDefaultQuarter, RenderBox{{16, 0, 55.75}, {0, 0, 0}}},
                      WallBoxCase{DirectionXy4::right, kDefaultQuarter, std::nullopt},
                      WallBoxCase{DirectionXy4::right, kHalfTurn, RenderBox{{0, 64, 55.75}, {16, 0, 0}}},
                      WallBoxCase{DirectionXy4::towards, kHalfTurn, RenderBox{{16, 0, 55.75}, {0, 16, 0}}}));

world::LiveItem doorPart(world::ItemType type, DirectionXy4 direction, world::DoorPartPayload payload) {
  world::DoorConfig config;
  config.direction = direction;
  world::LiveItem item = configuredItem("door", {0, 0, 0, 8, 24, 48}, config);
  item.type = type;
  item.payload = payload;
  return item;
}

world::LiveItem frame(world::DoorFramePart part, DirectionXy4 direction = DirectionXy4::away) {
  return doorPart(world::ItemType::doorFrame, direction, {false, part, std::nullopt});
}

TEST(DoorFrameRenderBox, TheLintelSpansBetweenThePosts) {
  // The lintel is 15 long against the 8 × 24 part and starts 1 in along its length. Facing towards
  // moves it 16 along y, and facing left turns its length onto y.
  EXPECT_EQ(standardRenderBox(frame(world::DoorFramePart::top), kDefaultQuarter), (RenderBox{{15, 8, 24}, {1, 0, 0}}));
  EXPECT_EQ(standardRenderBox(frame(world::DoorFramePart::top, DirectionXy4::towards), kDefaultQuarter),
            (RenderBox{{15, 8, 24}, {1, 16, 0}}));
  EXPECT_EQ(standardRenderBox(frame(world::DoorFramePart::top, DirectionXy4::left), kDefaultQuarter),
            (RenderBox{{8, 15, 24}, {0, 1, 0}}));
}

TEST(DoorFrameRenderBox, ThePostOnTheCamerasSideIsWider) {
  EXPECT_EQ(standardRenderBox(frame(world::DoorFramePart::near), kDefaultQuarter), (RenderBox{{9, 8, 48}, {0, 0, 0}}));
  EXPECT_EQ(standardRenderBox(frame(world::DoorFramePart::far), kDefaultQuarter), (RenderBox{{8, 8, 48}, {0, 0, 0}}));
  EXPECT_EQ(standardRenderBox(frame(world::DoorFramePart::near), kHalfTurn), (RenderBox{{8, 8, 48}, {0, 0, 0}}));
  // The post on the camera's side is 9 wide and the other is 8. After a half turn the far post
  // becomes the wide one, and its extra width sits on the negative x side at offset −1.
  EXPECT_EQ(standardRenderBox(frame(world::DoorFramePart::far), kHalfTurn), (RenderBox{{9, 8, 48}, {-1, 0, 0}}));
}

TEST(DoorLegsRenderBox, OnlyLegsOnANearFloorEdgeTakePart) {
  const world::LiveItem nearLegs = doorPart(world::ItemType::doorLegs, DirectionXy4::towards, {true, std::nullopt, 2});
  // Legs whose payload flag is set get a 32 × 8 × 6 box at the default quarter; a half turn or a
  // cleared flag leaves them out.
  EXPECT_EQ(standardRenderBox(nearLegs, kDefaultQuarter), (RenderBox{{32, 8, 6}, {0, 16, 18}}));
  EXPECT_EQ(standardRenderBox(nearLegs, kHalfTurn), std::nullopt);
  const world::LiveItem inside = doorPart(world::ItemType::doorLegs, DirectionXy4::towards, {false, std::nullopt, 2});
  EXPECT_EQ(standardRenderBox(inside, kDefaultQuarter), std::nullopt);
}

}  // namespace
}  // namespace twinnel::render
