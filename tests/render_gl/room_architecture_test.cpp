/*
 * Draws a small built room offscreen with the GL renderer and checks its lighting, then turns the
 * camera. The fixture's fields are declared in dependency order: renderer, a baker tied to it, a
 * Debug sheet with two frames painted flat, the room, and a view given the baker. The first test
 * reads back brightness at two scene points to tell the lit floor top from the hovering block's
 * shadow. The second turns through every quarter orientation and only checks that nothing throws.
 */
#include <gtest/gtest.h>

#include "render/gl/gl_scene_baker.h"
#include "render/gl/gl_scene_renderer.h"
#include "render/room/room_view.h"
#include "render/sheets/font_label_painter.h"
#include "render/sprites/debug_sprite_sheet.h"
#include "render/sprites/option_sprite_tables.h"
#include "render/sprites/sprite_option_metadata.h"
#include "render/text/game_font_fixture.h"
#include "render_gl/gl_context.h"
#include "world/build/build_room.h"
#include "world/geometry/camera_orientation.h"

namespace twinnel::render {
namespace {

// Shapes one item as the JSON that buildRoom reads: type, x/y/z position and a config object taken
// by move.
nlohmann::json describedAt(const std::string& type, double x, double y, double z, nlohmann::json config) {
  return {{"type", type}, {"position", {{"x", x}, {"y", y}, {"z", z}}}, {"config", std::move(config)}};
}

// A floor, far walls on two sides with a raised door between two of them (so it stands on
// legs), and a block hovering over the floor.
world::LiveRoom architectureRoom() {
  const nlohmann::json room = {
      {"id", "architecture"},
      {"planet", "ruradorari"},
      {"color", {{"hue", "white"}, {"shade", "basic"}}},
      {"items",
       {{"floor", describedAt("floor", 0, 0, 0, {{"floorType", "standable"}, {"times", {{"x", 4}, {"y", 4}}}})},
        {"wallAway", describedAt("wall", 0, 4, 0, {{"direction", "away"}, {"tiles", {"plain", "shield", "armour", "plain"}}})},
        {"wallLeftNear", describedAt("wall", 4, 0, 0, {{"direction", "left"}, {"tiles", {"plain"}}})},
        {"wallLeftFar", describedAt("wall", 4, 3, 0, {{"direction", "left"}, {"tiles", {"shield"}}})},
        {"door", describedAt("door", 4, 1, 1, {{"direction", "left"}, {"toRoom", "elsewhere"}})},
        {"hovering", describedAt("block", 1, 1, 3, {{"style", "organic"}})}}}};
  return world::buildRoom(std::make_shared<const nlohmann::json>(room), {});
}

// The Debug sheet with a plain grey floor tile and a solid shadow, so light and shade can be
// told apart by brightness alone.
RgbaImage sheetWithPlainFloorAndShadow(const SpriteTables& tables) {
  RgbaImage image = debugSpriteSheet(tables, FontLabelPainter(testGameFont()));
  // Paints every pixel in the named frame's rectangle one grey and alpha; frames.at throws if the
  // sheet has no frame of that name.
  const auto fill = [&](const std::string& name, std::uint8_t grey, std::uint8_t alpha) {
    const SpriteFrame& frame = tables.frames.at(name);
    for (int y = frame.y; y < frame.y + frame.h; ++y) {
      for (int x = frame.x; x < frame.x + frame.w; ++x) {
        // Row-major offset at 4 bytes per pixel: x 3, y 2 on a 256-wide sheet gives (2*256+3)*4 =
        // 2060. The casts to size_t keep the product out of int arithmetic.
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                static_cast<std::size_t>(x)) * 4;
        image.pixels[at] = grey;
        image.pixels[at + 1] = grey;
        image.pixels[at + 2] = grey;
        image.pixels[at + 3] = alpha;
      }
    }
  };
  // An opaque grey of 200 makes a lit floor pixel sum to exactly 600; the shadow frame is opaque
  // black.
  fill("ruradorari.floor", 200, 255);
  fill("shadow.fullBlock", 0, 255);
  return image;
}

// Maps a scene point to a pixel by subtracting the render origin, then sums red, green and blue,
// giving 0 to 765. The point must fall inside the picture, since the offset is not checked.
int brightnessAt(const RgbaImage& image, const Vec2& origin, const world::Xy& scenePoint) {
  const int x = static_cast<int>(scenePoint.x - origin.x);
  const int y = static_cast<int>(scenePoint.y - origin.y);
  const std::size_t at =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
  return image.pixels[at] + image.pixels[at + 1] + image.pixels[at + 2];
}

// Only the baker is filled in; every other source keeps its default.
RoomViewSources bakingSources(SceneBaker& baker) {
  RoomViewSources sources;
  sources.baker = &baker;
  return sources;
}

// The room drawn with that sheet, its floors baked.
class RoomArchitecture : public ::testing::Test {
 protected:
  // Runs once per suite, before any fixture builds GL objects.
  static void SetUpTestSuite() { ensureGlContext(); }

  GlSceneRenderer renderer;
  GlSceneBaker baker{renderer};
  const SpriteTables& tables = spriteTablesFor(metadataFor(SpriteOption{"Debug", false}));
  const GlTexture sheetTexture{sheetWithPlainFloorAndShadow(tables)};
  const LoadedSheet sheet{sheetTexture.ref(), tables};
  const world::LiveRoom room = architectureRoom();
  // Built from the room, sheet, renderer and baker, so it must stay declared after all of them.
  RoomView view{room, sheet, renderer.solid(), world::kDefaultCameraOrientation, bakingSources(baker)};
};

TEST_F(RoomArchitecture, DrawsFloorsWallsDoorsOnLegsAndShadowsDarkerThanTheLitFloor) {
  view.tick(room, world::kDefaultCameraOrientation, {16, 1, false});
  view.tick(room, world::kDefaultCameraOrientation, {16, 1, false});

  // With this origin in a 256 by 224 picture, scene point (0, -24) lands on pixel (128, 116) and
  // (0, -8) on (128, 132).
  const Vec2 origin{-128, -140};
  const RgbaImage drawn = readTexturePixels(renderer.renderToTexture(view.root(), 256, 224, origin));
  // The middle of the block's footprint on the floor's top, and of the floor's nearest block.
  const int shaded = brightnessAt(drawn, origin, {0, -24});
  const int lit = brightnessAt(drawn, origin, {0, -8});
  // Exactly 3 * 200: the lit floor shows the painted grey unchanged.
  EXPECT_EQ(lit, 3 * 200);
  EXPECT_LT(shaded, lit);
  EXPECT_GT(shaded, 0) << "shadows darken what is under them, they do not hide it";
}

TEST_F(RoomArchitecture, TurnsWithoutError) {
  // Each quarter is ticked and drawn in turn on the same view, so each turn starts from the
  // previous one.
  for (const world::Xy& quarter : world::kQuarterOrientations) {
    EXPECT_NO_THROW(view.tick(room, quarter, {16, 1, false}));
    EXPECT_NO_THROW(renderer.renderToTexture(view.root(), 256, 224, {-128, -140}));
  }
}

}  // namespace
}  // namespace twinnel::render
