/*
 * Checks how door pieces are drawn: which frame post a camera quarter shows, the stack of leg
 * pieces under a threshold, and the textures and placement updateAppearance gives door frames and
 * legs. doorPieceOf builds a door item leading to yellowRoom, then replaces its payload with a
 * DoorPartPayload from doorPayload and sets its box. Each test therefore picks the part, edge and
 * height directly. The appearance tests read the resulting sprites' texture ids and screen
 * positions.
 */
#include <gtest/gtest.h>

#include "../appearance/appearance_fixtures.h"
#include "render/architecture/door_layout.h"
#include "world/geometry/direction_vectors.h"

namespace twinnel::render {
namespace {

using appearance_fixtures::AppearanceScene;
using appearance_fixtures::itemOf;

// The payload is assigned after itemOf, which replaces whatever payload the config produced while
// the direction and toRoom stay on the config.
world::LiveItem doorPieceOf(world::ItemType type, world::DirectionXy4 direction, const world::Box& box,
                         world::DoorPartPayload payload) {
  world::DoorConfig config;
  config.direction = direction;
  config.toRoom = "yellowRoom";
  world::LiveItem item = itemOf(type, config);
  item.payload = payload;
  item.state.box = box;
  return item;
}

// Frame parts leave height empty, and legs leave part empty, as the tests below use them.
world::DoorPartPayload doorPayload(bool onFloorEdge, std::optional<world::DoorFramePart> part,
                                   std::optional<double> height) {
  world::DoorPartPayload payload;
  payload.onFloorEdge = onFloorEdge;
  payload.part = part;
  payload.height = height;
  return payload;
}

// One camera quarter, with the frame part asked for and the part expected to be drawn.
struct FramePartRow {
  world::DirectionXy4 direction;
  std::size_t quarter;
  world::DoorFramePart part;
  world::DoorFramePart shown;
};

class FramePartShown : public ::testing::TestWithParam<FramePartRow> {};

TEST_P(FramePartShown, SwapsThePostsWhenTheCameraSeesTheDoorFromItsOtherEnd) {
  const FramePartRow& row = GetParam();
  // The facing comes from the unit vector of the door's direction.
  const SideFacing facing = SideFacing::of(world::unitVectorOf(row.direction));
  EXPECT_EQ(shownFramePart(row.part, facing, world::kQuarterOrientations[row.quarter]), row.shown);
}

// A towards door swaps near for far at quarter 2 but not at 0 or 1, and a left door swaps at
// quarter 1 but not at 0; the top part is unchanged in its row.
INSTANTIATE_TEST_SUITE_P(
    Quarters, FramePartShown,
    ::testing::Values(FramePartRow{world::DirectionXy4::towards, 0, world::DoorFramePart::near, world::DoorFramePart::near},
                      FramePartRow{world::DirectionXy4::towards, 1, world::DoorFramePart::near, world::DoorFramePart::near},
                      FramePartRow{world::DirectionXy4::towards, 2, world::DoorFramePart::near, world::DoorFramePart::far},
                      FramePartRow{world::DirectionXy4::away, 3, world::DoorFramePart::far, world::DoorFramePart::near},
                      FramePartRow{world::DirectionXy4::left, 0, world::DoorFramePart::far, world::DoorFramePart::far},
                      FramePartRow{world::DirectionXy4::left, 1, world::DoorFramePart::far, world::DoorFramePart::near},
                      FramePartRow{world::DirectionXy4::right, 3, world::DoorFramePart::near, world::DoorFramePart::near},
                      FramePartRow{world::DirectionXy4::right, 2, world::DoorFramePart::top, world::DoorFramePart::top}));

struct LegPiecesRow {
  bool nearEdge;
  int height;
  std::vector<std::tuple<std::string, double, int>> pieces;  // name, raised by, cells along the door
};

class LegPieces : public ::testing::TestWithParam<LegPiecesRow> {};

TEST_P(LegPieces, StackPillarsUpToTheThresholdOrFloatItAtANearEdge) {
  const LegPiecesRow& row = GetParam();
  std::vector<std::tuple<std::string, double, int>> pieces;
  // legPieces is given only whether the door is on a near edge and its height in blocks.
  for (const LegPiece& piece : legPieces(row.nearEdge, row.height)) {
    pieces.emplace_back(std::string(piece.name), piece.raisedBy, piece.cellsAlongWidth);
  }
  EXPECT_EQ(pieces, row.pieces);
}

// Off the edge, each piece is raised 12 more than the one below, so height 3 gives base 0, pillars
// 12 and 24 and threshold 36. On a near edge a single floating threshold sits at height × 12 (2
// gives 24), and height 0 gives no pieces.
INSTANTIATE_TEST_SUITE_P(
    Heights, LegPieces,
    ::testing::Values(LegPiecesRow{false, 1, {{"door.legs.base", 0, 1}, {"door.legs.threshold", 12, 1}}},
                      LegPiecesRow{false,
                                   3,
                                   {{"door.legs.base", 0, 1},
                                    {"door.legs.pillar", 12, 1},
                                    {"door.legs.pillar", 24, 1},
                                    {"door.legs.threshold", 36, 1}}},
                      LegPiecesRow{true, 2, {{"door.floatingThreshold", 24, 2}}}, LegPiecesRow{true, 0, {}}));

// A generic near frame on a towards door, so the texture name is door.frame.generic.d0.near plus a
// hue suffix.
TEST(DoorFrameAppearance, ShowsTheHueOfTheRoomTheDoorLeadsTo) {
  AppearanceScene scene;
  scene.room.color.hue = world::Hue::cyan;
  scene.sheet.frames["door.frame.generic.d0.near.hue=yellow"] = {};
  scene.sheet.frames["door.frame.generic.d0.near.hue=cyan"] = {};
  // Maps room names to hues; any unknown room gives no hue.
  const RoomHueLookup hues = [](std::string_view room) -> std::optional<world::Hue> {
    if (room == "yellowRoom") return world::Hue::yellow;
    return std::nullopt;
  };
  AppearanceContext context = scene.context();
  // The context holds only a pointer to the local lookup, which must outlive every update made
  // with this context.
  context.roomHues = &hues;
  const world::LiveItem frame = doorPieceOf(world::ItemType::doorFrame, world::DirectionXy4::towards,
                                         {16, -24, 0, 8, 24, 48}, doorPayload(true, world::DoorFramePart::near, std::nullopt));
  AppearanceMemory memory;
  ItemAppearance appearance;
  updateAppearance(frame, context, memory, appearance);
  ASSERT_EQ(appearance.sprites.size(), 1u);
  EXPECT_EQ(appearance.sprites[0].textureId, "door.frame.generic.d0.near.hue=yellow");
  // A near door's pictures start half a block in from the box's far face.
  EXPECT_DOUBLE_EQ(appearance.sprites[0].x, 16);
  EXPECT_DOUBLE_EQ(appearance.sprites[0].y, -8);
  // Without the campaign's word on it, a door shows the room it is in.
  context.roomHues = nullptr;
  // A fresh memory makes the second update start as empty as the first one did.
  AppearanceMemory fresh;
  updateAppearance(frame, context, fresh, appearance);
  EXPECT_EQ(appearance.sprites[0].textureId, "door.frame.generic.d0.near.hue=cyan");
}

TEST(DoorFrameAppearance, NudgesTheLintelAPixelTowardsThePosts) {
  AppearanceScene scene;
  // A lintel on a left-pointing door is drawn with the d2 texture.
  const world::LiveItem top = doorPieceOf(world::ItemType::doorFrame, world::DirectionXy4::left, {64, 8, 24, 24, 16, 24},
                                       doorPayload(false, world::DoorFramePart::top, std::nullopt));
  const ItemAppearance appearance = scene.appearanceOf(top);
  ASSERT_EQ(appearance.sprites.size(), 1u);
  EXPECT_EQ(appearance.sprites[0].textureId, "door.frame.generic.d2.top");
  // A door along y shows its run along screen x's other diagonal: one pixel right.
  EXPECT_DOUBLE_EQ(appearance.sprites[0].x, 1);
  EXPECT_DOUBLE_EQ(appearance.sprites[0].y, 0);
}

TEST(DoorLegsAppearance, PrefersThePlanetsLegsAndFallsBackToTheGenericOnes) {
  AppearanceScene scene;
  scene.room.planet = world::Planet::moonbase;
  scene.sheet.frames["moonbase.door.legs.base.d2"] = {};
  // Height 2 gives a base, one pillar and a threshold.
  const world::LiveItem legs = doorPieceOf(world::ItemType::doorLegs, world::DirectionXy4::left, {64, 0, 0, 24, 32, 24},
                                        doorPayload(false, std::nullopt, 2));
  const ItemAppearance appearance = scene.appearanceOf(legs);
  std::vector<std::string> names;
  std::vector<double> raises;
  // Each piece falls back on its own: the sheet holds only moonbase's base, so the pillar and
  // threshold take generic names.
  for (const SpriteDescriptor& sprite : appearance.sprites) {
    names.push_back(sprite.textureId);
    // Screen y is raisedBy negated, so raises of 0, 12 and 24 become 0, −12 and −24.
    raises.push_back(sprite.y);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"moonbase.door.legs.base.d2", "generic.door.legs.pillar.d2",
                                             "generic.door.legs.threshold.d2"}));
  EXPECT_EQ(raises, (std::vector<double>{0, -12, -24}));
}

}  // namespace
}  // namespace twinnel::render
