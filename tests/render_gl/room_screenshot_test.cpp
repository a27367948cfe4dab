/*
 * Builds a room holding walls, blocks, a monster, a spring, a pick-up and a switch, and draws it
 * once with the unmodified Debug sheet. The picture is 256 by 224 and is handed to
 * expectLooksAsReviewed under the name debug-fixture-room. The objects are created in order: GL
 * context, renderer, sheet texture, a LoadedSheet from that texture's ref(), room, then view. A
 * change to any item's sprite or placement shows up as changed pixels. Once more than 20 differ,
 * the test fails and leaves the drawn picture in the temporary folder.
 */
#include <gtest/gtest.h>

#include "render/gl/gl_scene_renderer.h"
#include "render/room/room_view.h"
#include "render/sheets/font_label_painter.h"
#include "render/sprites/debug_sprite_sheet.h"
#include "render/sprites/option_sprite_tables.h"
#include "render/sprites/sprite_option_metadata.h"
#include "render/text/game_font_fixture.h"
#include "render_gl/gl_context.h"
#include "render_gl/reference_picture.h"
#include "world/build/build_room.h"
#include "world/geometry/camera_orientation.h"

namespace twinnel::render {
namespace {

// Shapes one item as the JSON buildRoom reads: type, x/y/z position and config.
nlohmann::json placed(const std::string& type, double x, double y, double z, nlohmann::json config) {
  return {{"type", type}, {"position", {{"x", x}, {"y", y}, {"z", z}}}, {"config", std::move(config)}};
}

// A small room with a little of everything: walls on the two far sides, a stack of blocks,
// a monster, a spring, a pick-up and a switch.
world::LiveRoom fixtureRoom() {
  // The same four tiles are used for both far walls.
  const nlohmann::json tiles = {"plain", "shield", "armour", "plain"};
  const nlohmann::json room = {
      {"id", "fixture"},
      {"planet", "ruradorari"},
      {"color", {{"hue", "cyan"}, {"shade", "basic"}}},
      {"items",
       {{"floor", placed("floor", 0, 0, 0, {{"floorType", "standable"}, {"times", {{"x", 4}, {"y", 4}}}})},
        {"wallAway", placed("wall", 0, 4, 0, {{"direction", "away"}, {"tiles", tiles}})},
        {"wallLeft", placed("wall", 4, 0, 0, {{"direction", "left"}, {"tiles", tiles}})},
        {"block", placed("block", 0, 3, 0, {{"style", "artificial"}, {"times", {{"z", 2}}}})},
        {"organic", placed("block", 3, 3, 0, {{"style", "organic"}})},
        {"dalek", placed("monster", 2, 1, 0, {{"which", "dalek"}, {"activated", "on"}, {"movement", "patrol-randomly-diagonal"}})},
        {"spring", placed("spring", 1, 1, 0, nlohmann::json::object())},
        {"crown", placed("pickup", 3, 0, 0, {{"gives", "crown"}, {"planet", "egyptus"}})},
        {"switch", placed("switch", 0, 0, 0, {{"type", "in-room"}, {"modifies", nlohmann::json::array()}})}}}};
  // The room description is held behind a shared pointer to const JSON.
  return world::buildRoom(std::make_shared<const nlohmann::json>(room), {});
}

// To accept a reviewed change, rerun with TWINNEL_UPDATE_REFERENCES set so the stored picture is
// rewritten.
TEST(RoomScreenshot, AFixtureRoomDrawnWithTheDebugSheetMatchesItsReviewedPicture) {
  // Called before the renderer or any texture is constructed.
  ensureGlContext();
  GlSceneRenderer renderer;
  const SpriteTables& tables = spriteTablesFor(metadataFor(SpriteOption{"Debug", false}));
  const GlTexture sheetTexture(debugSpriteSheet(tables, FontLabelPainter(testGameFont())));
  const LoadedSheet sheet(sheetTexture.ref(), tables);
  const world::LiveRoom room = fixtureRoom();
  // Unlike the architecture fixture, no baking sources are passed.
  RoomView view(room, sheet, renderer.solid(), world::kDefaultCameraOrientation);
  view.tick(room, world::kDefaultCameraOrientation, {16, 1, false});

  // The x origin of -128 is half the 256 width, so scene x 0 falls on the middle column.
  expectLooksAsReviewed(readTexturePixels(renderer.renderToTexture(view.root(), 256, 224, {-128, -140})),
                        "debug-fixture-room");
}

}  // namespace
}  // namespace twinnel::render
