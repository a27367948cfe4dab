#pragma once

#include <cstdint>

#include "render/gl/gl_render_target.h"
#include "render/gl/gl_sprite_batcher.h"
#include "render/gl/gl_texture.h"
#include "render/image/rgba_image.h"
#include "render/scene/scene_node.h"
#include "render/scene/shapes.h"
#include "render/screen/upscale.h"

namespace twinnel::render {

// Draws scene graphs with OpenGL: to the window, or baked into a texture. Needs a current
// GL 3.3 core context for its whole life.
class GlSceneRenderer {
 public:
  GlSceneRenderer();

  // The texture shapes are drawn with.
  const SolidTexture& solid() const { return solid_; }

  // Clears the window's back buffer to the colour (0xRRGGBB) and draws the scene on it, placed
  // and scaled by `base`.
  void renderToScreen(const SceneNode& root, int width, int height, std::uint32_t clearColour,
                      const DrawState& base = {});

  // Clears the offscreen picture to the colour (0xRRGGBB) and draws the scene on it, placed and
  // scaled by `base`. The window is bound again after.
  void renderToTarget(const SceneNode& root, const GlRenderTarget& target, std::uint32_t clearColour,
                      const DrawState& base = {});
  // Clears the window's back buffer to black and shows the picture over `area`, sampled
  // nearest-neighbour; its draw call counts with the last render's.
  void presentToScreen(const GlTexture& picture, int width, int height, const ShownArea& area);

  // Draws the scene over what the window's back buffer already shows (the menus over the game);
  // its draw calls count with the last render's.
  void renderOverScreen(const SceneNode& root, int width, int height);

  // Draws the scene into a new transparent texture, the scene's point `origin` at the texture's
  // top left.
  GlTexture renderToTexture(const SceneNode& root, int width, int height, Vec2 origin);
  // The same into an existing texture, cleared first.
  void renderIntoTexture(const SceneNode& root, const TextureRef& texture, Vec2 origin);

  // Draw calls of the last render.
  int lastDrawCalls() const { return lastDrawCalls_; }

 private:
  void drawCleared(const SceneNode& root, int width, int height, TargetRows rows, std::uint32_t clearColour,
                   const DrawState& base);
  void drawOn(const SceneNode& root, int width, int height, TargetRows rows, const DrawState& base);

  GlTexture white_;
  SolidTexture solid_;
  GlSpriteBatcher batcher_;
  int lastDrawCalls_ = 0;
};

// A texture's pixels, rows top to bottom as drawn by `renderToTexture`.
RgbaImage readTexturePixels(const GlTexture& texture);

// The back buffer's pixels, rows top to bottom, opaque.
RgbaImage readScreenPixels(int width, int height);

}  // namespace twinnel::render
