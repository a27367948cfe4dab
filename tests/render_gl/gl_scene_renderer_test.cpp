/*
 * Draws sprites, rectangles and masks with GlSceneRenderer into textures and to the screen, then
 * checks the pixels read back. It checks mirroring, tint and origin shift, draw-call batching,
 * nested and inverse masks, and clearing the screen with the top row first. Each test makes the
 * shared GL context in SetUp before its renderer exists.
 */
#include "render/gl/gl_scene_renderer.h"

#include <gtest/gtest.h>

#include <string>

#include "render/scene/sprite.h"
#include "render_gl/gl_context.h"

namespace twinnel::render {
namespace {

class GlSceneRendering : public ::testing::Test {
 protected:
  // The renderer is built inside each test body, after SetUp, so the context is already current.
  void SetUp() override { ensureGlContext(); }
};

// A 4 x 2 picture: left half red, right half opaque blue, bottom right row half-transparent.
RgbaImage twoColourPicture() {
  RgbaImage image(4, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) image.set(x, y, x < 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255});
  }
  return image;
}

// The frame spans the whole texture from its default corner.
TextureFrame wholeFrameOf(const GlTexture& texture) {
  TextureFrame frame;
  frame.texture = texture.ref();
  frame.width = texture.width();
  frame.height = texture.height();
  return frame;
}

// plain covers x 1..4 and y 1..2: red at 1..2 and blue at 3..4, hence blue at (4, 2). The mirrored
// sprite at y 3..4 puts blue first. Tint 0x80 scales 255 to 128.
TEST_F(GlSceneRendering, BakesSpritesPixelExactWithMirroringTintAndOrigin) {
  GlSceneRenderer renderer;
  const GlTexture picture(twoColourPicture());
  SceneNode root;
  Sprite& plain = root.emplaceChild<Sprite>(wholeFrameOf(picture));
  plain.position = {1, 1};
  Sprite& mirrored = root.emplaceChild<Sprite>(wholeFrameOf(picture));
  mirrored.position = {1, 3};
  mirrored.frame.flipX = true;
  mirrored.tint = 0x808080;

  const RgbaImage baked = readTexturePixels(renderer.renderToTexture(root, 6, 6, {0, 0}));
  EXPECT_EQ(baked.at(0, 0), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(baked.at(1, 1), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(baked.at(4, 2), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(baked.at(1, 3), (Rgba{0, 0, 128, 255}));  // mirrored: blue comes first, tinted to half
  EXPECT_EQ(baked.at(4, 4), (Rgba{128, 0, 0, 255}));
  EXPECT_EQ(baked.at(5, 5), (Rgba{0, 0, 0, 0}));

  // An origin of (1, 1) shifts the scene so that target pixel (0, 0) shows scene pixel (1, 1).
  const RgbaImage shifted = readTexturePixels(renderer.renderToTexture(root, 6, 6, {1, 1}));
  EXPECT_EQ(shifted.at(0, 0), (Rgba{255, 0, 0, 255}));
}

// The draw-call count is three: one for the 50 sprites on the first texture, one for the
// rectangle, and one for the sprite on the second texture.
TEST_F(GlSceneRendering, RunsOfOneTextureDrawInOneCall) {
  GlSceneRenderer renderer;
  const GlTexture first(twoColourPicture());
  const GlTexture second(twoColourPicture());
  SceneNode root;
  for (int i = 0; i < 50; ++i) root.emplaceChild<Sprite>(wholeFrameOf(first));
  root.emplaceChild<RectangleShape>(renderer.solid(), 2.0f, 2.0f, 0xffffff);
  root.emplaceChild<Sprite>(wholeFrameOf(second));
  (void)renderer.renderToTexture(root, 8, 8, {0, 0});
  EXPECT_EQ(renderer.lastDrawCalls(), 3);
}

// A row of pixels: which are covered by the drawn colour.
std::string coverageOfRow(const RgbaImage& image, int y) {
  std::string row;
  for (int x = 0; x < image.width; ++x) row += image.at(x, y).a != 0 ? '#' : '.';
  return row;
}

// wide covers x 2..7 and narrow covers x 4..5. Row 0 is clipped to wide. Row 1 is clipped to wide
// and then to outside narrow, leaving 2..3 and 6..7. Row 2 is drawn after both masks and is
// unclipped.
TEST_F(GlSceneRendering, MasksShowContentOnlyInsideTheirShapeOrOutsideItWhenInverseAndNest) {
  GlSceneRenderer renderer;
  SceneNode root;
  // Masks: the middle six pixels, and within that, the middle two.
  RectangleShape& wide = root.emplaceChild<RectangleShape>(renderer.solid(), 6.0f, 2.0f, 0xffffff);
  wide.position = {2, 0};
  wide.visible = false;
  RectangleShape& narrow = root.emplaceChild<RectangleShape>(renderer.solid(), 2.0f, 2.0f, 0xffffff);
  narrow.position = {4, 0};
  narrow.visible = false;

  SceneNode& outer = root.emplaceChild<SceneNode>("outer");
  outer.mask = &wide;
  outer.emplaceChild<RectangleShape>(renderer.solid(), 10.0f, 1.0f, 0xff0000);
  SceneNode& inner = outer.emplaceChild<SceneNode>("inner");
  inner.position = {0, 1};
  inner.mask = &narrow;
  inner.inverseMask = true;
  inner.emplaceChild<RectangleShape>(renderer.solid(), 10.0f, 1.0f, 0x00ff00);
  // Drawn after both masks closed: everywhere again.
  RectangleShape& after = root.emplaceChild<RectangleShape>(renderer.solid(), 10.0f, 1.0f, 0x0000ff);
  after.position = {0, 2};

  const RgbaImage drawn = readTexturePixels(renderer.renderToTexture(root, 10, 3, {0, 0}));
  EXPECT_EQ(coverageOfRow(drawn, 0), "..######..");
  EXPECT_EQ(coverageOfRow(drawn, 1), "..##..##..");
  EXPECT_EQ(coverageOfRow(drawn, 2), "##########");
}

// The clear colour 0x102030 reads back as (0x10, 0x20, 0x30). The one-pixel bar at y = 0 must
// appear in the first row read.
TEST_F(GlSceneRendering, TheScreenIsClearedAndDrawnTopRowFirst) {
  GlSceneRenderer renderer;
  SceneNode root;
  RectangleShape& bar = root.emplaceChild<RectangleShape>(renderer.solid(), 64.0f, 1.0f, 0xffff00);
  bar.position = {0, 0};
  renderer.renderToScreen(root, 64, 64, 0x102030);
  const RgbaImage screen = readScreenPixels(64, 64);
  EXPECT_EQ(screen.at(10, 0), (Rgba{255, 255, 0, 255}));
  EXPECT_EQ(screen.at(10, 1), (Rgba{0x10, 0x20, 0x30, 255}));
}

}  // namespace
}  // namespace twinnel::render
