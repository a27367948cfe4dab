/*
 * Drives the one shared sprite batcher for every GL render: to the window's back buffer, to an
 * offscreen target, into textures for baking, and reads pixels back. Each path binds its
 * framebuffer, sets the viewport, clears if it needs to, then runs begin, drawScene and flush on
 * the batcher, so two renders must not interleave. lastDrawCalls_ is reset by the clearing renders
 * and set by the texture bakes; presentToScreen and renderOverScreen add to it, so they count with
 * the render before them. The offscreen paths bind framebuffer 0, the window, again when they
 * finish.
 */
#include "render/gl/gl_scene_renderer.h"

#include <epoxy/gl.h>

#include <array>
#include <cstring>

#include "render/gl/gl_framebuffer.h"
#include "render/gl/gl_render_target.h"
#include "render/scene/scene_drawer.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

// White_ is built from this pixel. The batch shader multiplies the sampled colour by the vertex
// colour, so a shape sampling white comes out in its vertex colour unchanged.
RgbaImage onePixel(Rgba colour) {
  RgbaImage image(1, 1);
  image.set(0, 0, colour);
  return image;
}

// Takes one 8-bit channel of 0xRRGGBB into 0..1: for 0x336699 with shift 16, 0x33 is 51, and 51 /
// 255 gives 0.2.
float clearChannel(std::uint32_t colour, int shift) {
  return static_cast<float>((colour >> shift) & 0xffu) / 255.0f;
}

}  // namespace

// Solid_ takes white_'s ref, so white_ must exist first; members are built in declaration order,
// and white_ is declared before solid_.
GlSceneRenderer::GlSceneRenderer() : white_(onePixel({255, 255, 255, 255})), solid_{white_.ref()} {}

void GlSceneRenderer::renderToScreen(const SceneNode& root, int width, int height, std::uint32_t clearColour,
                                     const DrawState& base) {
  // Framebuffer 0 is the window's, so the drawing lands there whatever was bound before.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  drawCleared(root, width, height, TargetRows::bottomUp, clearColour, base);
}

void GlSceneRenderer::renderToTarget(const SceneNode& root, const GlRenderTarget& target, std::uint32_t clearColour,
                                     const DrawState& base) {
  target.framebuffer().bind();
  // The size comes from the target's texture, and rows run top down, so the picture's first row is
  // its top, as presentToScreen expects when it samples v = 0 along the top edge.
  drawCleared(root, target.texture().width(), target.texture().height(), TargetRows::topDown, clearColour, base);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlSceneRenderer::presentToScreen(const GlTexture& picture, int width, int height, const ShownArea& area) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // The area is in window pixels: left 80, top 0, width 640 and height 480 make a quad from x 80
  // to 720 and y 0 to 480, which is black outside.
  batcher_.begin(width, height, TargetRows::bottomUp);
  const auto left = static_cast<float>(area.left);
  const auto top = static_cast<float>(area.top);
  const auto right = static_cast<float>(area.left + area.width);
  const auto bottom = static_cast<float>(area.top + area.height);
  // Drawn top row first, so the picture's first row is its top.
  const std::array<DrawVertex, 6> quad{{{left, top, 0, 0},
                                        {right, top, 1, 0},
                                        {right, bottom, 1, 1},
                                        {left, top, 0, 0},
                                        {right, bottom, 1, 1},
                                        {left, bottom, 0, 1}}};
  // One texture and one quad, so the flush below makes a single draw call.
  batcher_.triangles(picture.ref(), quad);
  batcher_.flush();
  lastDrawCalls_ += batcher_.drawCalls();
}

void GlSceneRenderer::drawCleared(const SceneNode& root, int width, int height, TargetRows rows,
                                  std::uint32_t clearColour, const DrawState& base) {
  glViewport(0, 0, width, height);
  glClearColor(clearChannel(clearColour, 16), clearChannel(clearColour, 8), clearChannel(clearColour, 0), 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  // The count starts here for the frame; presentToScreen and renderOverScreen add theirs to it.
  lastDrawCalls_ = 0;
  drawOn(root, width, height, rows, base);
}

void GlSceneRenderer::renderOverScreen(const SceneNode& root, int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // No clear: the overlay is drawn over the existing pixels with a default DrawState.
  drawOn(root, width, height, TargetRows::bottomUp, {});
}

void GlSceneRenderer::drawOn(const SceneNode& root, int width, int height, TargetRows rows, const DrawState& base) {
  batcher_.begin(width, height, rows);
  drawScene(root, batcher_, base);
  batcher_.flush();
  lastDrawCalls_ += batcher_.drawCalls();
}

GlTexture GlSceneRenderer::renderToTexture(const SceneNode& root, int width, int height, Vec2 origin) {
  GlTexture texture(width, height);
  // The texture stays owned here and leaves by move; its ref only lends the GL name to the draw.
  renderIntoTexture(root, texture.ref(), origin);
  return texture;
}

void GlSceneRenderer::renderIntoTexture(const SceneNode& root, const TextureRef& texture, Vec2 origin) {
  // The framebuffer lives until the function returns. The stencil is there because the batcher
  // marks mask shapes in it.
  const GlFramebuffer framebuffer(texture, GlFramebuffer::Stencil::included);  // masks need a stencil
  // The window is bound again before throwing, so later draws do not go to a framebuffer that
  // cannot be drawn.
  if (!framebuffer.complete()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    throw Error("bakeContainerToTexture: failed to render to texture. Container:\n" + root.treeDump());
  }
  glViewport(0, 0, texture.width, texture.height);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  batcher_.begin(texture.width, texture.height, TargetRows::topDown);
  DrawState base;
  // The whole scene moves by the negated origin: an origin of (40, 10) puts scene point (40, 10)
  // at texture pixel (0, 0).
  base.origin = {-origin.x, -origin.y};
  drawScene(root, batcher_, base);
  batcher_.flush();
  // A bake's count replaces the last count instead of adding to it.
  lastDrawCalls_ = batcher_.drawCalls();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads level 0 directly. A texture drawn top down already holds its top row first. Pack alignment
// 1 keeps rows at exactly width * 4 bytes, like the image's buffer.
RgbaImage readTexturePixels(const GlTexture& texture) {
  RgbaImage image(texture.width(), texture.height());
  glBindTexture(GL_TEXTURE_2D, texture.name());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

// glReadPixels hands back the bottom row first, so rows are copied in reverse: with height 3,
// image row 0 takes buffer row 2.
RgbaImage readScreenPixels(int width, int height) {
  RgbaImage bottomUp(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Reads the back buffer, where the renders above drew, before it is swapped to the window.
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels.data());
  RgbaImage image(width, height);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  for (int row = 0; row < height; ++row) {
    std::memcpy(&image.pixels[static_cast<std::size_t>(row) * rowBytes],
                &bottomUp.pixels[static_cast<std::size_t>(height - 1 - row) * rowBytes], rowBytes);
  }
  // The window is opaque, whatever alpha the drawing left in its buffer.
  for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
  return image;
}

}  // namespace twinnel::render
