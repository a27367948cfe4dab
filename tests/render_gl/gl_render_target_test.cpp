#include "render/gl/gl_render_target.h"

#include <gtest/gtest.h>

#include "render/gl/gl_scene_renderer.h"
#include "render/scene/shapes.h"
#include "render_gl/gl_context.h"
#include "world/error.h"

// The emulated screen is drawn offscreen at the engine upscale, then shown in the window at the
// rest of the scale: both steps keep every emulated pixel a square of whole device pixels.

namespace twinnel::render {
namespace {

class GlRenderTargetDrawing : public ::testing::Test {
 protected:
  void SetUp() override { ensureGlContext(); }
};

constexpr Rgba kBackdrop{0x12, 0x0f, 0x1f, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

// A 4 x 3 emulated screen with one red pixel at (1, 1), drawn 3 times: 12 x 9 device pixels.
RgbaImage drawnScreen(GlSceneRenderer& renderer, GlRenderTarget& target) {
  SceneNode root;
  root.emplaceChild<RectangleShape>(renderer.solid(), 1, 1, 0xff0000).position = {1, 1};
  target.resize(12, 9);
  DrawState base;
  base.scale = {3, 3};
  renderer.renderToTarget(root, target, 0x120f1f, base);
  return readTexturePixels(target.texture());
}

TEST_F(GlRenderTargetDrawing, DrawsTheSceneAtTheEngineUpscaleOverTheBackdrop) {
  GlSceneRenderer renderer;
  GlRenderTarget target;
  const RgbaImage picture = drawnScreen(renderer, target);
  ASSERT_EQ(picture.width, 12);
  ASSERT_EQ(picture.height, 9);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 12; ++x) {
      const bool red = x >= 3 && x < 6 && y >= 3 && y < 6;
      EXPECT_EQ(picture.at(x, y), red ? kRed : kBackdrop) << x << ", " << y;
    }
  }
}

TEST_F(GlRenderTargetDrawing, ShowsThePictureNearestNeighbourInItsAreaWithBlackAround) {
  GlSceneRenderer renderer;
  GlRenderTarget target;
  (void)drawnScreen(renderer, target);
  // Twice more when shown: every emulated pixel becomes 6 x 6 device pixels.
  renderer.presentToScreen(target.texture(), 64, 64, ShownArea{5, 7, 24, 18});
  const RgbaImage screen = readScreenPixels(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool inside = x >= 5 && x < 29 && y >= 7 && y < 25;
      const bool red = x >= 11 && x < 17 && y >= 13 && y < 19;
      EXPECT_EQ(screen.at(x, y), !inside ? kBlack : red ? kRed : kBackdrop) << x << ", " << y;
    }
  }
}

TEST_F(GlRenderTargetDrawing, KeepsItsPictureWhileTheSizeStaysAndRemakesItWhenItChanges) {
  GlRenderTarget target;
  EXPECT_TRUE(target.empty());
  target.resize(12, 9);
  const std::uint32_t first = target.texture().name();
  target.resize(12, 9);
  EXPECT_EQ(target.texture().name(), first);
  target.resize(16, 9);
  EXPECT_EQ(target.texture().width(), 16);
  EXPECT_EQ(target.texture().height(), 9);
}

TEST_F(GlRenderTargetDrawing, NamesASizeItCannotMake) {
  GlRenderTarget target;
  EXPECT_THROW(target.resize(0, 9), Error);
}

}  // namespace
}  // namespace twinnel::render
