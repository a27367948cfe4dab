#pragma once

#include <optional>

#include "render/gl/gl_framebuffer.h"
#include "render/gl/gl_texture.h"

namespace twinnel::render {

// An offscreen picture that scenes are drawn into and that is then shown: a texture with its
// framebuffer and stencil, made anew only when its size changes. Needs a current GL context for
// its whole life.
class GlRenderTarget {
 public:
  // Keeps the picture when it already has this size; fails naming the size when the driver
  // cannot draw into it.
  void resize(int width, int height);

  bool empty() const { return !texture_; }
  // Only when not empty.
  const GlTexture& texture() const { return *texture_; }
  const GlFramebuffer& framebuffer() const { return *framebuffer_; }

 private:
  std::optional<GlTexture> texture_;
  std::optional<GlFramebuffer> framebuffer_;  // after the texture, so it goes first
};

}  // namespace twinnel::render
