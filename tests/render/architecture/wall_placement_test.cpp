/*
 * Checks how a wall item becomes sprites. Each test builds a wall with itemOf, sets its state box
 * and the scene's quarter, dimming or planet, and reads scene.appearanceOf. The parameterised rows
 * pin each tile's texture, position, pivot and mirroring for several directions and quarters. The
 * later tests cover three things: dark tiles falling back to ordinary ones, moonbase screen
 * animations with start phases, and the doorway-edge sprite labelled wallDoorTransition. That edge
 * disappears once a left-facing wall is added to the room, or when the row ends in a coil.
 */
#include <gtest/gtest.h>

#include "../appearance/appearance_fixtures.h"
#include "world/room/room_operations.h"

namespace twinnel::render {
namespace {

using appearance_fixtures::AppearanceScene;
using appearance_fixtures::itemOf;

// One parameter row gives the wall direction and camera quarter, the box put into the wall's
// state, and the expected sprite for each tile in order. An empty tiles list means the wall must
// draw nothing.
struct PlacedTileRow {
  world::DirectionXy4 direction;
  std::size_t quarter;
  world::Box box;
  // Per tile: the picture, where its pivot lands, which pivot, and whether it is mirrored.
  std::vector<std::tuple<std::string, double, double, double, bool>> tiles;
};

class WallPlacement : public ::testing::TestWithParam<PlacedTileRow> {};

// Every row uses the same two tiles, plain then shield, so sprite order matches tile order. The
// pivot's y is expected to be 56 for every tile, so only its x varies between rows.
TEST_P(WallPlacement, PutsEachTileOnItsBlockOfTheWall) {
  const PlacedTileRow& row = GetParam();
  AppearanceScene scene;
  scene.quarterIndex = row.quarter;
  world::WallConfig config;
  config.direction = row.direction;
  config.tiles = std::vector<world::WallTile>{world::WallTile::plain, world::WallTile::shield};
  world::LiveItem wall = itemOf(world::ItemType::wall, config);
  wall.state.box = row.box;
  const ItemAppearance appearance = scene.appearanceOf(wall);
  // ASSERT rather than EXPECT, so the indexing loop below never reads past the end of the sprite
  // list.
  ASSERT_EQ(appearance.sprites.size(), row.tiles.size());
  for (std::size_t index = 0; index < row.tiles.size(); ++index) {
    const auto& [name, x, y, pivotX, flipped] = row.tiles[index];
    const SpriteDescriptor& sprite = appearance.sprites[index];
    EXPECT_EQ(sprite.textureId, name) << index;
    EXPECT_DOUBLE_EQ(sprite.x, x) << index;
    EXPECT_DOUBLE_EQ(sprite.y, y) << index;
    // Must stop here if there is no pivot, because the next lines dereference it.
    ASSERT_TRUE(sprite.pivot.has_value());
    EXPECT_DOUBLE_EQ(sprite.pivot->x, pivotX) << index;
    EXPECT_DOUBLE_EQ(sprite.pivot->y, 56) << index;
    EXPECT_EQ(sprite.flipX, flipped) << index;
  }
}

// The second tile in each row shows the step between neighbouring blocks. For the away wall in
// quarter 0 it is 16 left and 8 up, and for the left wall in quarter 0 it is 16 right and 8 up.
// For the left wall in quarter 1 and the towards wall in quarter 2 it is 16 right and 8 down.
INSTANTIATE_TEST_SUITE_P(
    Quarters, WallPlacement,
    ::testing::Values(
        // The far wall along x hangs each tile leftwards from its block's near end.
        PlacedTileRow{world::DirectionXy4::away, 0, {0, 64, 0, 32, 16, 9999},
                      {{"ruradorari.wall.plain.d2", 0, 0, 16, false},
                       {"ruradorari.wall.shield.d2", -16, -8, 16, false}}},
        PlacedTileRow{world::DirectionXy4::left, 0, {64, 0, 0, 16, 32, 9999},
                      {{"ruradorari.wall.plain.d0", 0, 0, 0, false}, {"ruradorari.wall.shield.d0", 16, -8, 0, false}}},
        // Turned a quarter, the same wall's run is reversed on screen and its art mirrored.
        PlacedTileRow{world::DirectionXy4::left, 1, {64, 0, 0, 16, 32, 9999},
                      {{"ruradorari.wall.plain.d0", 16, 8, 0, true}, {"ruradorari.wall.shield.d0", 32, 16, 0, true}}},
        // Walls facing the viewer draw nothing.
        PlacedTileRow{world::DirectionXy4::towards, 0, {0, -16, 0, 32, 16, 9999}, {}},
        PlacedTileRow{world::DirectionXy4::away, 1, {0, 64, 0, 32, 16, 9999}, {}},
        // A wall on the room's near side, seen from behind, stands at its box's far face.
        PlacedTileRow{world::DirectionXy4::towards, 2, {0, -16, 0, 32, 16, 9999},
                      {{"ruradorari.wall.plain.d2", 0, 16, 16, false},
                       {"ruradorari.wall.shield.d2", 16, 24, 16, false}}}));

// The sheet's frame table is seeded with only the sarcophagus dark name. So the first tile takes
// the dark frame, and the hieroglyphics tile, which has no dark frame, keeps its ordinary name.
TEST(WallAppearance, UsesTheDarkTilesOfDimmedRoomsWhereTheSheetHasThem) {
  AppearanceScene scene;
  scene.dimmed = true;
  scene.room.planet = world::Planet::egyptus;
  scene.sheet.frames["egyptus.dark.wall.sarcophagus.d2"] = {};
  world::WallConfig config;
  config.direction = world::DirectionXy4::away;
  config.tiles = std::vector<world::WallTile>{world::WallTile::sarcophagus, world::WallTile::hieroglyphics};
  world::LiveItem wall = itemOf(world::ItemType::wall, config);
  wall.state.box = {0, 64, 0, 32, 16, 9999};
  const ItemAppearance appearance = scene.appearanceOf(wall);
  ASSERT_EQ(appearance.sprites.size(), 2u);
  EXPECT_EQ(appearance.sprites[0].textureId, "egyptus.dark.wall.sarcophagus.d2");
  EXPECT_EQ(appearance.sprites[1].textureId, "egyptus.wall.hieroglyphics.d2");
}

// Only the window1 screen animation is registered. The wall's hash of 0.5 becomes the first
// screen's start phase, and the second screen starts at a different phase, so neighbouring screens
// do not run in lockstep.
TEST(WallAppearance, PlaysTheMoonBaseScreensOverWindowsOutOfStep) {
  AppearanceScene scene;
  scene.room.planet = world::Planet::moonbase;
  scene.sheet.animations["moonbase.wall.screen.window1.d2"] = {};
  world::WallConfig config;
  config.direction = world::DirectionXy4::away;
  config.tiles = std::vector<world::WallTile>{world::WallTile::window1, world::WallTile::window1};
  world::LiveItem wall = itemOf(world::ItemType::wall, config);
  wall.hash = 0.5;
  wall.state.box = {0, 64, 0, 32, 16, 9999};
  const ItemAppearance appearance = scene.appearanceOf(wall);
  // Each tile, then its screen; the row ends at a doorway, whose edge comes last.
  ASSERT_EQ(appearance.sprites.size(), 5u);
  // Indexes 1 and 3 are the screens that follow the window tiles at 0 and 2; index 4 is the
  // doorway edge.
  const SpriteDescriptor& first = appearance.sprites[1];
  const SpriteDescriptor& second = appearance.sprites[3];
  EXPECT_EQ(first.animationId, "moonbase.wall.screen.window1.d2");
  // Beside the tile's pivot, up the wall; drawn as is for walls whose art is the away picture.
  EXPECT_DOUBLE_EQ(first.x, -8);
  EXPECT_DOUBLE_EQ(first.y, -23);
  EXPECT_FALSE(first.flipX);
  EXPECT_DOUBLE_EQ(*first.startFramePhase, 0.5);
  // Compared with EXPECT_NEAR because the second phase is computed, and it is matched only to
  // twelve decimals.
  EXPECT_NEAR(*second.startFramePhase, 0.118033988749895, 1e-12);
}

}  // namespace
}  // namespace twinnel::render

namespace twinnel::render {
namespace {

// Builds a wall like the inline setup above but also sets its id, so it can be placed in the
// scene's room next to other walls.
world::LiveItem moonbaseWall(const std::string& id, world::DirectionXy4 direction, const world::Box& box,
                             std::vector<world::WallTile> tiles) {
  world::WallConfig config;
  config.direction = direction;
  config.tiles = std::move(tiles);
  world::LiveItem wall = appearance_fixtures::itemOf(world::ItemType::wall, config);
  wall.id = id;
  wall.state.box = box;
  return wall;
}

// Collects, in draw order, the texture ids of sprites labelled wallDoorTransition. An empty result
// means no doorway edge was drawn.
std::vector<std::string> transitionsOf(const ItemAppearance& appearance) {
  std::vector<std::string> found;
  for (const SpriteDescriptor& sprite : appearance.sprites) {
    if (sprite.label == "wallDoorTransition") found.push_back(sprite.textureId);
  }
  return found;
}

// The same away wall is rendered twice. The second render happens after a left wall is added to
// scene.room, so the result shows that appearanceOf looks at the room's other items.
TEST(MoonbaseWall, ShowsTheDoorwayEdgeOnlyWhereNoWallTurnsTheCorner) {
  AppearanceScene scene;
  scene.room.planet = world::Planet::moonbase;
  const world::LiveItem away = moonbaseWall("away", world::DirectionXy4::away, {0, 64, 0, 32, 16, 9999},
                                            {world::WallTile::window1, world::WallTile::window2});
  EXPECT_EQ(transitionsOf(scene.appearanceOf(away)), std::vector<std::string>{"moonbase.wallDoorTransition.d2"});
  // The wall along the room's other far side reaches the corner beyond the row's last tile.
  world::addItemToRoom(scene.room, moonbaseWall("left", world::DirectionXy4::left, {32, 0, 0, 16, 64, 9999},
                                                {world::WallTile::coil, world::WallTile::coil,
                                                 world::WallTile::coil, world::WallTile::coil}));
  EXPECT_TRUE(transitionsOf(scene.appearanceOf(away)).empty());
}

// The scene is dimmed, so any edge uses the dark name. A row ending in a coil gets no edge, while
// a row ending in window3 after a coil does.
TEST(MoonbaseWall, LeavesCoilsAtARowsEndAlone) {
  AppearanceScene scene;
  scene.room.planet = world::Planet::moonbase;
  scene.dimmed = true;
  const world::LiveItem coils = moonbaseWall("away", world::DirectionXy4::away, {0, 64, 0, 32, 16, 9999},
                                             {world::WallTile::window1, world::WallTile::coil});
  EXPECT_TRUE(transitionsOf(scene.appearanceOf(coils)).empty());
  const world::LiveItem windows = moonbaseWall("away", world::DirectionXy4::away, {0, 64, 0, 32, 16, 9999},
                                               {world::WallTile::coil, world::WallTile::window3});
  EXPECT_EQ(transitionsOf(scene.appearanceOf(windows)),
            std::vector<std::string>{"moonbase.wallDoorTransition.d2.dark"});
}

}  // namespace
}  // namespace twinnel::render
